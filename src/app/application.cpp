#include "app/application.h"

#include "app/boot_scenes.h"
#include "engine/base/assets.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/canvas_group.h"
#include "game/core/flow/level_transition_panel.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/time/race_event_window.h"
#include "game/core/time/server_time_utility.h"
#include "game/ui/screens/ui_manager.h"
#include "game/wiring/game_scene.h"
#include "game/wiring/start_up.h"
#include "services/local_backend/local_backend.h"
#include "services/local_services.h"
#include "services/publisher/remote_config.h"

namespace qs {
namespace {

/// The game's server time. Its remote offset is applied here too, as the game itself learns of it only after the boot.
std::int64_t ServerTime() {
    return Slot<ServerTimeUtility>().GetServerTimeUnixSeconds() + RemoteConfig::GetInt("servertime_seconds_offset");
}

/// With no server in the settings, the game serves itself, on its own clock and race schedule.
void StartLocalBackend(const std::filesystem::path& saveDir) {
    const TimedEventSchedule& race = LoadAsset<RaceEventConfig>(RaceEventConfig::Asset).Schedule;
    LocalBackend::StartIfNeeded({
        .file = saveDir / "local_backend.json",
        .clock = ServerTime,
        .race = {.startDay = race.StartDayIndex,
                 .repeatDays = race.RepearDayFrequency,
                 .durationDays = race.DurationDays},
    });
}

}  // namespace

Application::Application(const std::filesystem::path& saveDir, const std::function<void()>& prepare) {
    if (prepare) prepare();

    InstallLocalServices(saveDir);
    // By then the features have read the records that they load as the game starts.
    Slot<PrefsStore>().RenewBackupWhen(HasGameSceneFadedIn);
    StartLocalBackend(saveDir);

    Scene::Register(SceneName::Boot, BuildBootScene);
    Scene::Register(SceneName::Loader, BuildLoaderScene);
    Scene::Register(SceneName::Game, BuildGameScene);
    RunBeforeFirstScene();
    Scene::Load(SceneName::Boot);
}

bool HasGameSceneFadedIn() {
    if (Scene::IsLoading() || Scene::Name() != SceneName::Game) return false;
    const auto transition = LevelTransitionPanel::Instance();
    const CanvasGroup* cover = transition ? transition->node().Get<CanvasGroup>() : nullptr;
    return !cover || (cover->alpha == 0 && !cover->blocksRaycasts);
}

bool IsGameReady() { return HasGameSceneFadedIn() && UIManager::Instance()->uiCanvasGroup->alpha == 1; }

}  // namespace qs
