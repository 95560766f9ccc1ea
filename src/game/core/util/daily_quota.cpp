/*
 * Refills the free claim only when the stored date moves on, and offers an advert only once no
 * free claim is left.
 */
#include "game/core/util/daily_quota.h"

#include "game/core/time/server_day.h"

namespace qs {

bool DailyQuota::ResetIfNewDay(const std::string& today) {
    if (!MoveOnToLaterDay(lastResetDate, today)) return false;
    quota = PerDay;
    return true;
}

FreeClaimButton FreeClaimButtonFor(int quota, int remainingAdverts) {
    if (quota > 0) return FreeClaimButton::Free;
    return remainingAdverts > 0 ? FreeClaimButton::Advert : FreeClaimButton::Countdown;
}

}  // namespace qs
