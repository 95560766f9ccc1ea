/*
 * Launches the whole game from scripted saved values and then calls the funds manager directly,
 * comparing what it reports with the balances, the saved record and the laid-out view. The saved
 * values must be set before the launch, as they decide which rows are reached and which tabs
 * appear. Claims act on the fund that the open panel shows, so the tests open the panel first. Two
 * of the tests measure rectangles on the screen instead of counting rewards.
 */
#include "engine/scene/scene.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/persistence/dynamic_prefs_registry.h"
#include "game/shop/funds/funds_manager.h"
#include "game/shop/tracks/rewards_row.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "support/game_test.h"

namespace qs {
namespace {

/// Era 2, one prestige made: the first two rows of the Prestige fund are reached.
class Funds : public GameTest {
protected:
    // The extra lines come after the defaults and before the launch, so a key set again there
    // wins, as PrestigeLevel 0 does below. Each extra line must end with a newline, or it would
    // run into the word launch.
    void Launch(std::string_view extra = "") {
        Play(
            std::string("set IsChapterNew int 0\nset PrestigeOnboardingCompleted int 1\nset CurrentChapterIndex int 2\n"
                        "set PreviousWorldCompleteLevel int 20\nset LevelNo int 22\nset PrestigeLevel int 1\n") +
            std::string(extra) + "launch");
    }
    // Looks the instance up on every call, so a test that quits and launches again reaches the new
    // manager. It needs a launched game, as the instance is dereferenced unchecked.
    static FundsManager& Manager() { return *FundsManager::Instance(); }
};

TEST_F(Funds, ClaimsTakeTheFreeCellsAndThePaidOnesOnceTakenAndAreKeptForTheCloud) {
    Launch();
    const FundData& prestige = *FindFund(AllFunds(), FundType::Prestige, 0);
    EXPECT_EQ(Manager().GetFundLevel(FundType::Prestige), 2);
    // The flag adds the paid cells even while the fund is not bought: two free rewards alone, or
    // four with the two paid ones of the same rows.
    EXPECT_EQ(Manager().GetClaimableRewardCountOfAFundType(FundType::Prestige, false), 2);
    EXPECT_EQ(Manager().GetClaimableRewardCountOfAFundType(FundType::Prestige, true), 4);

    Manager().OpenPanel();
    EXPECT_EQ(Manager().CurrentFund(), &prestige);
    // Without arguments the count is for the fund on show and leaves out paid cells until the fund
    // is activated, hence 2 here and not 4.
    EXPECT_EQ(Manager().GetClaimableRewardCount(), 2);
    // The balances are noted before the claim, so the checks compare what was gained whatever the
    // game started with.
    const int gems = Balance(CurrencyType::Gems);
    const int scrolls = Balance(CurrencyType::Scroll);
    Manager().ClaimAllClaimable();
    EXPECT_EQ(Balance(CurrencyType::Gems), gems + 20);
    EXPECT_EQ(Balance(CurrencyType::Scroll), scrolls + 40);
    EXPECT_EQ(Manager().GetClaimableRewardCount(), 0);
    // The open row has to change with the claim itself, since the panel is not reopened in
    // between.
    EXPECT_EQ(Manager().Rows()[0]->freeRewardLabel->rewardState, RewardState::Claimed);

    // Activation opens the paid cells of rows reached earlier. The free ones stay claimed, so the
    // next claim adds 80 gems and does not pay the first 20 again.
    Manager().ActivateFund();
    EXPECT_EQ(Manager().GetClaimableRewardCount(), 2);
    Manager().ClaimAllClaimable();
    EXPECT_EQ(Balance(CurrencyType::Gems), gems + 20 + 80);
    EXPECT_EQ(Balance(CurrencyType::HeroToken), 4);
    EXPECT_EQ(Manager().GetClaimableRewardCountOfAFundType(FundType::Prestige, true), 0);
    // Each flag string has one character for each row, and the two reached rows of ten are marked
    // on both tracks.
    Play(
        R"(expect-key "Prestige Fund_0SaveData" {"freeFlags":"1100000000","paidFlags":"1100000000","isFundPurchased":true})");
    // The save key is put together at run time, so it has to be entered in the registry to be
    // found among the tracked keys.
    const auto tracked = DynamicPrefsRegistry::GetStringKeys();
    EXPECT_NE(std::ranges::find(tracked, "Prestige Fund_0SaveData"), tracked.end());
}

TEST_F(Funds, AFundThatIsNotThereShowsNothingAndClaimsNothing) {
    Launch("set PrestigeLevel int 0\n");
    EXPECT_EQ(Manager().GetAllClaimableRewardsCount(), 1);
    Manager().OpenPanel();
    // No Mine fund has the number 7, so the current fund becomes null while the panel stays open.
    // Claiming, activating and closing must all cope with that.
    Manager().OpenFund(FundType::Mine, 7);
    EXPECT_EQ(Manager().CurrentFund(), nullptr);
    const int gems = Balance(CurrencyType::Gems);
    Manager().ClaimAllClaimable();
    Manager().ActivateFund();
    EXPECT_EQ(Balance(CurrencyType::Gems), gems);
    Manager().ClosePanel();
    EXPECT_FALSE(Manager().IsPanelOpen());
}

// A strip of one tab offers no choice, as that tab is the fund shown: it is hidden and the track rises into its room.
// The race's page, with one type and one fund, shows neither strip.
TEST_F(Funds, AStripOfOneTabIsHiddenAndTheTrackTakesItsRoom) {
    // Opens the panel, measures it and closes it again, so that each launch is measured the same
    // way. The third value is the gap between the bottom of the top section and the top of the
    // rewards, which grows as the track sits lower.
    const auto look = [] {
        Manager().OpenPanel();
        const FundsView& view = *Manager().View();
        // The strip's parent is what gets hidden, so the scroll view's own active flag would not
        // tell.
        const auto shown = [](const Ref<ScrollView>& strip) { return strip->node().Parent()->IsActiveSelf(); };
        const std::tuple result{shown(view.typeTabs), shown(view.numberTabs),
                                Screen::RectOf(*view.topSection).min.y - Screen::RectOf(*view.rewardsSection).max.y};
        Manager().ClosePanel();
        return result;
    };
    Launch();
    const auto [types, numbers, gap] = look();
    EXPECT_TRUE(types);
    EXPECT_FALSE(numbers);

    // Quitting keeps the other saved values, so this launch differs from the first in its prestige
    // level alone. The number strip now has a choice to offer, and the track must move down by
    // more than 50 to make room.
    Play("quit\nset PrestigeLevel int 9\nlaunch");
    const auto [bothTypes, bothNumbers, bothGap] = look();
    EXPECT_TRUE(bothTypes);
    EXPECT_TRUE(bothNumbers);
    EXPECT_GT(bothGap, gap + 50);

    Play("quit\nset GameModeIndex int 5\nset CurrentChapterIndex int 20\nlaunch");
    const auto [raceTypes, raceNumbers, raceGap] = look();
    EXPECT_FALSE(raceTypes);
    EXPECT_FALSE(raceNumbers);
    EXPECT_LT(raceGap, gap - 50);
}

// The Tower fund's premium track holds four kinds of reward: their totals stand side by side in the strip, clear of the
// button that unlocks the track beside it.
TEST_F(Funds, ThePremiumTotalsStayInTheirStrip) {
    Launch();
    Manager().OpenPanel();
    for (const FundData& fund : AllFunds()) {
        Manager().OpenFund(fund.fundType, fund.fundNumber);
        // The boxes need some frames to be laid out for the newly opened fund before their
        // rectangles mean anything.
        Play("wait 0.1");
        for (const Ref<InventoryItemBox>& box : Manager().View()->totalPaidRewardsBoxes) {
            // A box that is switched off shows no total, so its place does not matter.
            if (!box->node().IsActiveSelf()) continue;
            const Rect strip = Screen::RectOf(*box->node().Parent());
            EXPECT_TRUE(Encloses(Inset(strip, -1), Screen::RectOf(box->node())))
                << fund.fundName << ": " << Count(TotalPaidRewards(fund)) << " totals";
        }
    }
}

}  // namespace
}  // namespace qs
