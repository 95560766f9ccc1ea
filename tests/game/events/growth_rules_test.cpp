/*
 * Checks the rules of growth events as plain calls on hand-made configs and fixed dates, with no
 * game running. A schedule and a moment give an occurrence, whose event id and cycle index form
 * the key under which progress is saved. That progress is kept as text, which the middle tests
 * write, read, prune and migrate; the mission tests then take the same records through claims and
 * rounds. The pack tests stand apart and work on claim counts, keys and amounts. Rows for the
 * schedule tests share one global list, so making a new row spoils the one before it.
 */
#include <gtest/gtest.h>

#include "engine/base/math.h"

#include "game/events/growth/growth_content_save.h"
#include "game/events/growth/growth_mission_rules.h"
#include "game/events/growth/growth_pack_rules.h"
#include "game/events/growth/growth_schedule.h"

namespace qs {
namespace {

// Day 0 of the schedules below, so a start day of 3 falls on 4 January.
const DateTime Anchor(2026, 1, 1);

// The schedule's numbers are start day, days between starts, and duration in days: {3, 7, 2} runs
// on 4 and 5 January, then on 11 and 12 January.
GrowthEventConfig Event(TimedEventSchedule schedule, std::uint32_t id = 7) {
    GrowthEventConfig config;
    config._stableId = id;
    config.Schedule = schedule;
    return config;
}

/// A window holds its event by its place in a list; the schedule's tests keep theirs in this one.
std::vector<GrowthEventConfig> Listed;
std::span<const GrowthEventConfig> ListedEvents() { return Listed; }
// Replaces the whole list with a copy of this event and points at place 0. A row from an earlier
// call would then read the newer event, so finish with one row before listing another.
ConfigRow<GrowthEventConfig> Listing(const GrowthEventConfig& config) {
    Listed = {config};
    return {&ListedEvents, 0};
}

TEST(GrowthSchedule, FindsTheRunningOccurrenceOrTheNext) {
    const ConfigRow<GrowthEventConfig> config = Listing(Event({3, 7, 2}));
    // 11 January is day 10, and (10 - 3) / 7 gives cycle 1, which starts on that same day.
    const auto running = CurrentOrNextWindow(config, Anchor, DateTime(2026, 1, 11, 10));
    ASSERT_TRUE(running && running->active);
    EXPECT_EQ(running->window.CycleIndex, 1);
    EXPECT_EQ(running->window.StartLocal, DateTime(2026, 1, 11));
    EXPECT_EQ(running->window.EndLocal, DateTime(2026, 1, 12, 23, 59, 59));
    // The event id fills the upper 32 bits and the cycle the lower, so two occurrences of one
    // event do not share progress.
    EXPECT_EQ(running->window.InstanceKey(), std::uint64_t{7} << 32 | 1);

    // Between occurrences the answer is the next start, day 3 + 2 * 7 = 17, marked inactive,
    // rather than no window.
    const auto after = CurrentOrNextWindow(config, Anchor, DateTime(2026, 1, 13, 1));
    EXPECT_FALSE(after->active);
    EXPECT_EQ(after->window.CycleIndex, 2);
    EXPECT_EQ(after->window.StartLocal, DateTime(2026, 1, 18));

    const auto before = CurrentOrNextWindow(config, Anchor, DateTime(2026, 1, 2));
    EXPECT_FALSE(before->active);
    EXPECT_EQ(before->window.CycleIndex, 0);
    EXPECT_EQ(before->window.StartLocal, DateTime(2026, 1, 4));

    // The last second already belongs to the next occurrence.
    EXPECT_FALSE(CurrentOrNextWindow(config, Anchor, DateTime(2026, 1, 12, 23, 59, 59))->active);
    EXPECT_EQ(CurrentOrNextWindow({}, Anchor, DateTime(2026, 1, 12)), std::nullopt);
}

TEST(GrowthSchedule, ZeroFrequencyAndDurationCountAsOneDay) {
    const GrowthEventConfig config = Event({0, 0, 0});
    const auto today = CurrentOrNextWindow(Listing(config), Anchor, DateTime(2026, 2, 1, 8));
    ASSERT_TRUE(today->active);
    // Zeros read as a one-day event that starts daily, so the cycle equals the day index: 1
    // February is day 31.
    EXPECT_EQ(today->window.CycleIndex, 31);
    EXPECT_EQ(today->window.EndLocal - today->window.StartLocal, TimeSpan::FromSeconds(86399));

    // The day-only reading keeps its stored duration.
    EXPECT_FALSE(IsEventActiveOn(&config, Anchor, DateTime(2026, 2, 1)));
    const GrowthEventConfig weekly = Event({3, 7, 2});
    EXPECT_TRUE(IsEventActiveOn(&weekly, Anchor, DateTime(2026, 1, 12)));
    // The end is the last second of the day, so 23:00 leaves 3599 seconds and not 3600.
    EXPECT_EQ(RemainingSecondsToEventEnd(&weekly, Anchor, DateTime(2026, 1, 12, 23)), 3599);
    EXPECT_EQ(EventEndDateTime(&weekly, Anchor, DateTime(2026, 1, 2)), DateTime(2026, 1, 5, 23, 59, 59));
}

TEST(GrowthSchedule, TextsOfTheCountdowns) {
    const BrokenDownSeconds parts = BreakDownSeconds(86400 + 3600 + 61);
    EXPECT_EQ(std::tuple(parts.days, parts.hours, parts.minutes, parts.seconds), std::tuple(1, 1, 1, 1));
    EXPECT_EQ(BreakDownSeconds(-5).days + BreakDownSeconds(-5).seconds, 0);
    const std::int64_t span = 2 * 86400 + 5 * 3600 + 3 * 60 + 9;
    // The pack text drops the day part below one day, while the mission text keeps a zero there
    // and puts a space before its unit. The two formats are not interchangeable.
    EXPECT_EQ(PackEndTimeText(span), "End Time: 2day(s) 05:03:09");
    EXPECT_EQ(PackEndTimeText(69), "End Time: 00:01:09");
    EXPECT_EQ(MissionEndTimeText(69), "End Time: 0 day(s) 00:01:09");
    // The first argument is the moment awaited, the second is now; a moment already past gives 0
    // and not a negative span.
    EXPECT_EQ(GetSecondsUntil(DateTime(2026, 1, 1), DateTime(2026, 1, 2)), 0);

    const ConfigRow<GrowthEventConfig> config = Listing(Event({0, 9, 3}));
    const GrowthEventWindow window{config, 0, DateTime(2026, 3, 1), DateTime(2026, 3, 3, 23, 59, 59)};
    EXPECT_EQ(DurationText(window, true), "Event Duration: 03/01 00:00 - 03/03 23:59");
    const GrowthEventWindow onTheMinute{config, 0, DateTime(2026, 3, 1), DateTime(2026, 3, 4)};
    // With the flag set, an end exactly at midnight is shown as the last minute of the day before;
    // without it the stored end is printed as it is. An end at 23:59:59 reads the same way because
    // seconds are not shown.
    EXPECT_EQ(DurationText(onTheMinute, true), "Event Duration: 03/01 00:00 - 03/03 23:59");
    EXPECT_EQ(DurationText(onTheMinute, false), "Event Duration: 03/01 00:00 - 03/04 00:00");
}

TEST(GrowthSchedule, WeekdayFlags) {
    using namespace GrowthWeekdayFlagsUtil;
    EXPECT_EQ(FromSystemDayOfWeek(0), GrowthWeekdayFlags::Sunday);
    EXPECT_EQ(FromSystemDayOfWeek(1), GrowthWeekdayFlags::Monday);
    EXPECT_EQ(FromSystemDayOfWeek(7), GrowthWeekdayFlags::None);
    EXPECT_EQ(FromIndexMonday0(6), GrowthWeekdayFlags::Sunday);
    // The number here counts from Sunday, so 6 is Saturday and 0 below is Sunday. Counted from
    // Monday, as in the line above, 0 would be a weekday.
    EXPECT_TRUE(Contains(GrowthWeekdayFlags::Weekend, 6));
    EXPECT_FALSE(Contains(GrowthWeekdayFlags::Weekdays, 0));
}

TEST(GrowthSeenRegistry, ReadsUntilTheFirstBadEntryAndWritesLowerCase) {
    GrowthSeenRegistry registry(4);
    registry.Parse("1A2B3C4D|5;abc");
    EXPECT_EQ(registry.Count(), 1);
    EXPECT_TRUE(registry.Holds(0x1a2b3c4d, 5));
    registry.Record(0x2a, 0);
    // This id is already held, so its value changes from 5 to -3 in its old place. Entries are
    // written in the order they were first recorded, not sorted by id.
    registry.Record(0x1a2b3c4d, -3);
    EXPECT_EQ(registry.Format(), "1a2b3c4d|-3;0000002a|0");

    // Three bad first entries: a letter that is no hex digit, a number beyond int32, and a missing
    // number. The good entries behind them are not reached, and the count of 0 shows that Parse
    // also drops what the registry held before.
    for (const std::string_view text : {"1A2B3C4G|5;0000002a|0", "0000002a|99999999999;0000002b|1", "0000002a|"}) {
        registry.Parse(text);
        EXPECT_EQ(registry.Count(), 0) << text;
    }
    GrowthSeenRegistry full(1);
    // A full registry ignores further entries; the first one is not pushed out.
    full.Parse("00000001|1;00000002|2");
    EXPECT_EQ(full.Format(), "00000001|1");
}

GrowthContentSaveData Entry(std::uint64_t key, int progress = 0) {
    GrowthContentSaveData entry = GrowthContentText::CreateDefault(key, 3, 0);
    entry.Progress = progress;
    return entry;
}

TEST(GrowthContentText, WritesAndReadsEveryField) {
    // The -4 comes out as 0 in the third field of the text, as a negative baseline is not kept.
    GrowthContentSaveData entry = GrowthContentText::CreateDefault(GrowthInstanceKey(7, 3), 3, -4);
    entry.RoundIndex = 1;
    entry.Progress = 37;
    entry.RoundRewardClaimedMask = entry.RoundCompleteNotifiedMask = 1;
    entry.SetMissionMask(0, 7);
    entry.SetMissionMask(1, 1);
    std::string text;
    GrowthContentText::AppendEntry(text, entry);
    // Key, round, baseline, progress, two round masks, round count, then one mission mask per
    // round, split by commas. Keys and masks take sixteen hex digits, other numbers are decimal.
    // The untouched third round still writes its zero mask, so the list matches the count of 3.
    EXPECT_EQ(text,
              "0000000700000003|1|0|37|0000000000000001|0000000000000001|3|0000000000000007,"
              "0000000000000001,0000000000000000;");
    EXPECT_EQ(GrowthContentText::Find(text, entry.InstanceKey), entry);

    std::string empty;
    GrowthContentText::AppendEntry(empty, GrowthContentText::CreateDefault(1, 0, 0));
    EXPECT_TRUE(empty.ends_with("|0|;"));
    EXPECT_EQ(GrowthContentText::Find(empty, 1)->SavedRoundCount, 0);
}

TEST(GrowthContentText, ReadsLooselyAndStopsAtTheFirstBadEntry) {
    const std::string loose =
        " 000000070000000a|0|0|5|0000000000000000|0000000000000000|1|00000000000000ff;;\n"
        "000000070000000b|0|0|6|0000000000000000|0000000000000000|0|;";
    // The leading space, the doubled semicolon and the line break are skipped. Keys ending in 0a
    // and 0b are cycles 10 and 11.
    EXPECT_EQ(GrowthContentText::Find(loose, GrowthInstanceKey(7, 11))->Progress, 6);
    EXPECT_EQ(GrowthContentText::Find(loose, GrowthInstanceKey(7, 10))->GetMissionMask(0), 0xff);

    // A number beyond int32 makes its entry unreadable, and so all that follows.
    const std::string overflow = "000000070000000a|0|0|99999999999|0000000000000000|0000000000000000|0|;" + loose;
    EXPECT_EQ(GrowthContentText::Find(overflow, GrowthInstanceKey(7, 11)), std::nullopt);

    // Twenty masks read as sixteen, and the rest of the text is lost.
    std::string many = "0000000100000000|0|0|0|0000000000000000|0000000000000000|20|";
    for (int i = 0; i < 20; ++i) many += (i ? "," : "") + std::string(15, '0') + "1";
    many += ";" + std::string(loose);
    EXPECT_EQ(GrowthContentText::Find(many, GrowthInstanceKey(1, 0))->SavedRoundCount, 16);
    EXPECT_EQ(GrowthContentText::Find(many, GrowthInstanceKey(7, 11)), std::nullopt);
}

TEST(GrowthContentText, UpsertKeepsOnlyActiveKeysAndReplacesInPlace) {
    // An empty key list drops nothing here, so both entries stay. The third call rewrites key 1
    // where it stands, ahead of key 2.
    std::string text = GrowthContentText::Upsert("", Entry(1, 10), {});
    text = GrowthContentText::Upsert(text, Entry(2, 20), {});
    text = GrowthContentText::Upsert(text, Entry(1, 11), {});
    EXPECT_LT(text.find("|11|"), text.find("|20|"));

    const std::uint64_t onlyTwo[] = {2};
    // Key 1 is not active, so its old entry is dropped; the entry being written is kept all the
    // same and lands at the end.
    const std::string moved = GrowthContentText::Upsert(text, Entry(1, 12), onlyTwo);
    EXPECT_LT(moved.find("|20|"), moved.find("|12|"));
    EXPECT_EQ(GrowthContentText::Prune(text, onlyTwo), GrowthContentText::Remove(text, 1));
    // Prune takes an empty key list at its word and removes everything, unlike Upsert.
    EXPECT_EQ(GrowthContentText::Prune(text, {}), "");
}

TEST(GrowthContentText, MigratesOnlyItsOwnLegacyEntry) {
    const std::uint64_t key = GrowthInstanceKey(7, 3);
    // The old form holds the state of a single round, and the trailing x is ignored. With three
    // rounds, round 5 becomes the last, index 2. Its claimed flag of 1 then turns into bit 2 of
    // the mask, 1 << 2 = 4, and the mission mask 3 goes to that same round.
    const auto migrated = GrowthContentText::MigrateLegacy("0000000700000003|5|-2|40|0000000000000003|1|0|x", key, 3);
    ASSERT_TRUE(migrated);
    EXPECT_EQ(migrated->RoundIndex, 2);
    EXPECT_EQ(migrated->BaselineAbsolute, 0);
    EXPECT_EQ(migrated->Progress, 40);
    EXPECT_EQ(migrated->RoundRewardClaimedMask, 4u);
    EXPECT_EQ(migrated->RoundCompleteNotifiedMask, 0u);
    EXPECT_EQ(migrated->GetMissionMask(2), 3u);
    // Same event, other cycle: its progress must not pass to cycle 3. The line below has too few
    // fields to be read.
    EXPECT_EQ(GrowthContentText::MigrateLegacy("0000000700000004|0|0|0|0000000000000000|0|0", key, 3), std::nullopt);
    EXPECT_EQ(GrowthContentText::MigrateLegacy("0000000700000003|0|0", key, 3), std::nullopt);
}

/// Two rounds: targets 5 and 10 paying a ticket each, then 30 and 100; rounds pay 10 tickets.
GrowthEventConfig Rounds() {
    GrowthEventConfig config = Event({0, 7, 3});
    const auto mission = [](int target) {
        return GrowthMissionStruct{{CurrencyType::GrowthEventTicket, CurrencyType::Gems}, {1, 5}, target};
    };
    config.roundCompleteStructs = {{{CurrencyType::GrowthEventTicket}, {10}, {mission(5), mission(10)}},
                                   {{CurrencyType::GrowthEventTicket}, {10}, {mission(30), mission(100)}}};
    return config;
}

TEST(GrowthMissions, ClaimsMissionsThenTheRoundAndCarriesTheSurplus) {
    using namespace GrowthMissions;
    const GrowthEventConfig config = Rounds();
    GrowthContentSaveData save = Entry(1, 12);
    EXPECT_TRUE(HasClaimableForInstance(config, save));
    // The first call marks the round and reports it; the second finds the mark, so a round is
    // announced once.
    EXPECT_TRUE(MarkRoundCompleteNotified(config, save));
    EXPECT_FALSE(MarkRoundCompleteNotified(config, save));

    // Reaching both targets is not enough: the round reward waits until both missions have been
    // claimed.
    EXPECT_FALSE(ClaimRoundReward(config, save));
    EXPECT_TRUE(ClaimMission(config, save, 0));
    EXPECT_FALSE(ClaimMission(config, save, 0));
    EXPECT_TRUE(HasClaimableForInstance(config, save));
    EXPECT_TRUE(ClaimMission(config, save, 1));
    EXPECT_FALSE(HasClaimableMission(config, save));
    EXPECT_TRUE(HasClaimableRoundReward(config, save));
    EXPECT_TRUE(HasClaimableForInstance(config, save));

    save.Progress = 130;
    EXPECT_TRUE(ClaimRoundReward(config, save));
    // Once the round is paid nothing is claimable, although 130 would meet the next round's
    // targets; the save has to be advanced first.
    EXPECT_FALSE(HasClaimableForInstance(config, save));
    EXPECT_TRUE(AdvanceToNextRound(config, save));
    EXPECT_EQ(save.RoundIndex, 1);
    // The surplus is what lies beyond the finished round's last target: 130 - 10 = 120, which
    // meets both 30 and 100.
    EXPECT_EQ(save.Progress, 120);
    EXPECT_EQ(RoundHeaderText(config, save), "Current Round:2/2");
    EXPECT_TRUE(IsMissionClaimable(config, save, 0));
    EXPECT_TRUE(ClaimMission(config, save, 0));
    EXPECT_TRUE(ClaimMission(config, save, 1));
    EXPECT_TRUE(ClaimRoundReward(config, save));
    EXPECT_FALSE(AdvanceToNextRound(config, save));
    EXPECT_TRUE(AllRoundsDone(config, save));
    EXPECT_FALSE(ClaimRoundReward(config, save));

    // Two rounds of 10 tickets plus two missions of 1 each, 2 * (10 + 2); the gems do not count.
    EXPECT_EQ(CalculateTotalGrowthEventTickets(config), 24);
}

TEST(GrowthMissions, AZeroTargetAndStoredEntriesOutsideTheConfig) {
    using namespace GrowthMissions;
    GrowthEventConfig config = Rounds();
    config.roundCompleteStructs[0].growthMissionStructs[0].growthMissionTargetAmountCount = 0;
    GrowthContentSaveData save = Entry(1, 0);
    // A target of 0 is met at progress 0 and counts as completed, yet it cannot be claimed.
    EXPECT_EQ(CompletedCount(config, save), 1);
    EXPECT_FALSE(IsMissionClaimable(config, save, 0));

    save.RoundIndex = 9;
    save.SetMissionMask(1, ~std::uint64_t{0});
    save.Progress = -3;
    // The round is held to the last index, the mask to the bits of two missions (3), and the
    // progress to 0. The result is false although all three changed, so it does not report such
    // corrections.
    EXPECT_FALSE(FitToConfig(config, save));
    EXPECT_EQ(save.RoundIndex, 1);
    EXPECT_EQ(save.GetMissionMask(1), 3u);
    EXPECT_EQ(save.Progress, 0);

    // A stored negative round is never taken as claimed, nor can it be claimed.
    GrowthContentSaveData negative = Entry(1, 500);
    negative.RoundIndex = -2;
    // With all bits set, any bit looked up would read as claimed. Shifting by a negative count is
    // undefined in C++, so the index has to be checked before the mask.
    negative.RoundRewardClaimedMask = ~std::uint64_t{0};
    EXPECT_FALSE(IsRoundClaimed(negative));
    EXPECT_FALSE(ClaimRoundReward(config, negative));

    EXPECT_TRUE(FitToConfig(GrowthEventConfig{}, save));
    EXPECT_EQ(save.SavedRoundCount, 0);
}

TEST(GrowthMissions, TheListRowReadsTheRoundAsTheMissionsPanelDoes) {
    using namespace GrowthMissions;
    const GrowthEventConfig config = Rounds();
    EXPECT_EQ(RoundRowText(config, nullptr), "Round 1/2");
    GrowthContentSaveData save = Entry(1, 0);
    save.RoundIndex = 9;  // saved under a longer table
    EXPECT_EQ(RoundRowText(config, &save), "Round 2/2");
    // The index is fitted to the table before the claimed bit is read: -4 becomes the first round,
    // whose bit 0 is set. IsRoundClaimed goes by the stored index and answers no for a negative
    // one.
    save.RoundIndex = -4;
    save.RoundRewardClaimedMask = ~std::uint64_t{0};
    EXPECT_EQ(RoundRowText(config, &save), "Round 1/2 done");
    save.RoundIndex = 1;
    save.RoundRewardClaimedMask = 0b10;
    EXPECT_EQ(RoundRowText(config, &save), "Round 2/2 done");
}

TEST(GrowthMissions, SpendingThatFeedsMissions) {
    using enum GrowthEventMissionType;
    // A gold chest counts as three, a silver one as two, a scroll as one.
    EXPECT_EQ(MissionProgressForSpend(CurrencyType::GoldChest, 4), std::pair(SpendArtifactChest, 12));
    EXPECT_EQ(MissionProgressForSpend(CurrencyType::SilverChest, 2), std::pair(SpendArtifactChest, 4));
    EXPECT_EQ(MissionProgressForSpend(CurrencyType::Scroll, 3), std::pair(SpendHeroScrolls, 3));
    // Three times the largest int would overflow, so the product stops at MaxInt.
    EXPECT_EQ(MissionProgressForSpend(CurrencyType::GoldChest, MaxInt)->second, MaxInt);
    EXPECT_EQ(MissionProgressForSpend(CurrencyType::EpicChestKey, 1), std::nullopt);
}

TEST(GrowthPacks, LimitsCountPerOccurrence) {
    using namespace GrowthPacks;
    GrowthPackData pack{.HasFreeClaim = true};
    Counts counts;
    EXPECT_TRUE(IsFreeClaimAvailable(ButtonType::Reward, pack, counts));
    EXPECT_FALSE(IsFreeClaimAvailable(ButtonType::IAP, pack, counts));
    counts = AfterClaim(pack, counts, PackClaimType::Free);
    EXPECT_FALSE(IsFreeClaimAvailable(ButtonType::Reward, pack, counts));
    EXPECT_TRUE(IsPackExhausted(ButtonType::Reward, pack, counts));
    // A limit of -1 means no limit: the pack does not run out, its claims are not counted, and
    // there is no limit text.
    pack.RewardClaimLimit = -1;
    EXPECT_FALSE(IsPackExhausted(ButtonType::Reward, pack, counts));
    EXPECT_EQ(AfterClaim(pack, counts, PackClaimType::RV).reward, 0);
    EXPECT_EQ(LimitText(ButtonType::Reward, pack, counts), "");
    EXPECT_TRUE(IsPackExhausted(ButtonType::None, pack, counts));

    GrowthPackData three{.FreeClaimLimit = 3, .MaxClaimCount = 5};
    Counts used;
    // The text gives what is left, not what is used. Free claims run down first, and after the
    // third the other limit shows, still untouched at 5/5.
    for (const std::string_view text : {"Limit: 3/3", "Limit: 2/3", "Limit: 1/3", "Limit: 5/5"}) {
        EXPECT_EQ(LimitText(ButtonType::Reward, three, used), text);
        used = AfterClaim(three, used, PackClaimType::Free);
    }
    // Seven used of five shows 0 and not -2; likewise a claim made at the limit leaves the count
    // at 5.
    EXPECT_EQ(LimitText(ButtonType::IAP, three, {0, 7}), "Limit: 0/5");
    EXPECT_EQ(AfterClaim(three, {0, 5}, PackClaimType::IAP).reward, 5);
}

TEST(GrowthPacks, KeysOrderAndAmounts) {
    using namespace GrowthPacks;
    GrowthEventConfig config = Event({}, 7);
    config.EventType = GrowthEventType::TalentToken;
    EXPECT_EQ(ClaimKey(ClaimKeyPrefix(&config, 12), 0, true), "growth_pack_claim_7_2_12_0_free");
    // The unsigned id is written as a signed 32-bit number. Printing it unsigned would make a
    // different key.
    config._stableId = 0x80000000u;
    EXPECT_EQ(ClaimKeyPrefix(&config, 1), "growth_pack_claim_-2147483648_2_1");
    EXPECT_EQ(ClaimKeyPrefix(nullptr, 3), "growth_pack_claim_0_0_3");

    // Entry i is the place of pack i: the unflagged packs 1 and 3 take places 0 and 1, the flagged
    // 0 and 2 follow, and both groups keep their order.
    EXPECT_EQ(DisplayOrder({true, false, true, false}), (std::vector{2, 0, 3, 1}));

    const GrowthPackData pack{.RewardsList = {CurrencyType::Gems, CurrencyType::Coal, CurrencyType::Ruby},
                              .AmountsList = {0.5f, 1.5f, 2.5f}};
    // Halves round to the even number, so 0.5 becomes 0 while 1.5 and 2.5 both become 2. A reward
    // that rounds to 0 is left out, which removes the gems.
    EXPECT_EQ(Rewards(pack),
              (std::vector<std::pair<CurrencyType, int>>{{CurrencyType::Coal, 2}, {CurrencyType::Ruby, 2}}));

    GrowthPackConfig named{.Packs = {{.HasFreeClaim = true}, {}, {}}};
    named.AutoNamePacks();
    EXPECT_EQ(named.Packs[2].PackName, "Growth Pack II");
    EXPECT_EQ(ToRoman(7), "7");
}

}  // namespace
}  // namespace qs
