/*
 * Checks how the game moves from era to era, in the normal profile and in a race. Most of the work
 * is done by the chapter manager: it wipes the progress that belongs to the finished era, stores
 * the next index and grants the new era's starting money. The tests seed Prefs before launch and
 * compare the stored values afterwards, since the balances in memory can differ from them. The
 * last tests follow the timed sequences, the map after a win and the announcements at an era's
 * start.
 */
#include "game/core/config/skill_data.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/heroes/collection/hero_data.h"
#include "game/progression/eras/chapter_panel.h"
#include "game/progression/eras/chapter_thumbnail.h"
#include "game/progression/incremental/incremental_manager.h"
#include "game/run/troops/troop_manager.h"
#include "progression_fixture.h"

namespace qs {
namespace {

using Eras = ProgressionFixture;

TEST_F(Eras, CompletingOneWipesItsProgressAndKeepsTheRest) {
    for (const char* key : {"EvolveLevel", "IncomeLevel", "DiamondsCount", "PrestigeTokenCount", "EvolveProgression"})
        game.Set(key, 2);
    game.Set("MoneyCount", 900);
    game.Set("ChapterUpgradesData", R"({"upgradeLevelFlags":[2]})");
    game.Set("PrestigeUpgradesData", R"({"upgradeLevelFlags":[1]})");
    game.Launch();
    const float damage = TroopManager::Instance()->DPSMultiplier;
    // Makes sure the seeded upgrades took effect; the value stored below as PreviousWorldDPS would
    // otherwise prove little.
    ASSERT_GT(damage, 1);

    // The new era's 150 is stored at once, while the balance in memory stays at the old 900.
    Chapters().IncrementChapter();
    EXPECT_EQ(ReportedJson("age_finished"), R"({"age_index":0,"levels_player_in_chapter":2})");
    EXPECT_EQ(Balance(CurrencyType::Money), 900) << "the finish panel still shows the run's balances";
    for (const char* key : {"EvolveLevel", "IncomeLevel", "DiamondsCount", "ChapterUpgradesData"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    for (const auto& [key, value] : {std::pair{"CurrentChapterIndex", 1},
                                     {"IsChapterNew", 1},
                                     {"MoneyCount", 150},
                                     {"LastPrestigeLevel", 3},
                                     {"PreviousWorldCompleteLevel", 3},
                                     {"PrestigeTokenCount", 2},
                                     {"EvolveProgression", 2}})
        EXPECT_EQ(Prefs::GetInt(key), value) << key;
    EXPECT_EQ(Prefs::GetFloat("PreviousWorldDPS"), damage);
}

TEST_F(Eras, AStoredIndexBeyondTheListPlaysTheLastEraWhichWrapsToTheFirst) {
    // An index past the end is clamped for play, but 99 stays in storage. Completing the era wraps
    // to 0 instead of counting on to 100.
    game.Set("CurrentChapterIndex", 99);
    // An active diamond card makes the new era start with the card's diamonds.
    game.Set("Card_Diamond_Basic_Data", R"({"IsActive":true,"PurchaseDate":"2026-03-10 00:00:00"})");
    game.Launch();
    EXPECT_EQ(Chapters().GetCurrentChapterData()->id, "end_of_time");
    EXPECT_EQ(Prefs::GetInt("CurrentChapterIndex"), 99);

    Chapters().IncrementChapter();
    EXPECT_EQ(Prefs::GetInt("CurrentChapterIndex"), 0);
    EXPECT_EQ(Prefs::GetInt("DiamondsCount"), Config().basicDiamondCardData.eraStartDiamondCount);
}

TEST_F(Eras, ARaceEraLeavesTheNormalProfileAlone) {
    game.Set("EvolveLevel", 4);
    game.Set("MoneyCount", 77);
    game.Launch();
    SwitchToRace();
    IncrementalManager::Instance()->UpgradeIncremental(0, 1);
    // The upgrade must have written the key to the race scope, or its absence after the era change
    // would mean nothing.
    ASSERT_TRUE(GameplaySaveScopeStorage::HasKey("EvolveLevel"));

    Chapters().IncrementRaceChapter();
    EXPECT_EQ(Chapters().GetCurrentChapterData()->id, "race_canyon");
    EXPECT_EQ(GameplaySaveScopeStorage::GetInt("RaceCurrentChapterIndex"), 1);
    EXPECT_FALSE(GameplaySaveScopeStorage::HasKey("EvolveLevel"));
    EXPECT_EQ(Balance(CurrencyType::RaceCoin), 100);
    for (const auto& [key, value] :
         {std::pair{"CurrentChapterIndex", 0}, {"IsChapterNew", 0}, {"EvolveLevel", 4}, {"MoneyCount", 77}})
        EXPECT_EQ(Prefs::GetInt(key), value) << key;

    // Refreshing writes the clamped index 5 back to the race scope, unlike the normal index above,
    // which stays stored at 99.
    GameplaySaveScopeStorage::SetInt("RaceCurrentChapterIndex", 50);
    Chapters().RefreshRaceChapterIndexFromSaveScope();
    EXPECT_EQ(GameplaySaveScopeStorage::GetInt("RaceCurrentChapterIndex"), 5);
}

TEST_F(Eras, RaceModeRequestsAreCountedAndNeverOwed) {
    game.Launch();
    // The count runs 0, 1, 2, 1. The leading false must not take it to -1, as the same calls would
    // then end at 0 and race mode would be off.
    for (const bool request : {false, true, true, false}) Chapters().SetRaceMode(request);
    EXPECT_TRUE(Chapters().IsRaceMode());
    EXPECT_FALSE(Chapters().IsRaceGameplayMode());
    Chapters().SetRaceMode(false);
    EXPECT_FALSE(Chapters().IsRaceMode());
}

TEST_F(Eras, TheMapEndsOnTheNewEraWithinAndAcrossTimelines) {
    struct Case {
        int era;
        double seconds;
        const char* cards;  // Locked, Passed, Playing as L, x, P
    };
    // Winning era 2 leads to era 3, the fourth card of the same timeline. Era 4 is the last of its
    // five, so the map goes on to a new timeline with its first card playing. After era 24 no era
    // is left to play, and all cards are passed.
    for (const Case& c : {Case{2, 1.8, "xxxPL"}, Case{4, 4, "PLLLL"}, Case{24, 4, "xxxxx"}}) {
        game.Set("CurrentChapterIndex", c.era);
        game.Set("IsChapterNew", 0);
        game.Launch();
        bool finished = false;
        TheEvents<LevelEvents>().OnSuccessPanelOpened.Add(Game(), [&] { finished = true; });
        Game().SuccessLevel(0, true);
        // The panel must open between 0.1 seconds before and 0.2 seconds after the expected time,
        // so a sequence that ends early fails as well as one that hangs.
        game.Wait(c.seconds - 0.1);
        EXPECT_FALSE(finished) << c.era;
        game.Wait(0.3);
        EXPECT_TRUE(finished) << c.era;

        std::string cards;
        for (const auto& card : ChapterPanel::Instance()->chapterThumbnails)
            cards += "LxP"[static_cast<int>(card->currentState)];
        EXPECT_EQ(cards, c.cards);
        // The handler refers to this pass's local flag, so the game is stopped before the flag
        // goes out of scope.
        game.Kill();
    }
}

TEST_F(Eras, EveryEraButTheFirstAnnouncesItselfToTheEnd) {
    for (const int era : {0, 4, 5, 23}) {
        game.Set("CurrentChapterIndex", era);
        game.Launch();
        // The added skill and hero give era 23 one unlock of each kind to announce.
        Config().skillDatas.Rows().emplace_back().unlockEraIndex = 23;
        HeroData& hero = Config().heroDatas.Rows().emplace_back();
        hero.EraIndex = 23;
        hero.isUseEraIndex = true;
        int ends = 0;
        TheEvents<ProgressionEvents>().OnChapterUnlocksSequenceFinished.Add(Game(), [&] { ++ends; });
        TheEvents<ProgressionEvents>().OnChapterStartCamFinishedMoving.Invoke();
        // Stops at the first end. In era 0 no end comes, so the full 30 seconds pass before the
        // count of 0 is checked.
        for (int second = 0; second < 30 && ends == 0; ++second) game.Wait(1);
        EXPECT_EQ(ends, era == 0 ? 0 : 1) << era;
        game.Kill();
    }
}

}  // namespace
}  // namespace qs
