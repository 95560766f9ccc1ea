/*
 * Loads the race shop's offers and answers questions about them: which pack belongs to a product,
 * and what its energy and coin boost texts say.
 */
#include "game/race/shops/race_shop_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "game/core/asset_kinds.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<RaceShopConfigData>(RaceShopConfigData::Asset)};

std::string RaceShopPackData::RaceEnergyText() const {
    std::string text;
    for (const RaceShopPackReward& reward : rewards) {
        if (reward.currencyType == CurrencyType::RaceEnergy) {
            // Each match replaces the text, so amounts are not added up.
            text = fmt::format("{} {}", SpriteTag(reward.spriteIndex), reward.amount);
        }
    }
    return text;
}

float RaceShopPackData::ExtraCoinPercentage() const {
    float percentage = 0;
    for (const RaceShopPackBoost& boost : boosts) {
        // Boosts of this type add up and the others are passed over: 10 and 2.5 give 12.5.
        if (boost.boostType == RaceBoostType::ExtraCoinPercentage) percentage += boost.value;
    }
    return percentage;
}

const RaceShopPackData* RaceShopConfigData::GetPackData(IAPProduct product) const {
    for (const auto* offers : {&packOffers, &energyOffers}) {
        // The returned pointer refers to an element of the config's own vector, so it lasts only
        // as long as that vector is unchanged.
        const auto found = std::ranges::find(*offers, product, &RaceShopPackData::iapProduct);
        if (found != offers->end()) return &*found;
    }
    return nullptr;
}

const RaceShopConfigData& RaceShopConfig() { return LoadAsset<RaceShopConfigData>(RaceShopConfigData::Asset); }

std::string CoinBoostText(float percentage) { return fmt::format("+%{} Coins Gained", percentage); }

}  // namespace qs
