/*
 * Plays the run up to the wall and through it, then the finish panel that follows. A test launches
 * a level, often over a prepared save, moves the runner to just before the finish line, breaks
 * blocks by direct damage and waits for the level's end. Results are read from the balances, the
 * stored grid of broken blocks and the rows themselves. Several tests kill and relaunch the game
 * to prove that something was already saved, so the order of breaking, killing and reading
 * matters.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "game/ads/ad_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_mode.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/run/finish/ui_level_finish_panel.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/levels/road_tuning.h"
#include "game/run/wall/breakable_obstacle.h"
#include "game/run/wall/level_end.h"
#include "game/run/wall/level_end_part.h"
#include "game/run/wall/shield_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "road_test.h"

namespace qs {
namespace {

// One finished row as the save stores it: ten cells, 1 for a broken block, closed by a semicolon.
constexpr std::string_view BrokenRow = "1,1,1,1,1,1,1,1,1,1;";

// Row and Block look the wall up afresh on each call, so they can be used again after a relaunch,
// when the wall has been built anew.
class Wall : public RoadTest {
protected:
    static LevelEndPart& Row(int index) { return *LevelEnd::Instance()->LevelEndParts.at(index); }
    static BreakableObstacle& Block(int row, int index) { return *Row(row).breakableObstacles.at(index); }
    static std::string Stored() { return Prefs::GetString(LevelEnd::BrokenObstaclesKey); }

    // Starts the runner 5 units before the finish line, so that it still crosses the line by
    // itself and the level-end events fire.
    void RunUp() { RunFrom(LevelEnd::Instance()->node().Position().z - road::FinishLineBeforeWall - 5); }
    // The damage is far above the health these tests expect, so one hit breaks a block. A smaller
    // count leaves the row unfinished from that index on.
    void BreakBlocks(int row, int count = BlocksPerRow) {
        for (int i = 0; i < count; ++i) Block(row, i).DealDamage(1e9f);
    }
    void WaitForTheEnd() {
        game.WaitUntil([] { return CurrentGameState() == GameState::Finished; }, "the level's end");
    }
    /// Ends the level with a broken row, and waits for the whole finish panel.
    void FinishWithRewards() {
        // Only the first row is broken, so the runner passes it and crashes into the second, which
        // brings up the panel.
        RunUp();
        BreakBlocks(0);
        game.WaitForText("No Thanks");
        game.Wait(1);
    }
    /// The same, with every video of the day already watched.
    void FinishWithoutVideos() {
        // Watched videos are registered until none remain for the day. This must come before the
        // panel opens, so that it opens with no video to offer.
        const auto ads = AdManager::Instance();
        constexpr auto Type = RewardedAdType::LevelEndScreenMultplier;
        while (ads->GetRemainingAdCount(Type) > 0) ads->RegisterWatchedRewardedAd(Type);
        FinishWithRewards();
    }
};

TEST_F(Wall, BrokenBlocksPayAndAreSavedAtOnce) {
    Launch("set CurrentChapterIndex int 1");
    const int money = Balance(CurrencyType::Money);
    RunUp();
    game.Step();
    BreakBlocks(0);
    // Each of the ten blocks pays the base income once, and the next line expects one prestige
    // point for each as well.
    EXPECT_EQ(Balance(CurrencyType::Money) - money, BlocksPerRow * CurrencyManager::Instance()->BaseIncome);
    EXPECT_EQ(Balance(CurrencyType::PrestigePoint), BlocksPerRow);
    EXPECT_EQ(Balance(CurrencyType::Gems), 10);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), RoadTuning::Get().diamondsPerRow - 1);

    BreakBlocks(1, 2);
    game.Step();
    // The kill comes one step after the last hit and long before the level's end, so whatever the
    // relaunch finds had to be written as the blocks broke.
    Play("kill\nlaunch");
    EXPECT_THAT(Stored(), testing::StartsWith(fmt::format("{}1,1,0,", BrokenRow)));
    EXPECT_TRUE(Row(0).isDisabled);
    // With the first row gone, the second now stands at the front, at local z 0.
    EXPECT_EQ(Row(1).node().LocalPosition().z, 0);
    Row(1).RevealAt(0);
    // Two of the row's ten blocks are broken, hence a fill of 0.2.
    EXPECT_FLOAT_EQ(Row(1).node().GetInChildren<Image>()->fillAmount, 0.2f);
}

TEST_F(Wall, AClearedLaneLetsNobodyThroughAndTheLevelEndsOnce) {
    // Only the first block of the front row still stands; the other nine lanes are open. The
    // runner must crash all the same, and the extra 2 seconds after the end would reveal a second
    // crash.
    Launch("set BrokenObstacles string 0,1,1,1,1,1,1,1,1,1");
    int crashes = 0;
    TheEvents<LevelEvents>().OnCrashedIntoLevelEndObstacle.Add(LevelEnd::Instance(), [&] { ++crashes; });
    RunUp();
    WaitForTheEnd();
    game.Wait(2);
    EXPECT_EQ(crashes, 1);
    EXPECT_LT(Runner().node().Position().z, road::WallZ + road::BlocksAhead);
    // The high score is the distance run past the finish line, not the runner's position on the
    // road.
    EXPECT_NEAR(Prefs::GetFloat("HighScore"), Runner().node().Position().z - road::FinishLineZ, 0.01f);
}

TEST_F(Wall, ACompletedRowIsClearedAwayAfterTheCrash) {
    Launch();
    FinishWithRewards();
    // The runner got past the first row's place, so the crash was into the second.
    EXPECT_GT(Runner().node().Position().z, road::WallZ + road::RowSpacing);
    EXPECT_FALSE(Row(0).node().IsActiveSelf());
    EXPECT_EQ(Row(1).node().LocalPosition().z, 0);
    // One finished row is shown as its share of the wall: with 20 rows the text would be %5.0.
    game.Expect(fmt::format("%{:.1f}", 100.f / Count(LevelEnd::Instance()->LevelEndParts)));
}

TEST_F(Wall, WalkingThroughCompletesTheEra) {
    Launch();
    RunUp();
    // Every row is broken before the runner arrives, so nothing is left to crash into. The level's
    // end then moves on to the next era and clears the stored grid, which described the old wall.
    for (int row = 0; row < Count(LevelEnd::Instance()->LevelEndParts); ++row) BreakBlocks(row);
    WaitForTheEnd();
    EXPECT_EQ(ChapterManager::Instance()->CurrentChapterIndex(), 1);
    EXPECT_EQ(Stored(), "");
}

TEST_F(Wall, ItsLengthIsClampedToWhatCanBeBuilt) {
    // A length of 0 still builds one row, and 500 stops at the most rows a wall can have.
    for (const auto [wanted, built] : {std::pair{0, 1}, {500, MaxWallRows}}) {
        game.SetRemote(
            "chapter_configurations",
            fmt::format(
                R"({{"defaultChapterConfig": {{"levelEndLenght": {0}}}, "chapterConfigs": [{{"levelEndLenght": {0}}}]}})",
                wanted));
        Launch();
        EXPECT_EQ(Count(LevelEnd::Instance()->LevelEndParts), built);

        // That record also makes every multiplier 0.
        EXPECT_EQ(Block(0, 0).LabelText(), "0");
        // A block labelled 0 still stands until it is hit, and then the smallest damage breaks it.
        Block(0, 0).DealDamage(0.1f);
        EXPECT_TRUE(Block(0, 0).IsDestroyed);
        // The next pass needs a fresh launch, since the wall's length is taken from the remote
        // record when the level is built.
        game.Kill();
    }
}

TEST_F(Wall, AShieldTakesOneTouchAndItsBounceDoesNotCrossTheLineAgain) {
    for (const auto activate : {&ShieldManager::ActivateShield, &ShieldManager::ActivateElectricShield}) {
        // Both shields play through the same steps. Clearing the stored grid keeps the first pass
        // from leaving broken blocks to the second.
        Launch("unset BrokenObstacles");
        LevelEnd::Instance()->InitLevelEndParts(1000);
        int entries = 0;
        // The shield goes up at the moment the line is crossed, just ahead of the wall. The second
        // listener counts the crossings, and the bounce carries the runner back without adding
        // one.
        TheEvents<LevelEvents>().OnLevelEndEntered.Add(ShieldManager::Instance(), activate);
        TheEvents<LevelEvents>().OnLevelEndEntered.Add(LevelEnd::Instance(), [&] { ++entries; });
        RunUp();
        game.WaitUntil([] { return Runner().IsBouncingBack(); }, "the bounce");
        game.Wait(1);
        EXPECT_EQ(CurrentGameState(), GameState::Playing);
        // A second after the bounce the runner must be back at its starting speed, or it would
        // never reach the wall for the crash below.
        EXPECT_EQ(Runner().movementSpeed, Runner().initialMovementSpeed);
        // Only the electric shield hurts blocks beyond the touched row, so the second row shows
        // which of the two was active.
        EXPECT_EQ(Block(1, 5).health < Block(1, 5).initialHealth, activate == &ShieldManager::ActivateElectricShield);

        WaitForTheEnd();
        EXPECT_EQ(entries, 1);
        game.Kill();
    }
}

TEST_F(Wall, PercentDamageReachesEveryRow) {
    Launch();
    LevelEnd::Instance()->DealPercentDamageToAllParts(0.35f);
    game.Wait(4);
    for (const auto& row : LevelEnd::Instance()->LevelEndParts) {
        // The damage is rounded up: a block worth 10 loses 4, not 3.5, and keeps 6. The wait
        // before the loop gives the damage time to reach the last row.
        EXPECT_EQ(row->breakableObstacles[9]->health, row->actualValue - CeilToInt(row->actualValue * 0.35f));
    }
}

TEST_F(Wall, ScrollBlocksArriveWithTheirShowAndPayScrolls) {
    Launch("set CurrentChapterIndex int 5\nset PreviousWorldCompleteLevel int 2");
    const int index = Row(0).entitySpawnIndexes.scroll;
    // On this level the scroll's place is already chosen at launch, but an ordinary block stands
    // there until CreateScrollObstacles swaps it.
    EXPECT_EQ(Block(0, index).node().name, "Block");
    LevelEnd::Instance()->CreateScrollObstacles();
    game.Wait(5);
    Block(0, index).DealDamage(1e9f);
    EXPECT_EQ(Balance(CurrencyType::Scroll), RoadTuning::Get().scrollCount);

    game.Kill();
    Launch("", 4);
    // One level later the scroll block is there from the launch. The second row is looked at
    // because the first has lost its own in the run before.
    EXPECT_EQ(Block(1, Row(1).entitySpawnIndexes.scroll).node().name, "ScrollBlock");
}

TEST_F(Wall, TheRebuildStandsEverythingUpButLeavesTheSave) {
    // The save holds a finished first row and one broken block of the second.
    const std::string stored = fmt::format("{}1", BrokenRow);
    Launch("set BrokenObstacles string " + stored);
    LevelEnd::Instance()->ResetLevelEnd();
    game.Wait(4);
    EXPECT_EQ(LevelEnd::Instance()->GetTotalBrokenObstaclesCount(), 0);
    EXPECT_EQ(Row(0).node().LocalPosition(), Vec3(0));
    EXPECT_EQ(Row(1).node().LocalPosition().z, road::RowSpacing);
    // The reset changes only the standing wall. Were it to write the grid as well, the player's
    // progress would be lost here.
    EXPECT_EQ(Stored(), stored);
}

TEST_F(Wall, ARaidHasThreeFreshRowsThatPayNothing) {
    // The stored grid belongs to the normal wall: the raid must neither start from it nor write
    // over it, which is checked again after the end.
    Play(fmt::format("set GameModeIndex int {}\nset BrokenObstacles string 1,1\nlaunch",
                     static_cast<int>(GameMode::TimeTravel)));
    ASSERT_EQ(Count(LevelEnd::Instance()->LevelEndParts), RaidWallRows);
    EXPECT_EQ(LevelEnd::Instance()->GetTotalBrokenObstaclesCount(), 0);
    const int money = Balance(CurrencyType::Money);
    RunUp();
    for (int row = 0; row < RaidWallRows; ++row) BreakBlocks(row);
    // Thirty blocks are broken by now, and neither balance has moved.
    EXPECT_EQ(Balance(CurrencyType::Money), money);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), 0);

    WaitForTheEnd();
    EXPECT_EQ(Stored(), "1,1");
    EXPECT_EQ(Prefs::GetInt("SceneStartActionIndex"), 8);
}

using FinishPanel = Wall;

/// By the lines that follow the tap, while the show has hardly begun.
class Doubling : public FinishPanel, public testing::WithParamInterface<const char*> {};
// Three ways on after the tap: the app is killed, it is quit, or the panel runs its course. The
// balances must come out the same in all of them.
INSTANTIATE_TEST_SUITE_P(ThenLeaving, Doubling, testing::Values("kill\nlaunch", "quit\nlaunch", "until-scene"));

TEST_P(Doubling, WithoutVideosItCostsGemsAndIsPaidInTheSameFrame) {
    Launch();
    const int price = RoadTuning::Get().multiplierGemPrice;
    FinishWithoutVideos();
    const int money = Balance(CurrencyType::Money);
    // The level's income is already in the balance once, so doubling adds the collected amount a
    // second time. It is read before the tap because the relaunch starts a new level.
    const int collected = CurrencyManager::Instance()->GetInLevelCollectedCurrencies().at(CurrencyType::Money);

    // Exactly the price, so a correct purchase leaves 0.
    CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::Gems, price);
    Play("tap @DoubleRewards");
    Play(GetParam());
    EXPECT_EQ(Balance(CurrencyType::Gems), 0);
    EXPECT_EQ(Balance(CurrencyType::Money), money + collected);
}

TEST_F(FinishPanel, WithoutVideosOrGemsItOffersGemsAndTheLevelCanStillBeLeft) {
    Launch();
    FinishWithoutVideos();
    const int money = Balance(CurrencyType::Money);
    // One gem short of the price: the tap has to open the gem offers, take nothing and pay
    // nothing.
    const int gems = RoadTuning::Get().multiplierGemPrice - 1;
    CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::Gems, gems);

    Play("tap @DoubleRewards\nwait 2.5");
    EXPECT_THAT(PopupOfferManager::Instance()->requested, testing::ElementsAre(PopupOfferType::GemTopUpOffers));
    EXPECT_EQ(Balance(CurrencyType::Money), money);
    EXPECT_EQ(Balance(CurrencyType::Gems), gems);
    // Closing the offer returns to the same panel, where declining still leads on from level 3 to
    // 4.
    Play("tap @GemDealsPopup/Close\nwait 0.5\ntap No Thanks\nuntil-scene\nexpect-key LevelNo 4");
}

TEST_F(FinishPanel, ThePrestigeCardRaisesTheGemBox) {
    Launch(R"(set Card_Prestige_Basic_Data string {"IsActive":true,"PurchaseDate":"2026-03-10 00:00:00"})");
    FinishWithRewards();
    // Without the card the same finished row gave 10 gems in the first test.
    EXPECT_EQ(Balance(CurrencyType::Gems), 12);
}

TEST_F(FinishPanel, RetryKeepsTheLevelAndASecondTapDoesNothing) {
    Launch();
    // The settings are in place before the run, so the panel that opens at the crash already uses
    // them.
    UILevelFinishPanel::Instance()->SetLevelFinishPanelSettings(
        {LevelEndScreenInterractionButtonType::Retry, false, false, "Floor Failed"});
    RunUp();
    Play("until Floor Failed\nwait 1\nexpect-no Next era\nexpect-no Continue\ntap Retry");
    // The first tap takes the button out of play, so a second one finds nothing to press and
    // throws. Without that, a double tap could restart the level twice.
    EXPECT_THROW(game.TapText("Retry"), PlaytestFailure);
    Play("until-scene\nexpect-key LevelNo 3");
}

}  // namespace
}  // namespace qs
