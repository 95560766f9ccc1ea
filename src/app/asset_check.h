#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/base/assets.h"

namespace qs {

/// Reads every asset as the game will, which also readies it for that use. Its tables are read, parsed and converted on
/// other threads from the moment that it is made, which needs no context, so a launch can begin it before the window
/// opens.
class AssetCheck {
public:
    AssetCheck();

    /// Throws, naming the file, for a missing font, a missing asset, or one that is malformed down to a single member.
    /// It is meant to run before the save is opened.
    void Run();

private:
    std::vector<std::string> paths_;
    AssetReadAhead tables_;
};

/// Notices an asset fault that shows only in use, such as a name that leads nowhere. The engine would log it and play
/// on without that piece of the game, and then save the result.
class AssetFaultWatch {
public:
    /// Listens to the running engine's log; it must outlive that engine.
    void Attach();
    /// Call it before each frame's commit.
    void RethrowFault() const;

private:
    std::exception_ptr fault_;
};

}  // namespace qs
