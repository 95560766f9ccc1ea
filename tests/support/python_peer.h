#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "engine/base/json.h"
#include "support/temp_folder.h"

namespace qs {

/// The servers of tests/engine/net/peer.py, which another implementation of the protocols runs, for as long as this
/// object lives. From then on this process trusts only the certificates that it says to.
class PythonPeer {
public:
    /// Throws when the peer cannot start.
    PythonPeer();

    std::uint16_t Port(std::string_view server) const;

private:
    TempFolder folder_;
    std::unique_ptr<FILE, int (*)(FILE*)> process_{nullptr, pclose};
    Json ports_;
};

}  // namespace qs
