#pragma once

#include <string>

#include <boost/describe.hpp>

#include "engine/base/date_time.h"
#include "game/core/cards/previlige_card_type.h"

namespace qs {

/// The saved state of one card of one rarity. Its dates are server times written as `CardTimeFormat`.
struct CardOfferState {
    bool IsActive = false;
    /// The last activation; empty before the first.
    std::string PurchaseDate;
    /// The last daily claim; empty before the first.
    std::string LastClaimDate;

    /// Starts the card's days afresh. The claims stay as they were.
    void Activate(DateTime now);
    /// Ends a card whose days are over, or whose activation cannot be read, and tells whether it did. The card is
    /// still active at the very instant its days end.
    bool ExpireIfDue(int days, DateTime now);
    /// Hours left, fractional, at most the card's days; 0 for a card that is not active.
    double RemainingHours(int days, DateTime now) const;
    /// One claim a server day while active, on a day later than the last claim's. An unreadable last claim leaves the
    /// day's claim open.
    bool CanClaimDailyRewards(DateTime now) const;
    /// Records today's claim and tells whether it did: not for a card that has just expired, nor twice in a day.
    bool RecordClaim(int days, DateTime now);
    /// Hours, minutes and seconds to the next claim day: "--:--:--" for a card that is not active or a claim that
    /// cannot be read, "00:00:00" when a claim is due.
    std::string ClaimCountdown(DateTime now) const;
};
BOOST_DESCRIBE_STRUCT(CardOfferState, (), (IsActive, PurchaseDate, LastClaimDate))

inline constexpr const char* CardTimeFormat = "yyyy-MM-dd HH:mm:ss";

/// How long a card of that kind lasts once taken.
int CardDays(PreviligeCardType type);

/// "Remaining 3 Days!" and so on, with the number in yellow.
std::string RemainingTimeText(double hours);

}  // namespace qs
