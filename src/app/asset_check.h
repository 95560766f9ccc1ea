#pragma once

#include <exception>

namespace qs {

/// Throws, naming the file, for a missing font, a missing asset or a JSON asset that does not parse. It is
/// meant to run before the save is opened.
void CheckAssets();

/// Notices an asset fault that shows only when the file is read for its meaning. The engine would log it and play on
/// without that piece of the game, and then save the result.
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
