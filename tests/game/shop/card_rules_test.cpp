/*
 * Checks the rules of a timed card on plain values, with the time passed into each call, so no
 * game and no real clock is involved. A card is activated at one moment and then asked at others
 * whether it is over, how long it has left and whether today's reward may be claimed. The cases
 * gather around the edges: the last second, midnight, unreadable dates and a clock set back.
 */
#include <gtest/gtest.h>

#include "game/shop/cards/card_rules.h"

namespace qs {
namespace {

// The parsed value is used unchecked, so pass only well-formed text.
DateTime At(const char* text) { return *DateTime::Parse(text); }

CardOfferState TakenAt(const char* text) {
    CardOfferState card;
    card.Activate(At(text));
    return card;
}

TEST(CardRules, ACardLastsItsDaysToTheInstant) {
    for (const int days : {30, 15}) {
        CardOfferState card = TakenAt("2025-03-01 10:00:00");
        const DateTime end = At("2025-03-01 10:00:00").AddDays(days);
        // At the exact end the card still holds; one second later it is over. The remaining hours
        // then stop at 0 and do not turn negative.
        EXPECT_FALSE(card.ExpireIfDue(days, end));
        EXPECT_TRUE(card.IsActive);
        EXPECT_TRUE(card.ExpireIfDue(days, end.AddSeconds(1)));
        EXPECT_FALSE(card.IsActive);
        EXPECT_EQ(card.RemainingHours(days, end.AddSeconds(1)), 0);
    }
    EXPECT_EQ(CardDays(PreviligeCardType::Energy), 15);
    EXPECT_EQ(CardDays(PreviligeCardType::Pets), 30);
}

TEST(CardRules, AnUnreadableActivationEndsTheCard) {
    CardOfferState card{.IsActive = true, .PurchaseDate = "soon"};
    // A start that cannot be read counts as no time left, so a damaged record cannot give an
    // endless card.
    EXPECT_EQ(card.RemainingHours(30, At("2025-03-01")), 0);
    EXPECT_TRUE(card.ExpireIfDue(30, At("2025-03-01")));
}

TEST(CardRules, TheRemainingTimeReadsInHoursUnderADay) {
    // Below 24 hours the text counts hours, above it days, and neither is cut down: 23.6 becomes
    // 24 Hours, and 47.9 hours, just under two days, becomes 2 Days.
    EXPECT_EQ(RemainingTimeText(23.6), "Remaining <color=yellow>24 Hours!</color>");
    EXPECT_EQ(RemainingTimeText(47.9), "Remaining <color=yellow>2 Days!</color>");
    const CardOfferState card = TakenAt("2025-03-01 10:00:00");
    EXPECT_DOUBLE_EQ(card.RemainingHours(30, At("2025-03-31 09:30:00")), 0.5);
    // The clock set back to before the purchase: still the whole thirty days, not thirty-one.
    EXPECT_DOUBLE_EQ(card.RemainingHours(30, At("2025-02-28 10:00:00")), 30 * 24);
}

TEST(CardRules, OneClaimADayCountsDownToMidnight) {
    CardOfferState card = TakenAt("2025-03-01 10:00:00");
    EXPECT_EQ(card.ClaimCountdown(At("2025-03-01 10:00:00")), "00:00:00");
    EXPECT_TRUE(card.RecordClaim(30, At("2025-03-01 23:59:00")));
    EXPECT_FALSE(card.CanClaimDailyRewards(At("2025-03-01 23:59:59")));
    EXPECT_FALSE(card.RecordClaim(30, At("2025-03-01 23:59:59")));
    // Midnight is what counts, not 24 hours after the claim: 16:54:51 plus 07:05:09 makes a full
    // day. The claim at 23:59 is therefore free again a minute later.
    EXPECT_EQ(card.ClaimCountdown(At("2025-03-01 16:54:51")), "07:05:09");
    EXPECT_EQ(card.ClaimCountdown(At("2025-03-01 23:59:59")), "00:00:01");
    EXPECT_EQ(card.ClaimCountdown(At("2025-03-02 00:00:00")), "00:00:00");
    EXPECT_TRUE(card.RecordClaim(30, At("2025-03-02 00:00:00")));
}

TEST(CardRules, NoClaimIsRecordedForACardThatIsOver) {
    CardOfferState card = TakenAt("2025-03-01 10:00:00");
    // The claim itself notices that the thirty days have passed: it ends the card and leaves the
    // claim date untouched.
    EXPECT_FALSE(card.RecordClaim(30, At("2025-04-01 10:00:00")));
    EXPECT_FALSE(card.IsActive);
    EXPECT_EQ(card.LastClaimDate, "");
    EXPECT_EQ(card.ClaimCountdown(At("2025-04-01 10:00:00")), "--:--:--");
}

TEST(CardRules, TakenAgainOnTheDayOfItsLastClaimItWaitsForTomorrow) {
    CardOfferState card{.LastClaimDate = "2025-04-01 08:00:00"};
    // Activating keeps the last claim date; if it were cleared, buying the card again would give a
    // second reward on the same day.
    card.Activate(At("2025-04-01 12:00:00"));
    EXPECT_FALSE(card.CanClaimDailyRewards(At("2025-04-01 13:00:00")));
    EXPECT_TRUE(card.CanClaimDailyRewards(At("2025-04-02 00:00:00")));
}

TEST(CardRules, AClockSetBackGivesNoSecondClaim) {
    CardOfferState card = TakenAt("2025-03-01 10:00:00");
    EXPECT_TRUE(card.RecordClaim(30, At("2025-03-05 10:00:00")));
    EXPECT_FALSE(card.RecordClaim(30, At("2025-03-04 10:00:00")));
    EXPECT_FALSE(card.CanClaimDailyRewards(At("2025-03-05 11:00:00")));
    // The wait runs to the midnight after the recorded claim: 14 hours to the end of the day shown
    // by the clock, plus the 24 of the claim's own day.
    EXPECT_EQ(card.ClaimCountdown(At("2025-03-04 10:00:00")), "38:00:00");
    EXPECT_TRUE(card.RecordClaim(30, At("2025-03-06 00:00:00")));
}

TEST(CardRules, AnUnreadableClaimLeavesTheDayOpen) {
    const CardOfferState card{.IsActive = true, .PurchaseDate = "2025-03-01 10:00:00", .LastClaimDate = "x"};
    EXPECT_TRUE(card.CanClaimDailyRewards(At("2025-03-02")));
    // Claiming is possible, but there is no readable date to count from, so the countdown shows
    // dashes.
    EXPECT_EQ(card.ClaimCountdown(At("2025-03-02")), "--:--:--");
}

}  // namespace
}  // namespace qs
