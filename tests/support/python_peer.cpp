/*
 * Starts peer.py as a child process, reads the line of JSON that it prints first and looks up the
 * servers' ports in it.
 */
#include "support/python_peer.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/build_info.h"

namespace qs {

PythonPeer::PythonPeer() {
    // The system's interpreter is the one that sees the packaged websockets module.
    if (std::system("/usr/bin/python3 -c 'import websockets' 2>/dev/null") != 0)
        throw std::runtime_error("The peers need Debian's python3-websockets, which scripts/setup installs");
    const std::string command = fmt::format("/usr/bin/python3 '{}/../tests/engine/net/peer.py' '{}' 2>/dev/null",
                                            build::SourceAssets, folder_.path.string());
    process_.reset(popen(command.c_str(), "r"));
    std::array<char, 256> line{};
    // This blocks until the peer has printed its line, or fails if it ends without one. The buffer
    // takes at most 255 characters of it.
    if (!process_ || !std::fgets(line.data(), line.size(), process_.get()))
        throw std::runtime_error("peer.py did not start");
    ports_ = Json::Parse(line.data());
    // The variable holds for the whole process, replaces an earlier value and is not put back.
    setenv("SSL_CERT_FILE", (folder_.path / "trusted.pem").c_str(), true);
}

std::uint16_t PythonPeer::Port(std::string_view server) const {
    return static_cast<std::uint16_t>(ports_[server].AsInt());
}

}  // namespace qs
