/*
 * Maps each pickaxe pack type to its gem cost, its pickaxe count from the settings and the fixed
 * names it is logged under.
 */
#include "game/mine/mine_offer_rules.h"

namespace qs {

PickaxePack PackOf(const MineOfferSettings& settings, PickaxeOfferType type) {
    switch (type) {
        case PickaxeOfferType::SmallPack:
            return {settings.smallPackGemCost, settings.smallPackPickaxeReward, "small_pickaxe_pack", "small"};
        case PickaxeOfferType::MediumPack:
            return {settings.mediumPackGemCost, settings.mediumPackPickaxeReward, "medium_pickaxe_pack", "medium"};
        case PickaxeOfferType::LargePack:
            return {settings.largePackGemCost, settings.largePackPickaxeReward, "large_pickaxe_pack", "large"};
    }
    // A value outside the enumerators gives a pack of zero gems and zero pickaxes.
    return {};
}

}  // namespace qs
