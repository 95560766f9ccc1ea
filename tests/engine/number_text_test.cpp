/*
 * Checks how numbers are written by pattern and how strictly they are read back, including halves,
 * negative zero and the ends of the integer range.
 */
#include "engine/base/number_text.h"

#include <gtest/gtest.h>

#include <tuple>

namespace qs {
namespace {

TEST(NumberText, FollowsThePatternAndRoundsTiesAwayFromZero) {
    // Rounding works on the shortest decimal text of the float, not on its binary value: 1.005f is
    // stored slightly below 1.005 yet gives 1.01. A negative number that rounds to zero loses its
    // sign.
    const std::tuple<float, const char*, const char*> cases[] = {
        {2.5f, "0", "3"},
        {-2.5f, "0", "-3"},
        {-0.4f, "0", "0"},
        {0, "0.00", "0.00"},
        {1.005f, "0.00", "1.01"},
        {999.999f, "0.00", "1000.00"},
        {0.005f, "0.00", "0.01"},
        {0.0004f, "0.00", "0.00"},
        {2, "0.#", "2"},
        {1.25f, "0.#", "1.3"},
        {1.1f, "0.##", "1.1"},
        {100, "0.##", "100"},
        {7, "00", "07"},
        {1234567, "#,0", "1,234,567"},
        {0.1234f, "0.00%", "12.34%"},
        {1e20f, "0", "100000000000000000000"},
        {INFINITY, "0", "Infinity"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(NumberText(value, pattern), text);
    // The smallest value has no positive counterpart in 64 bits, so simply negating it would
    // overflow.
    EXPECT_EQ(NumberText(std::int64_t{INT64_MIN}, "0.0"), "-9223372036854775808.0");
    EXPECT_EQ(NumberText(0.1f), "0.1");
    EXPECT_EQ(NumberText(-0.f), "0");
}

TEST(NumberText, ParsesOnlyWholeTextsThatFit) {
    // The largest value that fits; one more is refused below instead of wrapping to 0.
    EXPECT_EQ(ParseNumber<std::uint32_t>("4294967295"), 4294967295u);
    for (const char* text : {"", "-1", "4294967296", "12 ", "1.5"})
        EXPECT_FALSE(ParseNumber<std::uint32_t>(text)) << text;
}

}  // namespace
}  // namespace qs
