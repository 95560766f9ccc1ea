/*
 * Fills the table of hooks through which the game's core reaches features such as ads, chapters,
 * races and the leaderboard. The hooks look up their managers when they are called, not when the
 * table is built, so the table may be made before the managers exist. Some hooks check for a
 * missing manager and then do nothing or give a neutral answer. Others use the manager directly
 * and need it to be present at the time of the call.
 */
#include "game/wiring/game_hooks.h"

#include <algorithm>

#include "game/ads/ad_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/persistence/data_handler.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/eras/chapter_panel.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/shops/race_shop_panel_manager.h"
#include "game/run/levels/level_template.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/recommendations/recommendations_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

// The manager is not checked here; the `hasAdManager` hook tells whether there is one.
void ListenEventsForAdManager(GameManager& game) {
    const Ref<AdManager> ads = AdManager::Instance();
    game.OnLevelStarted.Add(ads, &AdManager::HandleOnLevelStarted);
    game.OnSuccessPanelOpened.Add(ads, &AdManager::HandleOnSuccessPanelOpened);
}

bool TryPayRaceLevel() {
    const auto raceEnergy = RaceEnergyManager::Instance();
    // True means that the level may start, which also holds when there is no energy manager. Only
    // a refused payment opens the shop, if there is one, and returns false.
    if (!raceEnergy || raceEnergy->TryConsumeForRace("race_level_start")) return true;
    if (const auto shop = RaceShopPanelManager::Instance()) shop->OpenPanel();
    return false;
}

// Moves on by one chapter and returns the current index as it is afterwards. A race without race
// chapters changes nothing and gives -1, so callers must check for that before using the result as
// an index.
int CompleteChapter(bool isRace) {
    ChapterManager& chapters = *ChapterManager::Instance();
    if (!isRace) {
        chapters.IncrementChapter();
    } else if (chapters.HasRaceChapters()) {
        chapters.IncrementRaceChapter();
    } else {
        return -1;
    }
    return chapters.CurrentChapterIndex();
}

// Calls `enter` at once if there is no backend or the player has already joined. Otherwise it
// waits for the reply to the join, so `enter` may run after this function has returned; the lambda
// holds its own copy for that reason.
void JoinRaceTournament(Callback<> enter) {
    const auto backend = TournamentBackendManager::Instance();
    if (backend && !backend->HasJoinedActiveTournament()) {
        // A failed join is silent: the player stays where they are.
        backend->JoinTournament({backend, [enter](const social::BoardRows&) { enter(); }});
    } else {
        enter();
    }
}

std::string SelectedHeroName(int slot) {
    constexpr int NoHero = -1;
    const auto& selected = *DataHandler::GetData<SelectedHeroDataSO>();
    // Slot 0 is the first hero, and every other number means the second.
    const int heroId = slot == 0 ? selected.SelectedHeroID : selected.SecondSelectedHeroID;
    if (heroId == NoHero) return "None";
    const auto& heroes = Config().heroDatas;
    const auto hero = std::ranges::find(heroes, heroId, &HeroData::ID);
    // An ID that the hero table does not have reads the same as an empty slot.
    return hero == heroes.end() ? "None" : hero->Name;
}

std::optional<bool> RefreshRaceEventState() {
    const auto leaderboard = LeaderBoardManager::Instance();
    // No value means that there is no leaderboard to ask, which differs from false, an event that
    // is not active.
    if (!leaderboard) return std::nullopt;
    // The refresh comes first, so that the answer below rests on the new state.
    leaderboard->RefreshRaceEventStateNow();
    return leaderboard->IsLinkedRaceEventActiveNow();
}

}  // namespace

GameHooks FeatureHooks() {
    // Designated initializers must keep the order in which `GameHooks` declares its members, so a
    // new hook has to go in at its matching place.
    return {
        .openLevelFinishPanel = [](float delay) { UIManager::Instance()->OpenLevelFinishPanel(delay); },
        .forgetSceneStartAction = [] { RecommendationsManager::SaveSceneStartActionIndex(0); },
        .hasAdManager = [] { return static_cast<bool>(AdManager::Instance()); },
        .listenEventsForAdManager = ListenEventsForAdManager,
        .tryShowInterstitial =
            [] {
                if (const auto ads = AdManager::Instance()) ads->TryShowInterstitial();
            },
        .placeLevel = [](const std::string& levelTemplate) -> Node& { return PlaceLevel(levelTemplate); },
        .prestigeLevel = [] { return PrestigeManager::Instance()->prestigeLevel; },
        .lastPrestigeLevel = [] { return PrestigeManager::Instance()->lastPrestigeLevel; },
        .selectedHeroName = SelectedHeroName,
        .handleOnDiamondLevelEndReached =
            [] {
                if (const auto cards = PrivelageCardsManager::Instance()) cards->HandleOnDiamondLevelEndReached();
            },
        .tryPayRaceLevel = TryPayRaceLevel,
        .resetChapterFinishedStates =
            [] {
                if (const auto chapters = ChapterManager::Instance()) chapters->ResetChapterFinishedStates();
            },
        .completeChapter = CompleteChapter,
        .playUnlockChapterAnimation =
            [](int chapterIndex) { ChapterPanel::Instance()->PlayUnlockChapterAnimation(chapterIndex); },
        .markChapterFinished =
            [](bool isRace) {
                ChapterManager& chapters = *ChapterManager::Instance();
                // Sets both flags, so exactly one is true afterwards: finishing a race chapter
                // clears the mark of a normal one, and the other way round.
                chapters.isChapterFinished = !isRace;
                chapters.isRaceChapterFinished = isRace;
            },
        .currentChapterIndex = [] { return ChapterManager::Instance()->CurrentChapterIndex(); },
        .isChapterFinished =
            [] {
                const auto chapters = ChapterManager::Instance();
                // Either kind counts; the caller does not learn which one it was.
                return chapters->isChapterFinished || chapters->isRaceChapterFinished;
            },
        .joinRaceTournament = JoinRaceTournament,
        .refreshRaceEventState = RefreshRaceEventState,
        .deferRaceEndRewardPopup =
            [] {
                if (const auto leaderboard = LeaderBoardManager::Instance()) {
                    leaderboard->DeferRaceEndRewardPopupUntilNextScene();
                }
            },
    };
}

}  // namespace qs
