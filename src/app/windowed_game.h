#pragma once

#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/asset_check.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/render/presenter.h"

namespace qs {

/// The game as a player runs it: in a window, with sound, at the pace of the clock.
class WindowedGame {
public:
    /// Throws, with a message for the player, when the game cannot start.
    WindowedGame(const std::filesystem::path& saveDir, const WindowOptions& options);

    /// Waits until the next frame is due, then runs and shows it.
    void Frame();
    bool IsClosed() const { return window_.IsClosed(); }
    void Quit() { application_.engine().Quit(); }
    /// Prints "ready" on a line of its own whenever the game scene and its interface have faded in, and "over" and
    /// what a touch under the pointer would land on whenever that changes, for a tool that drives the window and must
    /// not guess when its taps count.
    bool reportsReady = false;

private:
    static constexpr int FramesPerSecond = 60;

    void Draw(bool nextIsDue);

    // Whatever can be found wanting goes before the save is opened. The asset tables are read while the window opens.
    AssetCheck assetCheck_;
    Window window_;
    Presenter presenter_{window_};
    AssetFaultWatch assetFaults_;
    Application application_;
    FramePacer pacer_{FramesPerSecond};
    bool wasReady_ = false;
    std::string pointerLanding_;
};

}  // namespace qs
