#include "game/core/flow/loading_screen.h"

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/flow/tormalis_storage_initializer.h"
#include "game/core/time/server_time_utility.h"
#include "services/publisher/cloud_storage.h"
#include "services/publisher/settings.h"

namespace qs {
namespace {

constexpr int MaxDots = 3;
constexpr float SecondsPerDot = 0.3f;
constexpr int TimeQueryTimeoutMs = 3000;
constexpr int TimeQueryRetries = 2;

/// The query belongs to the clock, so it goes on after this scene has ended.
void StartTimeSync() {
    const Settings& settings = Slot<Settings>();
    if (settings.timeServerHost.empty()) return;
    const TimeServer server{settings.timeServerHost, static_cast<std::uint16_t>(settings.timeServerPort)};
    auto& clock = Slot<ServerTimeUtility>();
    StartTask(clock, clock.InitializeAsync(server, TimeQueryTimeoutMs, TimeQueryRetries));
}

}  // namespace

void LoadingScreen::Start() {
    ShowProgress(0);
    StartRoutine(AnimateText());
    StartRoutine(Load());
}

Task LoadingScreen::AnimateText() {
    for (int dots = 1;; dots = dots % MaxDots + 1) {
        loadingText->SetText("Loading" + std::string(dots, '.'));
        co_await Seconds(SecondsPerDot);
    }
}

Task LoadingScreen::Load() {
    co_await TormalisStorageInitializer::Instance()->InitializeAsync();
    StartTimeSync();
    co_await Until([this] { return !Slot<CloudStorage>().HasPendingCollectibles() && hasSocialAnswered(); });

    // Each step takes well under a millisecond, so they share one frame: a frame apiece would add a sixtieth of a
    // second each to the launch, for percentages too brief to read.
    for (const std::function<void()>& preload : preloads) Guarded("the loading screen", preload);
    ShowProgress(1);
    Scene::Load(SceneName::Game);
}

void LoadingScreen::ShowProgress(float progress) {
    progressSlider->SetValue(progress);
    percentageText->SetText(NumberText(progress * 100, "0") + "%");
}

}  // namespace qs
