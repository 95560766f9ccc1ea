#include "game/ui/onboarding/scene_start_actions_manager.h"

#include "engine/storage/prefs.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/race/event/race_event_manager.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/onboarding/onboarding_manager.h"

namespace qs {
namespace {

constexpr const char* LastSprintKey = "LastSprintOfferLastShownRaceCycleIndex";
constexpr int StarterPackPlayedLevels = 3;
constexpr int StarterPackLastEra = 4;

/// The race that is under way, if any.
std::optional<RaceEventWindow> RunningRace(DateTime now) {
    const auto backend = TournamentBackendManager::Instance();
    if (!backend) return std::nullopt;
    const auto leaderboard = LeaderBoardManager::Instance();
    const auto* fallback = leaderboard && leaderboard->config ? leaderboard->config->linkedRaceEventConfig : nullptr;
    RaceEventWindow window;
    bool isActive = false;
    if (!backend->TryGetCurrentOrNextRaceWindow(fallback, now, window, isActive) || !isActive) return std::nullopt;
    return window;
}

void Queue(PopupOfferType popup) { PopupOfferManager::Instance()->AddPopupToQueue(popup); }

/// Once for each race, on its last day.
void QueueLastSprint(const RaceEventWindow& race, DateTime now) {
    if ((race.EndLocal - now).Days() > 0 || Prefs::GetInt(LastSprintKey, -1) == race.CycleIndex) return;
    Queue(PopupOfferType::LastSprint);
    Prefs::SetInt(LastSprintKey, race.CycleIndex);
}

bool IsStarterPackDue() {
    return LevelManager::Instance()->GetWorldPlayedLevelCount() == StarterPackPlayedLevels &&
           ChapterManager::Instance()->CurrentChapterIndex() <= StarterPackLastEra &&
           Prefs::GetInt("StarterPackPurchased") != 1;
}

bool CanJoin(const RaceEventWindow& race) {
    const auto events = RaceEventManager::Instance();
    return Extentions::IsFeatureUnlocked(FeatureType::Race) && (!events || events->IsFirstEntryInInstance(race));
}

}  // namespace

void SceneStartActionsManager::Init() {
    constexpr auto RunQueue = &SceneStartActionsManager::YieldAvaiableActionFromQueue;
    const auto game = GameManager::Instance();
    OnboardingManager::Instance()->LoadOnboardingData();
    // Before the queue first runs, as a tutorial with nothing left to teach ends at once.
    game->OnOnboardingCompleted.Add(this, RunQueue);
    if (LevelManager::Instance()->GetWorldPlayedLevelCount() == 0) {
        game->OnChapterUnlocksSequenceFinished.Add(this, RunQueue);
    } else {
        YieldAvaiableActionFromQueue();
    }
}

void SceneStartActionsManager::YieldAvaiableActionFromQueue() {
    const auto onboarding = OnboardingManager::Instance();
    if (onboarding->AreAnyOnboardingsAvailable()) {
        onboarding->LaunchFirstAvailableOnboarding();
    } else {
        AddPopupsToQueue();
    }
}

void SceneStartActionsManager::AddPopupsToQueue() {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    const auto race = RunningRace(now);
    if (GameManager::Instance()->IsRaceGameMode()) {
        if (race) QueueLastSprint(*race, now);
        return;
    }

    if (IsStarterPackDue()) Queue(PopupOfferType::StarterPack);
    if (Prefs::GetInt("SkarvensPassOnboarded") == 1 && Prefs::GetInt("SkarvensPassNewSeasonShown") != 1) {
        Queue(PopupOfferType::SkarvensPassNewSeason);
    } else if (race && CanJoin(*race)) {
        Queue(PopupOfferType::RaceJoin);
    }
}

}  // namespace qs
