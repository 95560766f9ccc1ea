#pragma once

#include <string>

#include <boost/describe.hpp>

#include "game/core/config/config_records.h"
#include "game/core/util/daily_quota.h"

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
struct FreePickaxeQuota : DailyQuota {
    static constexpr const char* Key = "FreePickaxeQuotaData";
    static constexpr int Pickaxes = 10;
};
BOOST_DESCRIBE_STRUCT(FreePickaxeQuota, (DailyQuota), ())

}  // namespace qs
