/*
 * Checks the gacha rules without a screen: what a grand prize grants, when an event's window is
 * open, what the draw record keeps and how a batch of draws is paid. Small builders make the
 * configs in code, so the numbers expected here do not depend on the authored data. The schedule
 * tests pass the current time in. Tests that draw take the engine fixture for its random source,
 * and most of them prepare a GachaDrawBook first, because its counts decide the stock and the
 * bonuses.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/base/enum_names.h"
#include "engine/base/json_record.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "game/events/gacha/gacha_draw_rules.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_grand_prize_grants.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using namespace GachaSchedule;
using enum GachaWeekdayFlags;

// The Monday of the week that holds 1 January 2026, from which week indices count.
const DateTime WeekZero(2025, 12, 29);

// Joins the flags into one mask; the order in which the days are given does not matter.
GachaWeekdayFlags Days(std::initializer_list<GachaWeekdayFlags> days) {
    int mask = 0;
    for (const GachaWeekdayFlags day : days) mask |= static_cast<int>(day);
    return static_cast<GachaWeekdayFlags>(mask);
}

// The window's minutes keep their defaults, with which it opens at midnight of the first day and
// closes at midnight after the last.
GachaEventConfig Event(GachaWeekdayFlags days, int start = 0, int repeat = 1, std::uint32_t id = 7) {
    GachaEventConfig config;
    config._stableId = id;
    config.ActiveWeekdays = days;
    config.StartWeekIndex = start;
    config.RepeatEveryWeeks = repeat;
    return config;
}

/// A window holds its event by its place in a list; the schedule's tests keep theirs in this one.
std::vector<GachaEventConfig> Listed;
std::span<const GachaEventConfig> ListedEvents() { return Listed; }
// Each call replaces the list, so a row from an earlier call then refers to the newer config. Use
// one listing at a time.
ConfigRow<GachaEventConfig> Listing(const GachaEventConfig& config) {
    Listed = {config};
    return {&ListedEvents, 0};
}

/// Monday of week `week`, plus days and hours.
DateTime InWeek(int week, int day, int hour = 12) { return WeekZero.AddDays(7 * week + day).AddHours(hour); }

// A gear prize is one piece whatever it says; a prize of a currency that names no reward item grants nothing.
TEST(GachaGrandPrizes, EveryKindOfPrizeGrantsWhatItNames) {
    using Type = GachaGrandPrizeItemType;
    // Every source field is filled, with different numbers, so reading the wrong one shows. The
    // reward item names chest keys, yet the Energy and Gem kinds must still pay their own
    // currency.
    GachaGrandPrize prize{.MountData = 3,
                          .MountCardAmount = 1,
                          .PetData = 4,
                          .PetCardAmount = 2,
                          .GearData = 5,
                          .GearRarity = Rarity::Epic,
                          .RewardItem = CurrencyType::EpicChestKey,
                          .RewardAmount = 6};
    const std::map<Type, GrantedItem> expected{
        {Type::MountCard, {.kind = GrantKind::MountCard, .id = 3, .amount = 1}},
        {Type::PetCard, {.kind = GrantKind::PetCard, .id = 4, .amount = 2}},
        {Type::Gear, GrantedItem::Gear(5, Rarity::Epic, 1)},
        {Type::Energy, GrantedItem::Of(CurrencyType::Energy, 6)},
        {Type::Gem, GrantedItem::Of(CurrencyType::Gems, 6)},
        {Type::EpicChestKey, GrantedItem::Of(CurrencyType::EpicChestKey, 6)},
    };
    // Runs over the enum itself, so a new kind without an expected grant fails here instead of
    // going unnoticed.
    for (const Type type : EnumValues<Type>()) {
        prize.gachaGrandPrizeItemType = type;
        ASSERT_TRUE(expected.contains(type)) << EnumName(type);
        EXPECT_EQ(GrantedItemOf(prize), expected.at(type)) << EnumName(type);
        // Without a reward item the mount, pet and gear prizes still grant, as they do not use it;
        // the three currency kinds give nothing.
        GachaGrandPrize unnamed = prize;
        unnamed.RewardItem.reset();
        EXPECT_EQ(GrantedItemOf(unnamed).has_value(), expected.at(type).kind != GrantKind::Currency) << EnumName(type);
    }
}

TEST(GachaSchedule, WeeksCountFromTheMondayBeforeTheAnchor) {
    // 1 January 2026 is a Thursday. With true the anchor moves back to that week's Monday, with
    // false it keeps its date and drops the time of day.
    EXPECT_EQ(GetAnchorWeekStartLocal(DateTime(2026, 1, 1, 15), true), WeekZero);
    EXPECT_EQ(GetAnchorWeekStartLocal(DateTime(2026, 1, 1, 15), false), DateTime(2026, 1, 1));
    EXPECT_EQ(GetWeekIndexLocal(DateTime(2025, 12, 29), WeekZero), 0);
    // One minute before the anchor still gives week 0, while seven full days before it give -1. An
    // index of 0 therefore does not prove that the anchor has been reached.
    EXPECT_EQ(GetWeekIndexLocal(DateTime(2025, 12, 28, 23, 59), WeekZero), 0);
    EXPECT_EQ(GetWeekIndexLocal(DateTime(2025, 12, 22), WeekZero), -1);
    EXPECT_EQ(GetWeekIndexLocal(DateTime(2026, 3, 10, 12), WeekZero), 10);
    EXPECT_EQ(GetDayNameFromIndexMonday0(6), "Sunday");
    EXPECT_EQ(GetDayNameFromIndexMonday0(7), "Invalid");
}

TEST(GachaSchedule, WeekdaysMustFormOneRun) {
    struct Case {
        GachaWeekdayFlags mask;
        int start, end;
    };
    // Days count from Monday as 0. An end below the start means that the run wraps over Sunday:
    // Friday to Monday is 4 to 0.
    for (const Case& c : {Case{All, 0, 6},
                          {Monday, 0, 0},
                          {Days({Friday, Saturday, Sunday, Monday}), 4, 0},
                          {Days({Saturday, Sunday, Monday}), 5, 0},
                          {Weekdays, 0, 4}}) {
        const auto run = TryGetConsecutiveWeekdayRange(c.mask);
        ASSERT_TRUE(run) << static_cast<int>(c.mask);
        EXPECT_EQ(std::pair(run->startDay, run->endDay), std::pair(c.start, c.end)) << static_cast<int>(c.mask);
    }
    // An empty mask or one with a gap has no range, and then no window is found either, now or
    // later.
    for (const GachaWeekdayFlags mask : {None, Days({Monday, Wednesday}), Days({Monday, Tuesday, Thursday})}) {
        EXPECT_FALSE(TryGetConsecutiveWeekdayRange(mask)) << static_cast<int>(mask);
        const GachaEventConfig config = Event(mask);
        EXPECT_FALSE(TryGetCurrentOrNextWindowStatic(Listing(config), InWeek(3, 0), WeekZero));
    }
}

TEST(GachaSchedule, CurrentOrNextWindow) {
    struct Case {
        const char* what;
        GachaEventConfig config;
        DateTime now;
        bool active;
        DateTime start, end;
        int week;
    };
    // 2880 minutes from Sunday's midnight end the window on Tuesday at 0:00. On the Monday asked
    // about below, last week's window is still not reported; the answer is the coming Sunday.
    GachaEventConfig sundayLate = Event(Sunday);
    sundayLate.WindowEndMinuteLocal = 2880;
    // The first case asks one second before the window closes. For every other weekend, start 1
    // and repeat 2 give weeks 1, 3, 5 and so on, so a question in week 2 is answered with the
    // Saturday of week 3.
    const Case cases[] = {
        {"all week", Event(All), InWeek(4, 6, 23).AddSeconds(3599), true, InWeek(4, 0, 0), InWeek(5, 0, 0), 4},
        {"wrapping run on its Monday", Event(Days({Friday, Saturday, Sunday, Monday})), InWeek(5, 0), true,
         InWeek(4, 4, 0), InWeek(5, 1, 0), 4},
        {"Monday only, on Wednesday", Event(Monday), InWeek(3, 2), false, InWeek(4, 0, 0), InWeek(4, 1, 0), 4},
        {"every other weekend", Event(Weekend, 1, 2), InWeek(2, 0), false, InWeek(3, 5, 0), InWeek(4, 0, 0), 3},
        {"before the first week", Event(Weekend, 6), InWeek(2, 0), false, InWeek(6, 5, 0), InWeek(7, 0, 0), 6},
        {"repeat 0 counts as 1", Event(Monday, 0, 0), InWeek(3, 2), false, InWeek(4, 0, 0), InWeek(4, 1, 0), 4},
        // Only a wrapping run looks into last week.
        {"Sunday running into Tuesday", sundayLate, InWeek(5, 0), false, InWeek(5, 6, 0), InWeek(6, 1, 0), 5},
    };
    for (const Case& c : cases) {
        const auto found = TryGetCurrentOrNextWindowStatic(Listing(c.config), c.now, WeekZero);
        ASSERT_TRUE(found) << c.what;
        EXPECT_EQ(found->active, c.active) << c.what;
        EXPECT_EQ(found->window.StartLocal, c.start) << c.what;
        EXPECT_EQ(found->window.EndLocal, c.end) << c.what;
        // The week is the one in which the window starts: the wrapping run asked about on Monday
        // of week 5 still belongs to week 4, so its record does not change halfway through.
        EXPECT_EQ(found->window.WeekIndex, c.week) << c.what;
    }
    GachaEventConfig empty = Event(Monday);
    // A window that starts and ends at the same minute has no length and counts as no window.
    empty.WindowStartMinuteLocal = empty.WindowEndMinuteLocal = 600;
    EXPECT_FALSE(TryGetCurrentOrNextWindowStatic(Listing(empty), InWeek(3, 0), WeekZero));
    const GachaEventConfig wrapping = Event(Days({Saturday, Sunday, Monday}));
    // Monday (0) belongs to the run from Saturday to Monday, Wednesday (2) does not.
    EXPECT_TRUE(IsActiveOnWeekday(&wrapping, 0, 0));
    EXPECT_FALSE(IsActiveOnWeekday(&wrapping, 0, 2));
}

TEST(GachaSchedule, WindowKeysHoldTheIdAndTheWeek) {
    const GachaEventConfig config = Event(All, 0, 1, 0xFFFFFFFF);
    EXPECT_EQ(SignedStableId(&config), -1);
    EXPECT_EQ(SignedStableId(nullptr), 0);
    // The id fills the upper 32 bits and the week the lower 32.
    EXPECT_EQ((GachaEventWindow{Listing(config), 3}.InstanceKey()), 0xFFFFFFFF00000003ull);
    // A negative week must stay in the lower half; if its sign were extended, it would overwrite
    // the id.
    EXPECT_EQ(GachaInstanceKey(7, -1), 0x00000007FFFFFFFFull);
}

using GachaEventManagerTest = EngineTest;

TEST_F(GachaEventManagerTest, ListsTheFirstOpenEventsAndTheEarliestNextOne) {
    // 300 events that are open all week fill the list of active ones up to its cap, and two more
    // open at the same moment on Saturday.
    std::vector<GachaEventConfig> configs(300, Event(All));
    configs.push_back(Event(Saturday, 0, 1, 8));
    configs.push_back(Event(Saturday, 0, 1, 9));
    Node root("root");
    GachaEventManager& manager = root.Add<GachaEventManager>();
    // The manager refers to these configs in place, as the address check below shows, so the
    // vector must outlive its use and must not be resized meanwhile.
    manager.configs = configs;
    manager.RefreshAt(InWeek(2, 1));
    EXPECT_EQ(manager.ActiveEventCount(), GachaEventManager::MaxConfigCountHardCap);
    EXPECT_EQ(manager.GetActiveWindow(0).Config.Get(), &configs[0]);
    // An index outside the active list gives a window without a config.
    EXPECT_FALSE(manager.GetActiveWindow(-1).Config);
    GachaEventWindow next;
    ASSERT_TRUE(manager.TryGetNearestUpcomingWindow(next));
    // Both Saturday events start together, and the one listed first wins.
    EXPECT_EQ(next.Config->StableId(), 8u);
    // From Tuesday noon to Saturday 0:00 is three and a half days.
    EXPECT_EQ(manager.GetSecondsUntilNearestUpcomingStart(InWeek(2, 1)), 3 * 86400 + 12 * 3600);
    GachaEventWindow window;
    EXPECT_TRUE(manager.TryGetActiveWindowForConfig({&GachaEventManager::Events, 299}, InWeek(2, 1), window));
    EXPECT_FALSE(manager.TryGetActiveWindowForConfig({&GachaEventManager::Events, 300}, InWeek(2, 1), window));
    EXPECT_EQ(window.WeekIndex, 2);
}

// The draw record

GachaEventConfig Table() {
    // The prize weights 1, 3 and 6 give chances of 10, 30 and 60 percent. Just the Gems prize has
    // a positive limit, 5 units of 100 gems each. The ultimate prize pays 2 keys every 50 draws.
    GachaEventConfig config = Event(All, 0, 1, 7);
    config.PrizeEntries = {{CurrencyType::Gems, 5, 100, false, 1, 0.1f},
                           {CurrencyType::GachaCoin, 0, 10, false, 3, 0.3f},
                           {CurrencyType::Energy, -1, 5, false, 6, 0.6f}};
    // The first milestone needs 10 draws; the second needs none and can be claimed at once.
    config.RedeemEntries = {{CurrencyType::GachaCoin, 10, 20}, {CurrencyType::Gems, 0, 5}};
    config.UltimatePrize = GachaUltimatePrize{CurrencyType::EpicChestKey, 50, 0, 2};
    return config;
}

TEST(GachaDrawBook, KeepsEachWeekApartAndNeverBelowZero) {
    const GachaEventConfig config = Table();
    GachaDrawBook book;
    EXPECT_EQ(book.GetDrawCount(&config, 3), 0);
    book.AddDrawCount(&config, 3, 1);
    book.SetPrizeUsedCount(&config, 0, 3, 1);
    book.SetPrizeWeekCount(&config, 0, 3, 5);
    // The record holds just what was written: one prize entry and no redeem entries.
    EXPECT_EQ(ToJsonText(book.Data()),
              R"({"version":1,"events":[{"stableId":7,"weekIndex":3,"drawCount":1,)"
              R"("prizeEntries":[{"index":0,"usedCount":1,"weekCount":5}],"redeemEntries":[]}]})");
    EXPECT_EQ(book.GetDrawCount(&config, 4), 0);
    // The used count stops at the prize's limit, so 9 becomes 5. The second prize has limit 0,
    // which means no limit, and keeps its 9.
    book.SetPrizeUsedCount(&config, 0, 3, 9);
    EXPECT_EQ(book.GetPrizeUsedCount(&config, 0, 3), 5);
    book.SetPrizeUsedCount(&config, 1, 3, 9);
    EXPECT_EQ(book.GetPrizeUsedCount(&config, 1, 3), 9);
    // Seven left of a stock of five would mean -2 used, which is stored as 0. For a prize without
    // a limit, setting what remains changes nothing.
    book.SetPrizeRemaining(&config, 0, 3, 7);
    EXPECT_EQ(book.GetPrizeUsedCount(&config, 0, 3), 0);
    book.SetPrizeRemaining(&config, 1, 3, 2);
    EXPECT_EQ(book.GetPrizeUsedCount(&config, 1, 3), 9);
    // The table has three prizes, so index 5 is ignored and reads back as 0.
    book.SetPrizeUsedCount(&config, 5, 3, 1);
    EXPECT_EQ(book.GetPrizeUsedCount(&config, 5, 3), 0);
    book.AddDrawCount(&config, 3, -10);
    EXPECT_EQ(book.GetDrawCount(&config, 3), 0);
    // The sum stops at the largest int instead of overflowing into a negative count.
    book.AddDrawCount(&config, 3, MaxInt);
    book.AddDrawCount(&config, 3, MaxInt);
    EXPECT_EQ(book.GetDrawCount(&config, 3), MaxInt);
    book.SetRedeemClaimed(&config, 1, 3, true);
    EXPECT_TRUE(book.IsRedeemClaimed(&config, 1, 3));
    EXPECT_FALSE(book.IsRedeemClaimed(&config, 1, 4));
    book.ClearEventData(&config, 3, false);
    EXPECT_FALSE(book.IsRedeemClaimed(&config, 1, 3));
}

TEST(GachaDrawBook, OneDrawCountForAllWeeksWhenAsked) {
    const GachaEventConfig config = Table();
    GachaDrawBook book;
    // Draws of weeks 3 and 4 now add up to 8, readable from any week. Prize counts stay with their
    // week, so the unit used in week 4 does not show in week 3.
    book.resetDrawCountPerWeek = false;
    book.AddDrawCount(&config, 3, 4);
    book.AddDrawCount(&config, 4, 4);
    book.SetPrizeUsedCount(&config, 0, 4, 1);
    EXPECT_EQ(book.GetDrawCount(&config, 9), 8);
    EXPECT_EQ(book.GetPrizeUsedCount(&config, 0, 3), 0);
    EXPECT_EQ(book.Data().events.front().weekIndex, GachaDrawBook::GlobalWeekIndex);
}

TEST(GachaDrawBook, TheLaterOfTwoEntriesForAWeekIsUsedAndBothAreKept) {
    const GachaEventConfig config = Table();
    GachaDrawBook book;
    // Reads and writes both go to the second entry, 8 and then 9. The first keeps its 3:
    // duplicates are neither merged nor removed.
    book.Load(ParseJson<GachaPanelSaveData>(
        R"({"version":1,"events":[{"stableId":7,"weekIndex":2,"drawCount":3},{"stableId":7,"weekIndex":2,"drawCount":8}]})"));
    EXPECT_EQ(book.GetDrawCount(&config, 2), 8);
    book.AddDrawCount(&config, 2, 1);
    EXPECT_EQ(book.Data().events.size(), 2u);
    EXPECT_EQ(book.Data().events[0].drawCount, 3);
    EXPECT_EQ(book.Data().events[1].drawCount, 9);
}

// Draws

/// The random source lives in the engine's context.
using GachaDrawTest = EngineTest;

TEST(GachaDraws, PeriodOfTheUltimatePrize) {
    GachaEventConfig config = Table();
    EXPECT_EQ(GachaDraws::GetDrawsNeedCount(&config), 50);
    // The second number counts when the first is 0. With both at 0 there is no period, and the
    // text must then show 0 without dividing by it.
    config.UltimatePrize = GachaUltimatePrize{CurrencyType::Gems, 0, 30, 1};
    EXPECT_EQ(GachaDraws::GetDrawsNeedCount(&config), 30);
    config.UltimatePrize = GachaUltimatePrize{CurrencyType::Gems, 0, 0, 1};
    EXPECT_EQ(GachaDraws::GetDrawsNeedCount(&config), 0);
    EXPECT_EQ(GachaDraws::UltimateText(&config, 7), "<color=yellow>0</color> draws needed");
    EXPECT_EQ(GachaDraws::GetDrawsNeedCount(nullptr), 0);
}

TEST_F(GachaDrawTest, CrossingAHundredPaysTheFirstLimitedPrizeWithStock) {
    const GachaEventConfig config = Table();
    GachaDrawBook book;
    // Going from 95 to 105 passes 100, which is due for the limited prize and is also a multiple
    // of the ultimate prize's 50, so one batch earns both bonuses. From 105 the next are at 200
    // and 150, hence 95 and 45 more draws.
    book.SetDrawCount(&config, 1, 95);
    const GachaDrawBatch batch = GachaDraws::Draw(config, &book, 1, 10);
    EXPECT_EQ(batch.draws.size(), 10u);
    ASSERT_EQ(batch.bonuses.size(), 2u);
    EXPECT_EQ(batch.bonuses[0].PrizeIndex, 0);
    EXPECT_EQ(batch.bonuses[1].PrizeIndex, DrawResult::UltimatePrizeIndex);
    EXPECT_EQ(batch.bonuses[1].Amount, 2);
    EXPECT_EQ(batch.limitedCycleReached, 100);
    EXPECT_EQ(batch.guaranteeReached, 100);
    EXPECT_EQ(book.GetDrawCount(&config, 1), 105);
    EXPECT_EQ(GachaDraws::LimitedText(105),
              "Draw <color=yellow>95</color> more time(s) to win "
              "<color=yellow>Limited Reward</color>");
    EXPECT_EQ(GachaDraws::UltimateText(&config, 105), "<color=yellow>45</color> draws needed");
    // Everything of the batch is in the book before anything is shown.
    int wins = 0;
    // The limited bonus alone makes this at least 1, whatever the random draws were.
    for (int i = 0; i < Count(config.PrizeEntries); ++i) wins += book.GetPrizeUsedCount(&config, i, 1);
    EXPECT_GE(wins, 1);
}

TEST_F(GachaDrawTest, APrizeWithoutStockIsNeverDrawnAndABonusWithoutStockIsSkipped) {
    GachaEventConfig config = Table();
    config.PrizeEntries[2].Limit = 0;
    GachaDrawBook book;
    // Uses up all 5 units of the first prize before the batch, the only prize that could be the
    // limited bonus.
    book.SetPrizeUsedCount(&config, 0, 0, 5);
    // From 99, a hundred draws end at 199: the count passes 100 but does not reach 200. The
    // ultimate prize is still paid, and its negative index keeps it out of the last check.
    book.SetDrawCount(&config, 0, 99);
    Random::Seed(3);
    const GachaDrawBatch batch = GachaDraws::Draw(config, &book, 0, 100);
    for (const DrawResult& result : batch.draws) EXPECT_NE(result.PrizeIndex, 0);
    EXPECT_EQ(batch.limitedCycleReached, 100);
    EXPECT_TRUE(std::ranges::none_of(batch.bonuses, [](const DrawResult& r) { return r.PrizeIndex >= 0; }));
}

TEST_F(GachaDrawTest, OneUnitLeftMayBeWonTwiceInABatchAndTheCountStopsAtTheLimit) {
    GachaEventConfig config = Table();
    for (GachaPrizeEntry& entry : config.PrizeEntries) entry.Chance = 0;
    config.PrizeEntries.resize(1);
    GachaDrawBook book;
    // Leaves one unit of five. Stock is not checked again between the draws of a batch, so all ten
    // win: 10 times 100 gems are recorded for the week, while the used count stops at 5.
    book.SetPrizeUsedCount(&config, 0, 0, 4);
    const GachaDrawBatch batch = GachaDraws::Draw(config, &book, 0, 10);
    EXPECT_EQ(batch.draws.size(), 10u);
    EXPECT_EQ(book.GetPrizeUsedCount(&config, 0, 0), 5);
    EXPECT_EQ(book.GetPrizeWeekCount(&config, 0, 0), 1000);
    // With nothing left in stock the batch comes back empty, yet the attempt is counted and the
    // total goes from 10 to 11.
    const GachaDrawBatch after = GachaDraws::Draw(config, &book, 0, 1);
    EXPECT_TRUE(after.draws.empty());
    EXPECT_EQ(book.GetDrawCount(&config, 0), 11);
}

TEST_F(GachaDrawTest, WeightsDecideAndZeroWeightsDrawEvenly) {
    GachaEventConfig config = Table();
    Random::Seed(11);
    std::vector<int> wins(3);
    // Without a book no stock is tracked, so the limited prize stays in play for all 3000 rolls.
    // The tolerances are several times the normal scatter of such a sample.
    for (int i = 0; i < 3000; ++i) ++wins[GachaDraws::RollPrizeIndexWithLimits(config, nullptr, 0)];
    EXPECT_NEAR(wins[2] / 3000.0, 0.6, 0.05);
    EXPECT_NEAR(wins[0] / 3000.0, 0.1, 0.03);
    for (GachaPrizeEntry& entry : config.PrizeEntries) entry.Chance = 0;
    std::ranges::fill(wins, 0);
    for (int i = 0; i < 3000; ++i) ++wins[GachaDraws::RollPrizeIndexWithLimits(config, nullptr, 0)];
    for (const int count : wins) EXPECT_NEAR(count / 3000.0, 1 / 3.0, 0.05);
}

TEST(GachaDraws, MilestonesAndTexts) {
    const GachaEventConfig config = Table();
    GachaDrawBook book;
    book.SetDrawCount(&config, 0, 12);
    using enum GachaDraws::RedeemState;
    // The entry comes first, then the week. Entry 0 needs 10 draws: week 0 has 12, week 1 has
    // none. Entry 1 needs 0, so it is open in week 1 too.
    EXPECT_EQ(GachaDraws::StateOf(config, book, 0, 0), Claimable);
    EXPECT_EQ(GachaDraws::StateOf(config, book, 1, 1), Claimable);
    EXPECT_EQ(GachaDraws::StateOf(config, book, 0, 1), Locked);
    // The count shown stops at the target, so 12 draws appear as 10/10.
    EXPECT_EQ(GachaDraws::RedeemText(config.RedeemEntries[0], Claimable, 12),
              "<color=green>10</color><color=#FFC159>/10</color>");
    EXPECT_EQ(GachaDraws::RedeemText(config.RedeemEntries[0], Locked, 3),
              "<color=red>3</color><color=#FFC159>/10</color>");
    // A claimed milestone stays claimed although its draws would still make it claimable.
    book.SetRedeemClaimed(&config, 0, 0, true);
    EXPECT_EQ(GachaDraws::StateOf(config, book, 0, 0), Claimed);
    // Whole days are split off first, and the rest is shown as two-digit hours, minutes and
    // seconds.
    EXPECT_EQ(GachaDraws::EndTimeText(2 * 86400 + 5 * 3600 + 3 * 60 + 9), "2 day(s) 05:03:09");
    EXPECT_EQ(GachaDraws::PercentText(0.125f), "12.50%");
}

}  // namespace
}  // namespace qs
