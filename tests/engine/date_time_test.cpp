/*
 * Checks calendar arithmetic, text round trips and the settable clock against values worked out by
 * hand. Results past either end of the calendar are expected to stop at that end, whereas an
 * impossible date throws when constructed and gives nothing when parsed.
 */
#include "engine/base/date_time.h"

#include "engine/base/clock.h"
#include "support/engine_test.h"

namespace qs {
namespace {

TEST(DateTime, CountsTicksAndDaysLikeTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2026, 3, 10, 12).UnixSeconds(), 1'773'144'000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'773'144'000'001).UnixMilliseconds(), 1'773'144'000'001);
    EXPECT_EQ(DateTime(2026, 3, 10).Weekday(), DayOfWeek::Tuesday);
    // The day is clamped to the length of the target month, so 31 January becomes 29 February in
    // the leap year 2028.
    EXPECT_EQ(DateTime(2028, 1, 31, 8).AddMonths(1), DateTime(2028, 2, 29, 8));
    EXPECT_EQ(DateTime(2026, 1, 15).AddMonths(-1), DateTime(2025, 12, 15));
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).FormatRoundTrip(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime(2026, 1, 1).AddMonths(INT32_MIN), DateTime::Min());
}

TEST(DateTime, ReadsWhatItWritesAndRefusesTheRest) {
    const DateTime time = DateTime(2026, 3, 10, 1, 2, 3) + TimeSpan{4500};
    const TimeSpan zone = TimeSpan::FromHours(-3.5);
    EXPECT_EQ(time.FormatRoundTrip(zone), "2026-03-10T01:02:03.0004500-03:30");
    // The time counts as local to the zone: 01:02:03 at -03:30 is read back as 04:32:03 UTC.
    EXPECT_EQ(DateTime::Parse(time.FormatRoundTrip(zone)), time - zone);
    EXPECT_EQ(DateTime::Parse("2026-03-10 01:02:03"), DateTime(2026, 3, 10, 1, 2, 3));
    EXPECT_EQ(DateTime::ParseExact(time.Format("yyyyMMdd"), "yyyyMMdd"), time.Date());
    for (const char* text :
         {"", "10/03/2026", "2026-02-30", "2026-03-10T24:00:00", "2026-03-10T01:02:03+1", "0000-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

using ClockTest = EngineTest;

TEST_F(ClockTest, ASetClockMovesWithFramesAndKeepsItsZone) {
    RunSeconds(5);
    Clock::Set({2026, 3, 10, 23});
    Clock::SetZone(TimeSpan::FromHours(2));
    RunSeconds(1.5);
    Clock::Advance(TimeSpan::FromMinutes(1));
    // 23:00 plus the zone's two hours crosses midnight, then come 1.5 seconds of frames and one
    // minute. The five seconds run before Set do not count.
    EXPECT_EQ(Clock::LocalNow().Format("yyyy-MM-dd HH:mm:ss"), "2026-03-11 01:01:01");
    EXPECT_EQ(Clock::ToUtc(Clock::LocalNow()), Clock::UtcNow());
}

}  // namespace
}  // namespace qs
