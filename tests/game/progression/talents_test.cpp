/*
 * Follows talents from their pure rules to the screens that research them. The Talents fixture
 * stores a record and the keys that open the feature; a test may replace the record, launches, and
 * then acts through taps or TalentManager. Time matters throughout: researches end at a stored
 * moment, so tests place that moment around the launch, shorten the rest with Hasten or move the
 * clock.
 */
#include "engine/ui/screen.h"
#include "game/core/cards/previlige_card_type.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/progression/talents/talent_confirmation_layout.h"
#include "game/progression/talents/talent_manager.h"
#include "game/progression/talents/talent_prequisite_label.h"
#include "game/progression/talents/talent_research_confirmation_panel.h"
#include "game/run/troops/troop_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "progression_fixture.h"

namespace qs {
namespace {

TEST(TalentRules, EveryMinuteBegunCountsTowardsTheFinishPrice) {
    EXPECT_EQ(FinishGemCost(59, 6), 6);
    // Sixty seconds already count as a second minute begun, so the price is 2 * 6.
    EXPECT_EQ(FinishGemCost(60, 6), 12);
    // A completion time long past leaves 0 seconds, not a negative number, and 0 still costs one
    // minute.
    EXPECT_EQ(FinishGemCost(TalentSaveData{.researchCompleteTime = 100}.RemainingSeconds(5000), 6), 6);
}

TEST(TalentRules, TheEditorGrowsSideTalentsAndHalvesRequirements) {
    std::vector<TalentData> talents = {{.talentId = 1, .slot = TalentSlot::Left, .upgradeCosts = {{30, 6, 300}}},
                                       {.talentId = 2, .upgradeCosts = {{1, 1, 1}}, .prerequisites = {{1, 0}}}};
    TalentGridEditor::SetTalentCostsAndPrequisites(talents);
    // The side talent's single cost has grown into several levels. The last costs five times the
    // coal and ruby, and sixteen times the 300 seconds.
    EXPECT_EQ(ToJsonText(talents[0].upgradeCosts.back()), R"({"coal":150,"ruby":30,"researchTime":4800})");
    EXPECT_EQ(talents[1].LevelCount(), 1);
    // The editor replaces the authored 0 with a requirement derived from the grown talent 1.
    EXPECT_EQ(talents[1].prerequisites[0].requiredLevel, 3);
}

class Talents : public ProgressionFixture {
protected:
    Talents() {
        Play(
            "set CurrentChapterIndex int 9\nset PrestigeOnboardingCompleted int 1\nset GemsCount int 1000\n"
            "set OnboardingCompleteData string {\"list\":[{\"featureType\":5,\"isCompleted\":true}]}");
        // Talent 0 at level 3 is enough to open talent 1, which most tests research.
        SetRecord({.talents = {{.talentId = 0, .level = 3}}});
    }

    // Replaces the whole stored record, so talents left out of it lose their levels. Call it
    // before the launch that should read it.
    void SetRecord(const TalentsSaveData& record) { game.Set(TalentManager::TalentsSaveKey, ToJsonText(record)); }
    /// Talents 1 and 2 in the two queues, with so many seconds left at the launch.
    void SetBothQueuesBusy(int secondsLeft) {
        // A negative secondsLeft puts the end before the launch, so the researches are already due
        // when the game starts.
        const std::int64_t end = game.Options().now.UnixSeconds() + secondsLeft;
        // Entries hold the id, level, completion time and researching flag; the trailing 1 and 2
        // are the talents occupying the queues.
        SetRecord({{{0, 3}, {1, 0, end, true}, {2, 1, end, true}}, 1, 2});
    }
    void OpenPage() { Play("wait 0.5\ntap @GearTab\nwait 0.5\ntap @TalentsSubTab\nwait 0.5"); }

    static TalentManager& Manager() { return *TalentManager::Instance(); }
    // The id must exist, since the pointer is dereferenced unchecked. The tree test looks for null
    // before passing a prerequisite's id.
    static const TalentData& Talent(int id) { return *TalentManager::GetTalentData(id); }
    static int Level(int id) { return Manager().Record().LevelOf(id); }
};

TEST_F(Talents, TheTreeIsSoundAndItsStartNeedsNoMine) {
    Play("launch");
    const auto& all = TalentManager::AllTalents();
    EXPECT_TRUE(all.front().prerequisites.empty());
    // The first level costs neither coal nor ruby, so a player without the mine can start it.
    EXPECT_EQ(all.front().CostAt(0).coal + all.front().CostAt(0).ruby, 0);
    EXPECT_GE(all.front().CostAt(0).researchTime, 60);
    EXPECT_TRUE(Manager().CanResearchTalent(Talent(1)));

    std::set<std::pair<int, TalentSlot>> places;
    for (const TalentData& talent : all) {
        SCOPED_TRACE(talent.talentName);
        // Comparing addresses also finds duplicate ids: a lookup returns one row, so the other row
        // with that id fails.
        EXPECT_EQ(&Talent(talent.talentId), &talent);
        EXPECT_TRUE(places.emplace(talent.row, talent.slot).second);
        EXPECT_GT(talent.LevelCount(), 0);
        EXPECT_LE(Count(talent.prerequisites), TalentData::MaxPrerequisites);
        // These change nothing in a run.
        for (const auto idle : {TalentType::Damage, TalentType::AttackSpeed, TalentType::Range})
            EXPECT_NE(talent.talentType, idle);
        for (const auto [id, level] : talent.prerequisites) {
            ASSERT_NE(TalentManager::GetTalentData(id), nullptr);
            // Prerequisites stand in lower rows only, which rules out cycles, and the level asked
            // for must be one the talent can reach.
            EXPECT_LT(Talent(id).row, talent.row);
            EXPECT_LE(level, Talent(id).LevelCount());
        }
    }
}

TEST_F(Talents, AResearchIsPaidOnceAndActsAsSoonAsItCompletes) {
    SetRecord({.talents = {{0, 3}, {1, 4}}});
    Play("launch");
    const TalentUpgradeCosts cost = Talent(1).CostAt(4);
    OpenPage();
    // With no coal or ruby the start leads to the mine popup, and the research must not begin.
    Play("tap @Talent1\nwait 0.5\ntap @StartResearch\nwait 0.5\nexpect dug up in the mine\ntap @GoToMinePopup/Close");
    EXPECT_FALSE(Manager().GetTalentSaveData(Talent(1)).isResearching);

    // One coal too many and the exact ruby show that the cost is taken once: 1 and 0 remain.
    CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::Coal, cost.coal + 1);
    CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::Ruby, cost.ruby);
    Play(
        "wait 0.3\ntap @StartResearch\nwait 0.5\nexpect-key CoalCount 1\nexpect-key RubyCount 0\ntap @Queue1\nwait "
        "0.5");
    const int remaining = Manager().GetRemainingSeconds(Talent(1));
    // Leaves 30 seconds, a single minute begun, so finishing costs 6 of the 1000 gems.
    Manager().Hasten(Talent(1), remaining - 30);
    Play("tap @FinishResearch\nwait 0.5\nexpect Level 5\nexpect-key GemsCount 994\ntap Continue\nwait 0.5");
    // Level 5 times the value per level, taken as a percentage, gives the factor 0.05.
    EXPECT_FLOAT_EQ(TroopManager::Instance()->talentShooterProperties.critChance, 0.05f * Talent(1).valuePerLevel);
    Play("tap @Talent1\nwait 0.5\nexpect-no Research");
}

TEST_F(Talents, TwoResearchesCompletedWhileAwayAreShownInTurn) {
    SetBothQueuesBusy(-10);
    // The second queue works only with the mine card; without it talent 2 would stay unfinished.
    Play(R"(set Card_Mine_Basic_Data string {"IsActive":true,"PurchaseDate":"2026-03-10 00:00:00"})");
    Play("launch");
    OpenPage();
    Play(
        "expect Level 1\ntap Continue\nwait 0.5\nexpect Level 2\ntap Continue\nwait 0.5\nexpect-no Research Complete!");
    // Results already acknowledged must not come back after another launch.
    Play("tap @BattleTab\nkill\nlaunch");
    OpenPage();
    Play("expect-no Research Complete!");
}

TEST_F(Talents, AResearchStrandedInTheLockedQueueWaitsForTheCard) {
    SetBothQueuesBusy(-5000);
    Play("launch");
    OpenPage();
    // Continue dismisses talent 1's result. Talent 2 has no time left but sits in the locked
    // queue, so neither button may complete it, charge gems or show an advert.
    Play(
        "tap Continue\nwait 0.5\ntap @Talent2\nwait 0.5\nexpect 0m 0s\ntap @FinishResearch\ntap "
        "@SkipResearchTime\nwait 0.5");
    Play("expect-no Placeholder Ad\nexpect-key GemsCount 1000");
    EXPECT_EQ(Level(2), 1);

    // The card opens the queue, and the overdue research then completes without another tap.
    TheEvents<CurrencyEvents>().OnPriviligeCardPurchased.Invoke(PreviligeCardType::Mine, PreviligeCardRarity::Basic);
    Play("wait 1.5\nexpect Research Complete!");
    EXPECT_EQ(Level(2), 2);
}

TEST_F(Talents, AnAdvertsSkipCompletesOnlyWhatHasNoMoreLeft) {
    SetRecord({{{0, 3}, {1, 3, game.Options().now.UnixSeconds() + 2000, true}}, 1});
    Play("launch");
    constexpr int Skip = TalentResearchConfirmationPanel::SkipSeconds;
    // Leaves one second more than a single skip covers, so the first skip stops at 1 and the
    // second, larger than the rest, completes the level.
    Manager().Hasten(Talent(1), Manager().GetRemainingSeconds(Talent(1)) - Skip - 1);
    Manager().Hasten(Talent(1), Skip);
    EXPECT_EQ(Manager().GetRemainingSeconds(Talent(1)), 1);
    Manager().Hasten(Talent(1), Skip);
    EXPECT_EQ(Level(1), 4);
}

TEST_F(Talents, PrerequisitesOfAResearchStandAboveItsButtons) {
    // Talent 5 needs talents 3 and 4, which have not been started.
    SetRecord({{{0, 3}, {5, 0, game.Options().now.UnixSeconds() + 3600, true}}, 5});
    Play("launch");
    auto& panel = Manager().ConfirmationPanel();
    panel.OpenPanel(Talent(5));
    Play("wait 0.5");
    const TalentConfirmationView& view = panel.View();
    for (const auto& label : view.prequisiteLabels) {
        ASSERT_TRUE(label->node().IsActive());
        for (const auto& button : {view.rewardedSkipButton, view.finishResearchButton}) {
            EXPECT_TRUE(IsEmpty(Intersect(Screen::RectOf(label->node()), Screen::RectOf(button->node()))));
        }
    }
    EXPECT_TRUE(Encloses(Screen::RectOf(*view.popup.window), Screen::RectOf(view.prequisiteLabels[0]->node())));
}

TEST_F(Talents, TheyRaiseTheIncomeInANormalLevelOnly) {
    Play("launch");
    const int withTalents = CurrencyManager::Instance()->BaseIncome;
    SwitchToRace();
    // The mode changed after the launch had applied the effects, so they have to be worked out
    // again.
    Manager().ApplyTalentEffects();
    EXPECT_EQ(CurrencyManager::Instance()->talentIncomeMultiplier, 1);
    EXPECT_LT(CurrencyManager::Instance()->BaseIncome, withTalents);
}

TEST_F(Talents, TheyShowNoBadgeBeforeTheirEra) {
    // An unreadable record counts as an empty one: talent 0 can be researched, yet this early era
    // must show no badge.
    Play("set TalentsSaveData string [oops\nset CurrentChapterIndex int 2\nlaunch");
    EXPECT_TRUE(Manager().CanResearchTalent(Talent(0)));
    EXPECT_FALSE(Manager().AreAnyActionsAvailable());
}

TEST_F(Talents, WithoutAnUnlockRowTheyStayLocked) {
    game.Launch();
    // The row is removed after the launch, once the configuration is loaded. No row means locked,
    // not open from the start.
    std::erase_if(Config().featureUnlockDatas, [](const auto& row) { return row.featureType == FeatureType::Talents; });
    TalentManager::Instance()->OpenPanel();
    Play("wait 0.5\nexpect Talents\nexpect-no Pick a talent");
    EXPECT_FALSE(TalentManager::Instance()->AreAnyActionsAvailable());
}

TEST_F(Talents, TheTutorialGoesOnWhenTheResearchCompletesByItself) {
    Play("unset TalentsSaveData\nlaunch\nuntil Knowledge outlasts\nwait 2\ntap 0.5 0.5");
    OpenPage();
    // Nothing taps FinishResearch: the clock jump of 3600 seconds completes the research, and the
    // tutorial must still release its input lock.
    Play(
        "tap @Talent0\nwait 0.8\ntap @StartResearch\nwait 0.6\nclock 3600\nwait 3\ntap Continue\nwait 0.6\ntap "
        "@BattleTab\nwait 0.6");
    EXPECT_FALSE(HandIndicatorManager::Instance()->isRaycastLocked);
    EXPECT_EQ(Manager().ConfirmationPanel().finishGemCostPerMinute, Config().talentGemCostPerMinute);
}

}  // namespace
}  // namespace qs
