/*
 * Joins the window, the engine and the asset checks, and drives them one frame at a time. The
 * engine calls back into `Draw` during its frame, so an asset fault noticed by then leaves through
 * `Frame` before the picture is drawn.
 */
#include "app/windowed_game.h"

#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/inspection.h"
#include "services/publisher/settings.h"

namespace qs {

// Members are built in the order of the header, so the asset check and the window already exist
// when this callback runs inside the application's constructor.
WindowedGame::WindowedGame(const std::filesystem::path& saveDir, const WindowOptions& options)
    : window_(options), application_(saveDir, [this] {
          assetCheck_.Run();
          Slot<Settings>().timeServerHost = Settings::DefaultNtpHost;
      }) {
    assetFaults_.Attach();
    window_.AttachDevices();
    Slot<Audio>().OpenDevice();
}

void WindowedGame::Frame() {
    // A frame that replaces the scene need not wait its turn: the picture changes wholesale. Its picture is shown as
    // soon as it has been painted.
    const bool replacesScene = Scene::IsLoading();
    const double seconds = pacer_.NextFrame(!replacesScene);
    window_.PollEvents();
    Engine& engine = application_.engine();
    engine.SetPaused(window_.IsMinimised());
    engine.Frame(seconds, [this, replacesScene] { Draw(!replacesScene && pacer_.IsDue()); });
    if (!reportsReady) return;
    const bool ready = IsGameReady();
    // Only the change is printed, so the line comes again after readiness was lost and regained.
    if (ready && !wasReady_) std::fputs("ready\n", stdout);
    wasReady_ = ready;
    if (std::string landing = ToText(LandingAt(Input::PointerPosition())); landing != pointerLanding_) {
        std::fputs(("over " + landing + "\n").c_str(), stdout);
        pointerLanding_ = std::move(landing);
    }
    // A pipe is usually buffered in full, and the tool would wait for lines still held here.
    std::fflush(stdout);
}

void WindowedGame::Draw(bool nextIsDue) {
    assetFaults_.RethrowFault();
    presenter_.Draw(nextIsDue);
}

}  // namespace qs
