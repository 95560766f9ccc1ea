#include "app/windowed_game.h"

#include <cstdio>

#include "engine/audio/audio.h"
#include "services/publisher/settings.h"

namespace qs {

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
    const double seconds = pacer_.NextFrame();
    window_.PollEvents();
    Engine& engine = application_.engine();
    engine.SetPaused(window_.IsMinimised());
    engine.Frame(seconds, [this] { Draw(); });
    if (!reportsReady) return;
    const bool ready = IsGameReady();
    if (ready && !wasReady_) {
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
    }
    wasReady_ = ready;
}

void WindowedGame::Draw() {
    assetFaults_.RethrowFault();
    const glm::ivec2 size = window_.PixelSize();
    renderer_.Draw(size.x, size.y);
    window_.Present();
}

}  // namespace qs
