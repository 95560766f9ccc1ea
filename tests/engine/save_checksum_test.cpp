#include <gtest/gtest.h>

#include <type_traits>

#include "engine/storage/save_checksum.h"

namespace qs::save {
namespace {

// The numbers that saves already hold: a change to any of them makes every stored value fail.
TEST(SaveChecksumTest, ValuesAndTheRevisionKeepTheChecksumsThatSavesHold) {
    EXPECT_EQ(ValueChecksum("Pickaxes", 119), 2416185615) << "a bare number is a value";
    EXPECT_EQ(ValueChecksum("Speed", 1.5f), 1856140330);
    EXPECT_EQ(ValueChecksum("Mine", std::string("{}")), 2626263904);
    EXPECT_EQ(RevisionChecksum(7), 96289954);
    EXPECT_EQ(RevisionChecksum(-1), 1260277198);
    static_assert(!std::is_invocable_v<decltype(ValueChecksum), std::string_view, std::int64_t>,
                  "a revision is no value");
}

}  // namespace
}  // namespace qs::save
