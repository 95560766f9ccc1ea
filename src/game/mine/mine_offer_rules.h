#pragma once

#include <string>

#include <boost/describe.hpp>

#include "game/core/util/daily_quota.h"

namespace qs {

/// The prices and contents of the mine's shop.
struct MineOfferSettings {
    int smallPackGemCost = 150;
    int mediumPackGemCost = 600;
    int largePackGemCost = 2500;
    int smallPackPickaxeReward = 40;
    int mediumPackPickaxeReward = 240;
    int largePackPickaxeReward = 500;
    int superMineBundlePickaxeCount = 1000;
    int superMineBundleDrillCount = 10;
    int superMineBundleDynamiteCount = 10;
};
BOOST_DESCRIBE_STRUCT(MineOfferSettings, (),
                      (smallPackGemCost, mediumPackGemCost, largePackGemCost, smallPackPickaxeReward,
                       mediumPackPickaxeReward, largePackPickaxeReward, superMineBundlePickaxeCount,
                       superMineBundleDrillCount, superMineBundleDynamiteCount))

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
