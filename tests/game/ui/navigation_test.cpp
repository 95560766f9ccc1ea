/*
 * Drives the navigation bars in a running game: stored keys are set, the game is launched, and the
 * tests then look at which tab is lit and what can be tapped. The stored start action is read and
 * cleared at the start of a scene, so it has to be set before the launch or before a call of
 * OnSceneStart.
 */
#include "game/core/config/raid_data.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/recommendations/recommendations_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

class NavigationTest : public GameTest {
protected:
    // Does not launch, so that each test can store further keys first.
    NavigationTest() { Play("set IsChapterNew int 0\nset LevelNo int 3"); }

    // Reads the lit state of the tabs themselves, not the bar's activeTabIndex, which can differ
    // from it. Gives -1 when no tab is lit.
    static int HighlightedTab() {
        for (int i = 0; const auto tab = NavigationBar::Instance()->GetTab(i); ++i) {
            if (tab->isActive) return i;
        }
        return -1;
    }
};

TEST_F(NavigationTest, TheStoredActionChoosesTheFirstTabAndIsUsedUp) {
    using Bar = NavigationBar;
    // Pairs of stored action and expected page; -1 and 9 lead to no page of their own and fall
    // back to the main one.
    const std::pair<int, int> cases[] = {{-1, Bar::MainPage}, {3, Bar::CrewPage},  {4, Bar::GearPage},
                                         {5, Bar::RaidsPage}, {8, Bar::RaidsPage}, {9, Bar::MainPage}};
    for (const auto& [action, page] : cases) {
        Play(fmt::format("set SceneStartActionIndex int {}\nlaunch\nexpect-key SceneStartActionIndex 0", action));
        EXPECT_EQ(HighlightedTab(), page) << action;
        Play("kill");
    }
}

TEST_F(NavigationTest, ATutorialThatIsDueDropsTheStoredAction) {
    // Action 3 would open the crew page, as in the cases above, but here it is cleared without
    // being followed.
    Play("set CurrentChapterIndex int 8\nset LevelNo int 90\nset SceneStartActionIndex int 3\nlaunch");
    EXPECT_EQ(HighlightedTab(), NavigationBar::MainPage);
    Play("expect-no Mounts\nexpect-key SceneStartActionIndex 0");
}

TEST_F(NavigationTest, ComingBackFromARaidThatIsNotAuthoredOpensOnlyThePage) {
    Play("launch");
    // Cleared only after the launch, with OnSceneStart then called by hand, so that the raid
    // action meets an empty table.
    GameManager::Instance()->gameConfig.raidDatas.Rows().clear();
    RecommendationsManager::SaveSceneStartActionIndex(RecommendationsManager::FirstRaidAction);
    RecommendationsManager::Instance()->OnSceneStart();
    Play("wait 1\ntap @ChallengesSubTab\ntap @BattleTab");
}

TEST_F(NavigationTest, TabsAndSubTabsThatAreNotThereAreSkipped) {
    Play("launch\nwait 1");
    const auto bar = NavigationBar::Instance();
    for (const int index : {-1, 5}) {
        bar->OpenPage(index);
        bar->OpenViaNavigation(index);
        bar->ActivateTabByIndex(index);
        bar->SetActiveTab(index);
        EXPECT_FALSE(bar->TryOpenViaNavigation(index, 0));
    }
    EXPECT_EQ(HighlightedTab(), NavigationBar::MainPage);

    // No page with three sub tabs has been open yet, so the third does not exist.
    ASSERT_FALSE(bar->GetSubTab(2));
    bar->BindSubTabs(NavigationBar::CrewPage);

    EXPECT_FALSE(bar->TryOpenViaNavigation(NavigationBar::CrewPage, 3));
    EXPECT_TRUE(bar->TryOpenViaNavigation(NavigationBar::CrewPage, 2));
    EXPECT_EQ(HighlightedTab(), NavigationBar::CrewPage);
    // Opening through navigation lights the tab but leaves activeTabIndex where it was.
    EXPECT_EQ(bar->activeTabIndex, NavigationBar::MainPage);
}

TEST_F(NavigationTest, TheRaceBarCanBeLockedAndStaysAwayDuringARun) {
    // A race begins with its introduction.
    Play("set GameModeIndex int 5\nlaunch\nuntil Tap to continue\nwait 2\ntap 0.5 0.5\nwait 1");
    const auto bar = RaceNavigationBar::Instance();
    EXPECT_FALSE(NavigationBar::Instance()->GetSubTab(0));

    // Locked before the bar is shown, since showing it must not lift the lock: the tab is drawn
    // but offers no point to tap.
    bar->SetInteractionLocked(true);
    NavigationBar::Instance()->ShowNavigationBar();
    Play("wait 1\nexpect Ranking");
    EXPECT_FALSE(Sight::TapPointOfNode("RankingTab"));
    bar->SetInteractionLocked(false);
    EXPECT_TRUE(Sight::TapPointOfNode("RankingTab"));

    Play("tap Tap to start\nwait 1");
    NavigationBar::Instance()->ShowNavigationBar();
    Play("wait 1\nexpect-no Ranking");
}

}  // namespace
}  // namespace qs
