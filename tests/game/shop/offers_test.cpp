#include <gtest/gtest.h>

#include "game/shop/offers/offer_rules.h"

namespace qs {
namespace {

TEST(OfferRules, TheDailyGemsGoFromFreeToVideosToACountdown) {
    EXPECT_EQ(FreeGemOfferFor(1, 0), FreeGemOffer::Free);
    EXPECT_EQ(FreeGemOfferFor(0, 2), FreeGemOffer::Video);
    EXPECT_EQ(FreeGemOfferFor(0, 0), FreeGemOffer::Countdown);
    EXPECT_EQ(FreeGemOfferFor(-1, 0), FreeGemOffer::Countdown);
}

TEST(OfferRules, ANewServerDayGivesTheFreeClaimBackOnce) {
    FreeGemQuotaData quota{"2026-03-09", 0};
    EXPECT_TRUE(quota.ResetIfNewDay("2026-03-10"));
    EXPECT_EQ(quota.quota, 1);
    quota.quota = 0;
    EXPECT_FALSE(quota.ResetIfNewDay("2026-03-10"));
    EXPECT_EQ(quota.quota, 0);
}

TEST(OfferRules, EachPackTakesItsOwnAmountAndSource) {
    const GemOfferSettings gems{.mediumPackGemReward = 300};
    EXPECT_EQ(GemsOf(gems, PackSize::Medium), 300);
    EXPECT_EQ(GemPackSource(PackSize::Medium), "medium_gem_pack");
    EXPECT_EQ(EnergyOf({}, PackSize::Large), 125);
    EXPECT_EQ(EnergyPackSource(PackSize::Large), "large_energy_pack_purchase");
}

}  // namespace
}  // namespace qs
