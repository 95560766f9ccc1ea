#pragma once

#include <string>

#include <boost/describe.hpp>

#include "game/core/config/config_records.h"

namespace qs {

enum class PickaxeOfferType { SmallPack, MediumPack, LargePack };

struct PickaxePack {
    int gemCost = 0;
    int pickaxes = 0;
    /// Names the pack in the currency log and in analytics.
    const char* source = "";
    const char* size = "";
};

PickaxePack PackOf(const MineOfferSettings& settings, PickaxeOfferType type);

/// The free pickaxe claim of one server day.
struct FreePickaxeQuota {
    static constexpr const char* Key = "FreePickaxeQuotaData";
    static constexpr int PerDay = 1;
    static constexpr int Pickaxes = 10;

    /// "yyyy-MM-dd" of the server.
    std::string lastResetDate;
    int quota = PerDay;

    /// One claim again on a new day, whatever was left of the last; true when it changed.
    bool ResetIfNewDay(const std::string& today);
};
BOOST_DESCRIBE_STRUCT(FreePickaxeQuota, (), (lastResetDate, quota))

/// Which of the free claim, the advert claim and the countdown to the next day shows.
enum class FreeClaimButton { Free, Advert, Countdown };

FreeClaimButton FreeClaimButtonFor(int quota, int remainingAdverts);

}  // namespace qs
