#include <fmt/format.h>

#include <optional>

#include "engine/storage/record.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_manager.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/pass_layout.h"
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

class SeasonPassBanner : public GameTest, public testing::WithParamInterface<int> {
protected:
    SeasonPassBanner() : GameTest(DriverOptions{.size = {720, GetParam()}}) {}

    /// The banner's rectangle on the screen, and its bar's count; none while it is out of view.
    static std::optional<std::pair<Rect, std::string>> Banner() {
        const auto manager = QuestNotificationManager::Instance();
        if (!manager || !manager->View()) return std::nullopt;
        const QuestNotificationView& view = *manager->View();
        const Rect shown = Intersect(Screen::RectOf(*view.notificationLabelRect), Screen::Bounds());
        if (IsEmpty(shown)) return std::nullopt;
        return std::pair(shown, view.questProgressBar->label->GetText());
    }
};

// The level's quest completes as the level ends. Its banner never lies on the finish panel's heading or the top bar's
// level: it rises between the two where the screen is tall enough, and else waits for the next pre-run screen. Its
// bar fills from where the quest stood.
TEST_P(SeasonPassBanner, ALevelsQuestBannerLeavesTheFinishPanelsHeadingAndTheLevelInView) {
    Play(PassSave() + "launch\ntap Tap to start");
    int onFinish = 0, afterwards = 0;
    std::string firstCount;
    bool finished = false;
    const auto watch = [&](int frames, int& shownFrames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
            const std::vector<VisibleText> texts = VisibleTexts();
            finished =
                finished || std::ranges::any_of(texts, [](const auto& t) { return t.text == "Level Completed!"; });
            const auto banner = Banner();
            if (!banner) continue;
            shownFrames += finished;
            if (firstCount.empty()) firstCount = banner->second;
            for (const VisibleText& text : texts) {
                if (text.text != "Level Completed!" && text.text != "Level 64") continue;
                EXPECT_TRUE(IsEmpty(Intersect(text.rect, banner->first))) << text.text << ", frame " << frame;
            }
        }
    };
    // The level, and the finish panel's first seconds.
    watch(60 * 60, onFinish);
    ASSERT_TRUE(finished);
    Play("tap No Thanks\nuntil-scene");
    watch(200, afterwards);
    EXPECT_GT(GetParam() == 1600 ? onFinish : afterwards, 30);
    EXPECT_EQ(firstCount, "2/3");
}

INSTANTIATE_TEST_SUITE_P(Screens, SeasonPassBanner, testing::Values(1280, 1600));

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
