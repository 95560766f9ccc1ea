/*
 * Checks the rules of a race's end (ordinals, box positions, the local player's rank) on plain
 * values, then drives the popup in a running game. The popup tests queue a reward tier through
 * LeaderBoardManager, fetch the popup that PopupOfferManager holds as current, and play taps and
 * text expectations against it. Showing the popup uses up the queued tier, while the pending
 * reward string in the race's global storage outlives a refused claim and the popup's closing.
 */
#include "game/race/end/race_end_popup.h"

#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/end/race_end_rules.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "support/game_test.h"

namespace qs {
namespace {

// Without an id, socialId stays at its default, which makes the comparison fall back to name and
// score.
social::BoardPlayer Row(std::string name, int score, std::string id = "") {
    social::BoardPlayer row;
    row.playerName = std::move(name);
    row.score = score;
    if (!id.empty()) row.socialId = std::move(id);
    return row;
}

TEST(RaceEndRules, OrdinalsTakeTheirEnglishEndings) {
    // The last two digits decide before the last one: 111 ends in 11 and takes "th", while 21
    // takes "st". Ranks below 1 have no ordinal and give a dash.
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},   {4, "4th"},
                                                 {11, "11th"}, {12, "12th"},   {13, "13th"}, {21, "21st"},
                                                 {22, "22nd"}, {111, "111th"}, {0, "-"},     {-4, "-"}};
    for (const auto& [rank, text] : cases) EXPECT_EQ(ToOrdinal(rank), text) << rank;
    EXPECT_EQ(RaceRankText(3), "You finished in 3rd place!");
}

TEST(RaceEndRules, BoxesSpreadOverOneRowOrSplitIntoTwoWithTheLargerHalfFirst) {
    const RaceEndRewardRows rows;
    EXPECT_TRUE(rows.Positions(0).empty());
    EXPECT_EQ(rows.Positions(1), (std::vector<Vec2>{{0, 0}}));
    EXPECT_EQ(rows.Positions(3), (std::vector<Vec2>{{-60, 0}, {0, 0}, {60, 0}}));
    // Five boxes split into three and two. Both rows span x from -60 to 60, so three boxes stand
    // 60 apart and two stand 120 apart; the second row lies 110 lower.
    EXPECT_EQ(rows.Positions(5), (std::vector<Vec2>{{-60, 0}, {0, 0}, {60, 0}, {-60, -110}, {60, -110}}));
}

TEST(RaceEndRules, TheLocalPlaceIsCountedAfterAddingAMissingLocalRowAndBreakingTiesByNameThenId) {
    // The rows are unsorted, so a place must come from ordering them: Bob 90, Amy a1, amy a2, zed.
    const social::BoardRows board = {Row("zed", 50, "z"), Row("Bob", 90, "b"), Row("amy", 50, "a2"),
                                     Row("Amy", 50, "a1")};
    // Equal scores go by name ignoring case, then by social id.
    EXPECT_EQ(CalculateLocalRank(board, Row("Amy", 50, "a1")), 2);
    // "Amy" and "amy" are equal once case is ignored, so a1 before a2 decides: places 2 and 3
    // behind Bob's 90.
    EXPECT_EQ(CalculateLocalRank(board, Row("amy", 50, "a2")), 3);
    // Not on the board: placed by its own score.
    EXPECT_EQ(CalculateLocalRank(board, Row("Me", 70, "me")), 2);
    // The missing row joins the four on the board, and a score of 10 puts it last of five. With 70
    // it fell between Bob's 90 and the three rows of 50.
    EXPECT_EQ(CalculateLocalRank(board, Row("Me", 10, "me")), 5);
    // Without ids the name and the score tell the player.
    EXPECT_EQ(CalculateLocalRank({Row("Me", 40), Row("You", 60)}, Row("Me", 40)), 2);
    EXPECT_FALSE(IsSamePlayer(Row("Me", 40), Row("Me", 41)));
    EXPECT_EQ(CalculateLocalRank(board, std::nullopt), -1);
}

class RaceEndPopup : public GameTest {
protected:
    // The helpers below dereference manager instances, so the game has to be launched before a
    // test body runs.
    void SetUp() override { Play("set LevelNo int 12\nset IsChapterNew int 0\nlaunch\nwait 1"); }

    // The popup is fetched with no frame in between, so queueing must have made it current by the
    // time the call returns. ASSERT_TRUE would not compile in a function that returns a value,
    // hence EXPECT_TRUE.
    static RaceEndPopupOffer& Show(const LeaderboardRewardTier& tier) {
        EXPECT_TRUE(LeaderBoardManager::Instance()->QueueRaceEndRewardsPopup(tier));
        return *PopupOfferManager::Instance()->currentPopup->node().Require<RaceEndPopupOffer>();
    }

    // Boxes without a reward stay in totalRewardsBoxes but are inactive, so the active flag tells
    // what the player sees. The order is kept: the first entry is the first reward shown.
    static std::vector<Ref<InventoryItemBox>> ShownBoxes(const RaceEndPopupOffer& popup) {
        std::vector<Ref<InventoryItemBox>> shown;
        for (const auto& box : popup.totalRewardsBoxes) {
            if (box->node().IsActiveSelf()) shown.push_back(box);
        }
        return shown;
    }
};

TEST_F(RaceEndPopup, ShowsOnlyTheRewardsThatPayCentredAndConsumesTheTier) {
    RaceEndPopupOffer& popup =
        Show({.rankFrom = 1,
              .rankTo = 1,
              .rewards = {{CurrencyType::Gems, 0}, {CurrencyType::Gems, -5}, {CurrencyType::Coins, 200}}});
    game.Wait(0.5);
    const auto shown = ShownBoxes(popup);
    // The rewards of 0 and -5 gems are left out, so the 200 coins are laid out as a lone box, at
    // the centre, and not as the third of three.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->item->currencyType, CurrencyType::Coins);
    EXPECT_EQ(shown[0]->GetQuantity(), 200);
    EXPECT_EQ(shown[0]->node().AnchoredPosition(), Vec2(0, 0));
    // Showing the popup has already taken the tier from the queue, so nothing is left to show a
    // second time.
    EXPECT_FALSE(LeaderBoardManager::TakeQueuedRewardTier());
    // The player's row is on the board from the tournament's start, behind the rivals.
    Play("wait 0.5\nexpect You finished in 40th place!");
}

// Every tier pays one or two prizes: two stand side by side in the middle of the card, not at its edges, and more
// than two take a second row rather than crowd the first.
TEST_F(RaceEndPopup, TwoPrizesStandSideBySideInTheMiddleAndMoreTakeASecondRow) {
    const LeaderboardCurrencyReward gems{CurrencyType::Gems, 1000}, keys{CurrencyType::EpicChestKey, 5};
    RaceEndPopupOffer& popup = Show({.rankFrom = 1, .rankTo = 1, .rewards = {gems, keys}});
    game.Wait(0.5);
    const auto shown = ShownBoxes(popup);
    ASSERT_EQ(shown.size(), 2u);
    const float width = shown[0]->node().Size().x;
    const Vec2 left = shown[0]->node().AnchoredPosition(), right = shown[1]->node().AnchoredPosition();
    EXPECT_EQ(left.x, -right.x);
    EXPECT_EQ(left.y, right.y);
    // The centres are more than one box width apart, so the boxes do not overlap, and less than
    // one and a half, so the gap between them stays under half a box.
    EXPECT_GT(right.x - left.x, width);
    EXPECT_LT(right.x - left.x, 1.5f * width);

    // Four boxes make two rows of two, so index 2 opens the second row, right below the left box
    // of the first.
    const std::vector<Vec2> four = popup.rows.Positions(RaceEndPopupOffer::BoxCount);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[2], Vec2(left.x, -popup.rows.rowYOffset));
    EXPECT_GT(popup.rows.rowYOffset, width);
}

TEST_F(RaceEndPopup, ARefusedClaimSaysWhyAndKeepsThePopupForAnotherTryAndItsCloseLetsItGo) {
    // With this record stored, a claim has a result to look up. The last test stores none and is
    // refused with a different text.
    GameplaySaveScopeStorage::SetRaceGlobalString(LeaderBoardManager::PendingRewardPopupKey, "1|9|0");
    RaceEndPopupOffer& popup = Show({.rankFrom = 1, .rankTo = 3, .rewards = {{CurrencyType::Gems, 300}}});
    game.Wait(0.5);
    // Taken before the claim, so that the equal count afterwards proves that a refused claim pays
    // nothing.
    const int gems = Prefs::GetInt("GemsCount");
    // The player never joined, so the server holds no result of theirs.
    Play(
        "tap @RaceEndPopup/Claim\ntap @RaceEndPopup/Claim\nwait 0.5\nexpect You finished in\n"
        "expect The reward could not be claimed. Reason:Tournament result 1 could not be resolved.");
    // Claim was tapped twice in a row. Once the refusal is in, the claiming state must be cleared,
    // or the button could not serve another try.
    EXPECT_FALSE(popup.IsClaimingReward());
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems);
    Play("tap @RaceEndPopup/Close\nwait 0.5\nexpect-no You finished in");
    EXPECT_FALSE(PopupOfferManager::Instance()->currentPopup);
    // Closing the popup leaves the pending record exactly as it was stored.
    EXPECT_EQ(GameplaySaveScopeStorage::GetRaceGlobalString(LeaderBoardManager::PendingRewardPopupKey), "1|9|0");
}

// No pending record is stored here, so another try could not succeed either: the popup closes by
// itself instead of staying open as it does after the refusal above.
TEST_F(RaceEndPopup, AClaimOfARewardThatHasEndedSaysSoAndCloses) {
    Show({.rankFrom = 1, .rankTo = 3, .rewards = {{CurrencyType::Gems, 300}}});
    Play(
        "wait 0.5\ntap @RaceEndPopup/Claim\nwait 0.5\nexpect-no You finished in\n"
        "expect No reward is left to claim for this race. Reason:No pending race end reward could be resolved.");
    EXPECT_FALSE(PopupOfferManager::Instance()->currentPopup);
}

}  // namespace
}  // namespace qs
