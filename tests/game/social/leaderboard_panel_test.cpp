/*
 * Checks the race leaderboard: its recycled rows, the pinned row of the player, the loading of its
 * page, the profile cards and the guard that holds the tab bar during a press. SetUp starts a game
 * inside a race and waits for the board, so the tests begin with ranks in place. They open the
 * panel either with a tap, as a player would, or with OpenPanel where the timing of the load
 * matters, and then read the rows through the list's pool.
 */
#include "game/social/game/leaderboard_panel_manager.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/context.h"
#include "engine/scene/template_loader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/player_profile_panel.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "support/game_test.h"

namespace qs {
namespace {

/// In a race at its fourth level, with its board of forty.
class LeaderboardPanel : public GameTest {
protected:
    // The LevelNo of 4 inside the bundle is the race's own and stands apart from the 3 of the main
    // game. Its scope token 1.9 pairs the active id 1 with the active cycle 9.
    void SetUp() override {
        Play(R"(set IsChapterNew int 0
set LevelNo int 3
set GameModeIndex int 5
set Velmora.Race.RunState.BundleV1 string {"activeStableId":"1","activeCycleIndex":9,"scopedStates":[{"scopeToken":"1.9","ints":[{"key":"LevelNo","value":4}],"floats":[],"strings":[]}],"globalInts":[],"globalFloats":[],"globalStrings":[{"key":"Velmora.Race.EventSeenV2","value":"00000001|9"}]}
launch)");
        // The board is not there at once after the launch; a rank above 0 shows that the player
        // has been placed on it.
        game.WaitUntil([] { return LeaderBoardManager::Instance()->GetLocalPlayerRank() > 0; }, "the board");
    }

    static LeaderboardPanelManager& Panel() { return *LeaderboardPanelManager::Instance(); }
    static LeaderboardContentManager& List() { return *Panel().Panel()->contentManager; }
    // The pool also keeps rows that are switched off for later use, so those are left out. The
    // order is that of the pool, which need not be that of the ranks.
    static std::vector<Ref<LeaderboardContentItemController>> ActiveRows() {
        std::vector<Ref<LeaderboardContentItemController>> rows;
        for (const auto& row : List().Pool()) {
            if (row->node().IsActiveSelf()) rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(LeaderboardPanel, ShowsTheBoardWithFewRowObjectsThePlayerPinnedAndThePrizesOnTheTopBar) {
    // Kept to check that closing the page puts the top bar back as it was.
    const auto before = UICollectable::Instance()->GetDisplayedCurrencyLabels();
    Play("tap @RankingTab\nwait 1\nexpect Prestige");
    EXPECT_EQ(UICollectable::Instance()->GetDisplayedCurrencyLabels(),
              (std::vector{CurrencyType::Gems, CurrencyType::EpicChestKey, CurrencyType::RareChestKey}));
    // Forty rows, of which only those in view and three beyond have objects.
    const auto rows = ActiveRows();
    EXPECT_LT(rows.size(), 16u);
    EXPECT_EQ(List().Visible().first, 0);
    for (const auto& row : rows) {
        const LeaderboardPlayerEntry& entry = *row->Entry();
        EXPECT_EQ(row->tierImage->node().IsActiveSelf(), entry.rank <= 3) << entry.rank;
        EXPECT_EQ(row->prizeInventoryItemBoxes[0]->node().IsActiveSelf(), entry.hasResolvedRewardTier());
        // With rich text off, a name containing tags is shown as typed and cannot change the look
        // of the row.
        EXPECT_FALSE(row->userNameText->richText);
        // The player is seen through the pinned copy alone.
        EXPECT_EQ(row->canvasGroup->alpha, entry.isLocalPlayer ? 0.f : 1.f);
    }
    const auto& pinned = List().localPlayerItem;
    ASSERT_TRUE(pinned->node().IsActive());
    EXPECT_TRUE(pinned->Entry()->isLocalPlayer);
    EXPECT_EQ(pinned->canvasGroup->alpha, 1.f);
    EXPECT_EQ(pinned->node().Size().y, LeaderboardContentManager::PinnedHeight);

    // Scrolled to the end, the rows are reused, and the pinned row stays within the view.
    Play("drag 0.5 0.8 0.5 0.2 0.3\nwait 0.5\ndrag 0.5 0.8 0.5 0.2 0.3\nwait 1");
    // Indexes start at 0, so 39 is the last of the forty rows.
    EXPECT_EQ(List().Visible().last, 39);
    const float view = List().scrollRect->node().Size().y;
    // Rows are 104 high. A view of 1040 would hold 10, plus three beyond each end and two to
    // spare, which allows 18 objects however far the list is scrolled.
    EXPECT_LE(List().Pool().size(), static_cast<std::size_t>(std::ceil(view / 104) + 2 * 3 + 2));
    // Positions below the top are negative, so the sign is turned to get the distance down from
    // the top of the view.
    EXPECT_LE(-pinned->node().AnchoredPosition().y, view);

    Play("tap @LeaderboardPage/Close\nwait 0.5");
    EXPECT_EQ(UICollectable::Instance()->GetDisplayedCurrencyLabels(), before);
    EXPECT_FALSE(List().IsInitialized());
}

TEST_F(LeaderboardPanel, AFailedLoadFreesTheScreenALateOneStaysHiddenAndTheBoardLoadsOnce) {
    auto& templates = Slot<TemplateLoader>();
    // The first load fails after a frame. The panel was marked open when asked for, and the
    // failure has to take that back.
    templates.SetDelivery(LeaderboardPanelManager::PanelKey, {.frames = 1, .fails = true});
    Panel().OpenPanel();
    game.Wait(0.3);
    EXPECT_FALSE(Panel().isPanelOpen);

    // The load takes 30 frames, so both pairs of open and close fall within it. The last call was
    // a close, so the page must stay hidden when it arrives.
    templates.SetDelivery(LeaderboardPanelManager::PanelKey, {.frames = 30});
    Panel().OpenPanel();
    Panel().ClosePanel();
    Panel().OpenPanel();
    Panel().ClosePanel();
    game.Wait(1);
    EXPECT_FALSE(Panel().isPanelOpen);
    // The tap gets through to the game, so nothing left by the failed or the late load covers the
    // screen.
    Play("expect-no Anvil 1\ntap Tap to start\nwait 0.5\nexpect-no Tap to start");
}

TEST_F(LeaderboardPanel, ALongNameStaysInItsRow) {
    Play("tap @RankingTab\nwait 1");
    Text& name = *ActiveRows().front()->userNameText;
    // W is among the widest letters, so 64 of them are far wider than the row unless the text is
    // made to fit.
    name.SetText(std::string(64, 'W'));
    const Rect room = name.node().LocalRect();
    EXPECT_GE(name.Bounds().min.x, room.min.x - 0.5f);
    EXPECT_LE(name.Bounds().max.x, room.max.x + 0.5f);
}

TEST_F(LeaderboardPanel, OpensOnceAndKeepsItsLoadedPage) {
    // The second call comes while the page is still loading and must not disturb the first.
    Panel().OpenPanel();
    Panel().OpenPanel();
    game.Wait(1);
    ASSERT_TRUE(Panel().Panel());
    EXPECT_TRUE(Panel().Panel()->view.IsShown());
    const Ref<LeaderboardPanelObject> loaded = Panel().Panel();
    Panel().ClosePanel();
    Panel().OpenPanel();
    game.Wait(0.5);
    // The very same object is compared: opening again shows the page already loaded instead of
    // making another.
    EXPECT_EQ(Panel().Panel(), loaded);
}

TEST_F(LeaderboardPanel, ARivalsRowOpensTheirCardWithoutTheOwnCardsControls) {
    Play("tap @RankingTab\nwait 1");
    // The first row belongs to a rival here, so the controls for one's own name and ID must be
    // missing.
    Play("tap @LeaderboardItem_0/Profile\nwait 0.5\nexpect-no Rename\nexpect-no Copy ID");
    const auto& profile = *PlayerProfilePanel::Instance();
    EXPECT_TRUE(profile.IsOpen());
    const LeaderboardPlayerEntry first = LeaderBoardManager::Instance()->GetRankedPlayers().front();
    EXPECT_EQ(profile.playerNameText->GetText(), first.PlayerName());
    EXPECT_FALSE(profile.playerNameText->richText);
    for (const auto& box : profile.petDisplayBoxes) EXPECT_FALSE(box->node().IsActiveSelf());
    // The player's own row is hidden in the list, so the tap goes to the pinned copy. Its card has
    // the rename control, which shows that the same panel was filled anew.
    Play("tap @PlayerProfilePanel/Close\nwait 0.5\ntap @LocalPlayerItem/Profile\nwait 0.5\nexpect Rename");
}

TEST_F(LeaderboardPanel, APressOnTheListKeepsTheRaceTabBarFromTakingTapsUntilItEnds) {
    Play("tap @RankingTab\nwait 1");
    const RaceNavigationBar& bar = *RaceNavigationBar::Instance();
    // The guard is called directly, so that the press can be held while the bar is looked at. The
    // short waits give the bar time to follow.
    LeaderboardScrollGuard& guard = *List().scrollRect->node().Get<LeaderboardScrollGuard>();
    guard.OnPointerDown({});
    game.Wait(0.1);
    EXPECT_FALSE(bar.IsNavigationActive());
    guard.OnPointerUp({});
    game.Wait(0.1);
    EXPECT_TRUE(bar.IsNavigationActive());
    // Closing while pressed lets the bar go as well.
    guard.OnPointerDown({});
    game.Wait(0.1);
    // No pointer-up is sent before this, so closing the panel has to release the bar by itself.
    Panel().ClosePanel();
    game.Wait(0.1);
    EXPECT_TRUE(bar.IsNavigationActive());
}

}  // namespace
}  // namespace qs
