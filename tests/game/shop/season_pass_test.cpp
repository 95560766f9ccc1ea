#include <fmt/format.h>

#include "engine/storage/record.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_manager.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/quest_label.h"
#include "game/shop/pass/quest_notifications.h"
#include "game/shop/pass/tracked_quests_panel.h"
#include "support/game_test.h"

namespace qs {
namespace {

/// Era 6, with today's quests: three levels (two played), evolve, income and, for premium owners, two crafts.
std::string PassSave(std::string_view seasonal = "[0,0,0,0,4]") {
    return fmt::format(
        R"(set IsChapterNew int 0
set PrestigeOnboardingCompleted int 1
set CurrentChapterIndex int 6
set PreviousWorldCompleteLevel int 60
set LevelNo int 63
set SkarvensPassOnboarded int 1
set SkarvensPassNewSeasonShown int 1
set BattlePassData string {{"lastResetDate":"2026-03-10","xpAmount":0,"dailyQuestIndexes":[0,2,3,4],"dailyQuestProgress":[2,0,0,1],"seasonalQuestProgress":{}}}
)",
        seasonal);
}

class SeasonPass : public GameTest {
protected:
    static BattlePassPanel& Pass() { return *BattlePassPanel::Instance(); }
    static BattlePassSaveData Stored() { return LoadRecord<BattlePassSaveData>(BattlePassPanel::SaveKey); }
};

// A scene begun before midnight and saved after it must not keep the next day from drawing its quests.
TEST_F(SeasonPass, ASaveAfterMidnightLeavesTheNextDayItsQuests) {
    Play(PassSave() + "launch\nclock 43200");
    TheEvents<LevelEvents>().OnLevelFinished.Invoke();
    EXPECT_EQ(Stored().dailyQuestProgress[0], 3);
    EXPECT_EQ(Stored().lastResetDate, "2026-03-10");

    Play("quit\nlaunch");
    EXPECT_EQ(Pass().GetBattlePassSaveData().lastResetDate, "2026-03-11");
    EXPECT_EQ(Pass().GetBattlePassSaveData().dailyQuestProgress, (std::vector<int>{0, 0, 0, 0}));
}

// A run advances quests many times a frame; what completes nothing is stored by the frame's end, all of it.
TEST_F(SeasonPass, ProgressThatCompletesNothingIsStoredByTheEndOfItsFrame) {
    Play(PassSave("[0,0,0,0,0]") + "launch");
    TheEvents<LevelEvents>().OnAnvilLevelUpgraded.Invoke();
    TheEvents<LevelEvents>().OnAnvilLevelUpgraded.Invoke();
    Play("wait 0.1");
    EXPECT_EQ(Stored().seasonalQuestProgress.at(4), 2);
}

// The level's quest completes as the level ends, and its banner is still in view as the finish panel opens.
TEST_F(SeasonPass, AQuestsBannerLeavesTheFinishPanelsHeadingInView) {
    Play(PassSave() + "launch\ntap Tap to start\nuntil Level Completed!");
    const Node& banner = *QuestNotificationManager::Instance()->View()->notificationLabelRect;
    int framesShown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        const Rect shown = Intersect(Screen::RectOf(banner), Screen::Bounds());
        if (IsEmpty(shown)) continue;
        ++framesShown;
        for (const VisibleText& text : VisibleTexts()) {
            if (text.text == "Level Completed!") EXPECT_TRUE(IsEmpty(Intersect(text.rect, shown))) << frame;
        }
    }
    EXPECT_GT(framesShown, 30);
}

// The day's last quest counts for everyone, but only the premium track offers or pays its claim.
TEST_F(SeasonPass, ALockedPremiumQuestOffersNothingUntilTheTrackIsTaken) {
    Play(PassSave() + "launch");
    TheEvents<LevelEvents>().OnWeaponCrafted.Invoke();
    Pass().OpenPanel(BattlePassPanel::QuestsTab);
    QuestLabel& premium = *Pass().DailyQuestLabels()[3];
    ASSERT_EQ(premium.State(), QuestState::Completed);
    EXPECT_FALSE(premium.ActionButton()->node().IsActiveSelf());
    premium.HandleButtonAction();
    EXPECT_EQ(Pass().GetBattlePassSaveData().xpAmount, 0);

    Pass().TryMakePurchaseForPremiumPass();
    EXPECT_TRUE(premium.ActionButton()->node().IsActiveSelf());
    premium.HandleButtonAction();
    EXPECT_EQ(Pass().GetBattlePassSaveData().xpAmount, 50);
}

// The tracked panel's label and the pass's own show the one claim that the record holds.
TEST_F(SeasonPass, AClaimOnTheTrackedPanelIsTakenOnceAndShowsOnBothPanels) {
    Play(PassSave() + "set TrackedSeasonalQuests string {\"trackedSeasonalQuestIndices\":[4]}\nlaunch");
    TrackedQuestsPanel& tracked = *TrackedQuestsPanel::Instance();
    ASSERT_EQ(tracked.GetTrackedQuests(), std::vector{4});
    TheEvents<LevelEvents>().OnAnvilLevelUpgraded.Invoke();
    tracked.OpenPanel();
    Play("wait 0.5\ntap @TrackedQuest0/QuestAction\nwait 0.5");
    EXPECT_EQ(Pass().GetBattlePassSaveData().xpAmount, 250);
    Play("expect-no CLAIM");

    Pass().OpenPanel(BattlePassPanel::QuestsTab);
    QuestLabel& own = *Pass().SeasonalQuestLabels()[4];
    EXPECT_EQ(own.State(), QuestState::Claimed);
    own.HandleButtonAction();
    EXPECT_EQ(Pass().GetBattlePassSaveData().xpAmount, 250);
}

TEST_F(SeasonPass, UnreadableRecordsStartAfresh) {
    Play(PassSave() +
         "set BattlePassData string {\"xpAmount\":\nset TrackedSeasonalQuests string [4\nset SkarvensPassOnboarded int "
         "1\nlaunch");
    const BattlePassSaveData& save = Pass().GetBattlePassSaveData();
    EXPECT_EQ(save.xpAmount, 0);
    EXPECT_EQ(save.dailyQuestIndexes.size(), 4u);
    EXPECT_EQ(Count(save.freeFlags), BattlePassPanel::Content().RowCount());
    EXPECT_TRUE(TrackedQuestsPanel::Instance()->GetTrackedQuests().empty());
}

// A tracked quest hears its kind's event, or none when the scene has lost its game manager.
TEST_F(SeasonPass, AQuestsEventIsTheGameManagersOrNone) {
    Play(PassSave() + "launch");
    EXPECT_EQ(Pass().GetEventForQuestType(QuestType::CraftWeapons), &TheEvents<LevelEvents>().OnWeaponCrafted);
    EXPECT_EQ(Pass().GetEventForQuestType(QuestType::CollectDiamondInLevel), nullptr);

    GameManager::Instance()->node().Destroy();
    EXPECT_EQ(Pass().GetEventForQuestType(QuestType::CraftWeapons), nullptr);
    EXPECT_EQ(Pass().GetIntEventForQuestType(QuestType::CollectDiamondInLevel), nullptr);
}

}  // namespace
}  // namespace qs
