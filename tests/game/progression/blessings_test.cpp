/*
 * Checks the blessings, temporary boosts to damage, troops and income that are activated by
 * advert, for gems or free with a card. The rule tests pass a small table and a save record to
 * plain functions; the others start the game and use the panel or the manager. Experience decides
 * a blessing's level, the count of today's activations decides its price, and the level number at
 * activation decides when it ends. Stored records are written while no game runs, so that the next
 * launch reads them.
 */
#include "engine/base/json_record.h"
#include "game/core/cards/previlige_card_type.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "progression_fixture.h"

namespace qs {
namespace {

const BlessingData Sample{.activationCosts = {0, 50, 75}, .levelTresholds = {0, 3, 8}};

TEST(BlessingRules, LevelsFollowTheThresholds) {
    // The level is the index of the last threshold reached: 7 is still below 8 and gives 1.
    // Experience below the first threshold gives -1, and experience past the last one stays at 2.
    for (const auto [experience, level] : {std::pair{-1, -1}, {0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {99, 2}}) {
        EXPECT_EQ(Sample.LevelOf(experience), level) << experience;
    }
}

// An activation at level 10 covers levels 10 to 14 and is over at 15. The table has three costs,
// so the third activation uses up the day.
TEST(BlessingRules, ADayRunsFromTheAdvertThroughRisingPricesToItsLimit) {
    const BlessingCardPerks cards{.blessingCardDiscountPercent = 20, .skarvensCardDiscountPercent = 10};
    BlessingSaveData save;
    EXPECT_EQ(OfferFor(Sample, save, 10), BlessingOffer::Advert);
    Activate(Sample, save, 10, 1);
    EXPECT_EQ(OfferFor(Sample, save, 14), BlessingOffer::Active);
    EXPECT_EQ(OfferFor(Sample, save, 15), BlessingOffer::Gems);
    // The two discounts are added, not applied in turn: 50 less 30 percent is 35, where 20 and
    // then 10 percent would give 36.
    EXPECT_EQ(GemPrice(Sample, save, cards), 35);
    Activate(Sample, save, 15, 1);
    // Half of 75 is 37.5, which is rounded up to 38.
    EXPECT_EQ(GemPrice(Sample, save, {.blessingCardDiscountPercent = 50}), 38);
    Activate(Sample, save, 20, 1);
    EXPECT_EQ(OfferFor(Sample, save, 25), BlessingOffer::DailyMax);
}

class Blessings : public ProgressionFixture {
protected:
    Blessings() { Play("set CurrentChapterIndex int 5\nset PrestigeOnboardingCompleted int 1\nset GemsCount int 100"); }

    /// A record that lacks all but the damage blessing.
    void SetDamageBlessing(int experience, int activationsToday) {
        // The stored day is the one on which the test clock starts; on another day the count would
        // lapse at launch.
        const BlessingsSaveData record{{{.blessingProgression = experience, .dailyActivatedCount = activationsToday}},
                                       "2026-03-10"};
        game.Set("BlessingsSaveData", ToJsonText(record));
    }
    static BlessingManager& Manager() { return *BlessingManager::Instance(); }
};

TEST_F(Blessings, AllThreeReachTheRunUntilTheyRunOut) {
    Play("launch");
    // Reads the managers afresh on each call, which matters because every launch builds them anew.
    const auto strength = [] {
        return std::tuple(WeaponStack::Instance()->blessingDamageMultiplier,
                          Count(TroopManager::Instance()->activeUnits), CurrencyManager::Instance()->BaseIncome);
    };
    const auto plain = strength();
    for (const BlessingData& data : AllBlessings()) Manager().ActivateBlessing(data);
    const auto blessed = strength();
    EXPECT_GT(std::get<0>(blessed), std::get<0>(plain));
    EXPECT_EQ(std::get<1>(blessed), std::get<1>(plain) + AllBlessings()[1].ValueAt(0));
    EXPECT_GT(std::get<2>(blessed), std::get<2>(plain));

    // The blessings still hold at level 7 and have run out at level 8, where all three values must
    // be back to the plain ones.
    Play("wait 0.1\nkill\nset LevelNo int 7\nlaunch");
    EXPECT_EQ(strength(), blessed);
    Play("kill\nset LevelNo int 8\nlaunch");
    EXPECT_EQ(strength(), plain);
}

TEST_F(Blessings, TheLastLevelIsReachedAndStillActivates) {
    Play("launch");
    const int top = AllBlessings()[0].levelTresholds.back();
    Play("kill");
    // One point short of the top, so the first activation reaches the last level. Level 8 then
    // ends that activation, and the second one must go through without raising the experience
    // above the top.
    SetDamageBlessing(top - 1, 1);
    Play("launch\ntap @Blessing\nwait 0.5\ntap @AddDamage/Activate\nwait 1\nexpect MAXED\nkill\nset LevelNo int 8");
    Play("launch\ntap @Blessing\nwait 0.5\ntap @AddDamage/Activate\nwait 1\nexpect MAXED\nexpect 5 Levels");
    EXPECT_EQ(Manager().GetBlessingSaveData(BlessingType::AddDamage).blessingProgression, top);
    EXPECT_EQ(ReportedJson("blessing_activated").find("events"), std::string::npos);
}

TEST_F(Blessings, TheDailyLimitHoldsUntilAScenesStartOnAnotherDay) {
    SetDamageBlessing(0, 99);
    // The day changes while the panel is open, yet the limit stays. The count is reset when a
    // scene starts, as the next launch shows.
    Play("launch\ntap @Blessing\nwait 0.5\nclock 86400\nwait 2\nexpect Daily Max\nkill");
    Play("launch\ntap @Blessing\nwait 0.5\nexpect-no Daily Max");
}

TEST_F(Blessings, ABoughtCardGivesAFreeActivationAndMoreExperience) {
    SetDamageBlessing(0, 1);
    Play("launch\ntap @Blessing\nwait 0.5\nexpect-no FREE");
    TheEvents<CurrencyEvents>().OnPriviligeCardPurchased.Invoke(PreviligeCardType::Blessing,
                                                                PreviligeCardRarity::Basic);
    // One activation is already used, so without the card this one would cost gems; the balance of
    // 100 must stay untouched.
    Play("expect FREE\ntap @AddDamage/Activate\nexpect-key GemsCount 100");
    EXPECT_EQ(Manager().GetBlessingSaveData(BlessingType::AddDamage).blessingProgression,
              1 + Config().basicBlessingCardData.blessingXPFillRateIncrement);
}

TEST_F(Blessings, TheTableIsSoundAndAnUnreadableRecordCountsAsNone) {
    Play("set BlessingsSaveData string {broken\nlaunch");
    // An assertion, because the loop below indexes three entries.
    ASSERT_EQ(Count(AllBlessings()), 3);
    for (int i = 0; i < 3; ++i) {
        const BlessingData& data = AllBlessings()[i];
        // The position in the table must equal the enum value, so that a type and its row agree.
        EXPECT_EQ(static_cast<int>(data.blessingType), i);
        EXPECT_GE(Count(data.activationCosts), 2);
        EXPECT_TRUE(std::ranges::is_sorted(data.levelTresholds));
        EXPECT_EQ(Manager().GetBlessingLevel(data), 0);
    }
}

}  // namespace
}  // namespace qs
