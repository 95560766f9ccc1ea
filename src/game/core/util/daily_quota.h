#pragma once

#include <string>

#include <boost/describe.hpp>

namespace qs {

/// The free claims left on a server day, as a feature stores them.
struct DailyQuota {
    static constexpr int PerDay = 1;

    /// "yyyy-MM-dd" of the server.
    std::string lastResetDate;
    int quota = PerDay;

    /// One claim again on a new day, whatever was left of the last; true when it changed.
    bool ResetIfNewDay(const std::string& today);
};
BOOST_DESCRIBE_STRUCT(DailyQuota, (), (lastResetDate, quota))

/// Which of the free claim, the advert claim and the countdown to the next day shows.
enum class FreeClaimButton { Free, Advert, Countdown };

FreeClaimButton FreeClaimButtonFor(int quota, int remainingAdverts);

}  // namespace qs
