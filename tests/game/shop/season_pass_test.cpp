#include <fmt/format.h>

#include <map>
#include <optional>

#include "engine/storage/record.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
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

    struct Shown {
        /// The part of it in view.
        Rect rect;
        /// Of its whole rectangle.
        float share = 0;
        std::string count;
        /// Where it comes to rest after its slide in, at its own size.
        std::optional<Rect> resting;
    };

    /// The banner as it shows; none while it is out of view.
    static std::optional<Shown> Banner() {
        const auto manager = QuestNotificationManager::Instance();
        if (!manager || !manager->View()) return std::nullopt;
        const QuestNotificationView& view = *manager->View();
        const Node& card = *view.notificationLabelRect;
        const Rect whole = Screen::RectOf(card);
        const Rect shown = Intersect(whole, Screen::Bounds());
        if (!card.IsActive() || IsEmpty(shown)) return std::nullopt;
        Shown banner{shown, shown.Size().x * shown.Size().y / (whole.Size().x * whole.Size().y),
                     view.questProgressBar->label->GetText()};
        if (std::abs(card.AnchoredPosition().x - QuestNotificationManager::slideDistanceX) < 0.5f) {
            const Vec2 half = whole.Size() / (2.f * Vec2(card.Scale()));
            banner.resting = Rect{whole.Center() - half, whole.Center() + half};
        }
        return banner;
    }

    /// How opaque the groups above a node leave it.
    static float GroupAlpha(const Node& node) {
        float alpha = 1;
        for (const Node* at = &node; at; at = at->Parent()) {
            const auto* group = at->Get<CanvasGroup>();
            if (group && group->IsEnabled()) alpha *= group->alpha;
            if (group && group->ignoreParentGroups) break;
        }
        return alpha;
    }

    /// The labels of the tabs and buttons in view.
    static std::vector<VisibleText> Labels() {
        std::vector<VisibleText> labels = VisibleTexts();
        std::erase_if(labels, [](const VisibleText& text) { return !text.node->GetInParent<Selectable>(); });
        return labels;
    }

    /// Shows the banner of today's first quest where the game stands, and says what labels of `labels` it rested on,
    /// on how many frames.
    std::map<std::string, int> RestsOn(const std::vector<VisibleText>& labels) {
        const QuestData& quest = *BattlePassPanel::Instance()->QuestAt({QuestFrequency::Daily, 0});
        QuestNotificationManager::Instance()->QueueQuestNotification(quest, 1);
        std::map<std::string, int> covered;
        int resting = 0;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            game.Step();
            const auto banner = Banner();
            if (!banner || !banner->resting) continue;
            ++resting;
            for (const VisibleText& label : labels) {
                if (!IsEmpty(Intersect(label.rect, *banner->resting))) ++covered[label.text];
            }
        }
        EXPECT_GT(resting, 60);
        return covered;
    }
};

// The level's quest completes as the level ends, a second before the finish panel opens. Its banner never lies on the
// panel's heading once that reads, nor on the top bar's level: it rises between the two where the screen is tall
// enough, and else slides away as the panel comes. It shows once, and its bar fills from where the quest stood.
TEST_P(SeasonPassBanner, ALevelsQuestBannerLeavesTheFinishPanelsHeadingAndTheLevelInView) {
    Play(PassSave() + "launch\ntap Tap to start");
    int shownFrames = 0, afterwards = 0;
    std::string firstCount;
    float lastShare = 0;
    const auto watch = [&](int frames, int& shown) {
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
            const auto banner = Banner();
            EXPECT_TRUE(banner || lastShare < 0.25f) << "it vanished in one frame, at " << frame;
            lastShare = banner ? banner->share : 0;
            if (!banner) continue;
            ++shown;
            if (firstCount.empty()) firstCount = banner->count;
            for (const VisibleText& text : VisibleTexts()) {
                if (text.text != "Level 64" && (text.text != "Level Completed!" || GroupAlpha(*text.node) < 0.9f)) {
                    continue;
                }
                EXPECT_TRUE(IsEmpty(Intersect(text.rect, banner->rect))) << text.text << ", frame " << frame;
            }
        }
    };
    // The level, and the finish panel's first seconds.
    watch(60 * 60, shownFrames);
    ASSERT_TRUE(Sight::Shows("Level Completed!"));
    Play("tap No Thanks\nuntil-scene");
    watch(200, afterwards);
    EXPECT_GT(shownFrames, 60);
    EXPECT_EQ(afterwards, 0);
    EXPECT_EQ(firstCount, "2/3");
}

// At rest, the banner of a quest done leaves in view every label of a tab or a button: on the pre-run screen its side
// buttons, and in the shop its tabs.
TEST_P(SeasonPassBanner, ABannerAtRestLeavesTheLabelsOfTabsAndButtonsInView) {
    Play(PassSave() + "launch\nwait 1");
    EXPECT_THAT(RestsOn(Labels()), testing::IsEmpty()) << "on the pre-run screen";
    Play("tap @ShopTab\nwait 1.5");
    EXPECT_THAT(RestsOn(Labels()), testing::IsEmpty()) << "in the shop";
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
