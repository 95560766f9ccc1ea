/*
 * Checks the rules behind the gem and energy offers as plain functions, with no engine running.
 */
#include <gtest/gtest.h>

#include "game/shop/offers/offer_rules.h"

namespace qs {
namespace {

TEST(OfferRules, ANewServerDayGivesTheFreeClaimBackOnce) {
    // The claim of the day before is spent, and the new day sets it back to 1. Spent again, it
    // stays at 0 for the rest of that day.
    FreeGemQuotaData quota{"2026-03-09", 0};
    EXPECT_TRUE(quota.ResetIfNewDay("2026-03-10"));
    EXPECT_EQ(quota.quota, 1);
    quota.quota = 0;
    EXPECT_FALSE(quota.ResetIfNewDay("2026-03-10"));
    EXPECT_EQ(quota.quota, 0);
}

TEST(OfferRules, EachPackTakesItsOwnAmountAndSource) {
    // The medium reward alone is given, so reading another pack's field would not yield 300.
    const GemOfferSettings gems{.mediumPackGemReward = 300};
    EXPECT_EQ(GemsOf(gems, PackSize::Medium), 300);
    EXPECT_EQ(GemPackSource(PackSize::Medium), "medium_gem_pack");
    EXPECT_EQ(EnergyOf({}, PackSize::Large), 125);
    EXPECT_EQ(EnergyPackSource(PackSize::Large), "large_energy_pack_purchase");
}

}  // namespace
}  // namespace qs
