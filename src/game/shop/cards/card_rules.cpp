/*
 * Works out when a card expires, how long it has left and when its daily gift can be claimed, from
 * saved date texts and the time the caller passes in. Nothing here reads a clock, and expiry
 * happens only when ExpireIfDue runs, directly or through RecordClaim.
 */
#include "game/shop/cards/card_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/core/util/texts.h"

namespace qs {
namespace {

// Empty and unreadable texts both come back as no value, so callers handle them alike.
std::optional<DateTime> ReadTime(const std::string& text) {
    return text.empty() ? std::nullopt : DateTime::Parse(text);
}

}  // namespace

void CardOfferState::Activate(DateTime now) {
    IsActive = true;
    PurchaseDate = now.Format(CardTimeFormat);
}

bool CardOfferState::ExpireIfDue(int days, DateTime now) {
    if (!IsActive) return false;
    const auto purchased = ReadTime(PurchaseDate);
    // A 15-day card taken on 1 March at 10:00 still counts at 10:00 on 16 March and ends a second
    // later.
    if (purchased && now <= purchased->AddDays(days)) return false;
    IsActive = false;
    return true;
}

double CardOfferState::RemainingHours(int days, DateTime now) const {
    const auto purchased = ReadTime(PurchaseDate);
    if (!IsActive || !purchased) return 0;
    // Never more than its whole span, though the clock be set back to before its purchase.
    const TimeSpan left = purchased->AddDays(days) - now;
    return std::clamp(left.TotalHours(), 0.0, days * 24.0);
}

bool CardOfferState::CanClaimDailyRewards(DateTime now) const {
    if (!IsActive) return false;
    const auto claimed = ReadTime(LastClaimDate);
    // Calendar days are compared, not 24 hours: a claim at 23:59 allows the next one at 00:00.
    return !claimed || now.Date() > claimed->Date();
}

bool CardOfferState::RecordClaim(int days, DateTime now) {
    // Expiry comes first, so a card that is overdue but still marked active cannot yield one more
    // claim.
    ExpireIfDue(days, now);
    if (!CanClaimDailyRewards(now)) return false;
    LastClaimDate = now.Format(CardTimeFormat);
    return true;
}

std::string CardOfferState::ClaimCountdown(DateTime now) const {
    if (!IsActive) return "--:--:--";
    if (LastClaimDate.empty()) return "00:00:00";
    const auto claimed = ReadTime(LastClaimDate);
    if (!claimed) return "--:--:--";
    const TimeSpan left = claimed->Date().AddDays(1) - now;
    if (left.ticks <= 0) return "00:00:00";
    // A claim on a later day, made before the clock was set back, waits for more than one day.
    return Extentions::ClockText(static_cast<std::int64_t>(left.TotalSeconds()));
}

int CardDays(PreviligeCardType type) {
    using enum PreviligeCardType;
    return type == Blessing || type == Energy || type == Mine ? 15 : 30;
}

std::string RemainingTimeText(double hours) {
    // The number is rounded, not cut: 40 hours are 1.67 days and read as 2 Days.
    if (hours < 24) return fmt::format("Remaining <color=yellow>{:.0f} Hours!</color>", hours);
    return fmt::format("Remaining <color=yellow>{:.0f} Days!</color>", hours / 24);
}

}  // namespace qs
