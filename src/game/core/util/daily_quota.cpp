#include "game/core/util/daily_quota.h"

#include <utility>

namespace qs {

bool DailyQuota::ResetIfNewDay(const std::string& today) {
    if (std::exchange(lastResetDate, today) == today) return false;
    quota = PerDay;
    return true;
}

FreeClaimButton FreeClaimButtonFor(int quota, int remainingAdverts) {
    if (quota > 0) return FreeClaimButton::Free;
    return remainingAdverts > 0 ? FreeClaimButton::Advert : FreeClaimButton::Countdown;
}

}  // namespace qs
