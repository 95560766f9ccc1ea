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
#include "game/ui/onboarding/scene_start_popups.h"

namespace qs {
namespace {

constexpr const char* LastSprintKey = "LastSprintOfferLastShownRaceCycleIndex";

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

bool CanJoin(const RaceEventWindow& race) {
    const auto events = RaceEventManager::Instance();
    return Extentions::IsFeatureUnlocked(FeatureType::Race) && (!events || events->IsFirstEntryInInstance(race));
}

SceneStartFacts GatherFacts(const std::optional<RaceEventWindow>& race) {
    return {
        .era = ChapterManager::Instance()->CurrentChapterIndex(),
        .playedLevels = LevelManager::Instance()->GetWorldPlayedLevelCount(),
        .ownsStarterPack = Prefs::GetInt("StarterPackPurchased") == 1,
        .isSeasonNew = Prefs::GetInt("SkarvensPassOnboarded") == 1 && Prefs::GetInt("SkarvensPassNewSeasonShown") != 1,
        .canJoinRace = race && CanJoin(*race)};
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
    const auto popups = PopupOfferManager::Instance();
    if (!GameManager::Instance()->IsRaceGameMode()) {
        for (const PopupOfferType popup : SceneStartPopups(GatherFacts(race))) popups->AddPopupToQueue(popup);
    } else if (race && IsLastSprintDue(*race, now, Prefs::GetInt(LastSprintKey, -1))) {
        popups->AddPopupToQueue(PopupOfferType::LastSprint);
        Prefs::SetInt(LastSprintKey, race->CycleIndex);
    }
}

}  // namespace qs
