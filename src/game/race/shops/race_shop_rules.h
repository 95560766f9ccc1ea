#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/core/currency/currency_type.h"
#include "game/race/boosts/race_boost_rules.h"
#include "game/shop/iap/iap_product.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

struct RaceShopPackReward {
    CurrencyType currencyType{};
    int amount = 0;
    /// What shows the currency in a text.
    TextSprite spriteIndex{};
};
BOOST_DESCRIBE_STRUCT(RaceShopPackReward, (), (currencyType, amount, spriteIndex))

/// One offer of the race shop, named by the product that buys it.
struct RaceShopPackData {
    IAPProduct iapProduct{};
    /// The stem of the sources of what it grants.
    std::string purchaseSource = "race_shop";
    std::string packName;
    /// In each race cycle; 0 or less is no limit.
    int maxPurchaseCount = -1;
    std::vector<RaceShopPackReward> rewards;
    std::vector<RaceShopPackBoost> boosts;

    /// "<sprite=N> 20" of its race energy; the last such reward counts. Empty without one.
    std::string RaceEnergyText() const;
    /// The extra race coins of its boosts, in percent.
    float ExtraCoinPercentage() const;
};
BOOST_DESCRIBE_STRUCT(RaceShopPackData, (), (iapProduct, purchaseSource, packName, maxPurchaseCount, rewards, boosts))

/// The race shop's offers: assets/data/race_shop.json.
struct RaceShopConfigData {
    static constexpr const char* Asset = "data/race_shop.json";

    /// Limited in each cycle, with boosts.
    std::vector<RaceShopPackData> packOffers;
    /// Race energy, never limited.
    std::vector<RaceShopPackData> energyOffers;

    /// A pack first, then an energy offer; null for neither.
    const RaceShopPackData* GetPackData(IAPProduct product) const;
};
BOOST_DESCRIBE_STRUCT(RaceShopConfigData, (), (packOffers, energyOffers))

/// The shop's offers, as authored.
const RaceShopConfigData& RaceShopConfig();

/// "+%12.5 Coins Gained"
std::string CoinBoostText(float percentage);

}  // namespace qs
