/*
 * Decides which popups greet the player at a scene's start. `QueueSceneStartPopups` reads the
 * saved and live state, while `SceneStartPopups` and `IsLastSprintDue` judge only the values
 * passed in, so their rules can be checked without a running game.
 */
#include "game/shop/popups/scene_start_popups.h"

#include "engine/storage/prefs.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/persistence/saved_keys.h"
#include "game/run/levels/run_progress.h"
#include "game/shop/popups/starter_pack.h"
#include "game/shop/shop_hooks.h"

namespace qs {
namespace {

constexpr int StarterPackPlayedLevels = 3;
// The shortcut in the starter pack's file has its own limit of 4; change both together, or popup
// and shortcut disagree.
constexpr int StarterPackLastEra = 4;

constexpr const char* LastSprintKey = "LastSprintOfferLastShownRaceCycleIndex";
// Like the cycle in which the offer was bought, the cloud copy has no member for it.
const SavedKey LastSprintShownKey = SavedKey::DeviceOnly(LastSprintKey);

bool CanJoin(const RaceEventWindow& race) {
    return Extentions::IsFeatureUnlocked(FeatureType::Race) && ShopAnswers().isFirstRaceEntry(race);
}

SceneStartFacts GatherFacts(const std::optional<RaceEventWindow>& race) {
    return {
        .era = CurrentEraIndex(),
        .playedLevels = LevelManager::Instance()->GetWorldPlayedLevelCount(),
        .ownsStarterPack = Prefs::GetInt(StoneAgeOfferButton::PurchasedSaveKey) == 1,
        .isSeasonNew = Prefs::GetInt("SkarvensPassOnboarded") == 1 && Prefs::GetInt("SkarvensPassNewSeasonShown") != 1,
        .canJoinRace = race && CanJoin(*race)};
}
}  // namespace

std::vector<PopupOfferType> SceneStartPopups(const SceneStartFacts& facts) {
    std::vector<PopupOfferType> popups;
    // Equality, not a minimum: a player with 2 or 4 levels played in the era is not asked.
    if (facts.playedLevels == StarterPackPlayedLevels && facts.era <= StarterPackLastEra && !facts.ownsStarterPack) {
        popups.push_back(PopupOfferType::StarterPack);
    }
    // A new season displaces the race, so at most two popups result, the starter pack first.
    if (facts.isSeasonNew) {
        popups.push_back(PopupOfferType::SkarvensPassNewSeason);
    } else if (facts.canJoinRace) {
        popups.push_back(PopupOfferType::RaceJoin);
    }
    return popups;
}

bool IsLastSprintDue(const RaceEventWindow& race, DateTime now, int lastShownCycle) {
    // A race with a day or more to go is too early; 0 passes, and so does a negative count.
    return (race.EndLocal - now).Days() <= 0 && race.CycleIndex != lastShownCycle;
}

void QueueSceneStartPopups() {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    const auto race = ShopAnswers().runningRace(now);
    const auto popups = PopupOfferManager::Instance();
    // A raid's level starts at its own tap, with nothing in the way.
    if (UsesNormalMetaSystems(CurrentGameMode())) {
        for (const PopupOfferType popup : SceneStartPopups(GatherFacts(race))) popups->AddPopupToQueue(popup);
    } else if (InRaceMode() && race && IsLastSprintDue(*race, now, Prefs::GetInt(LastSprintKey, -1))) {
        popups->AddPopupToQueue(PopupOfferType::LastSprint);
        // Recorded at the request, so later scene starts in this race cycle stay quiet.
        Prefs::SetInt(LastSprintKey, race->CycleIndex);
    }
}

}  // namespace qs
