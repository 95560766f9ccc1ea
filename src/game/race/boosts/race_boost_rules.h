#pragma once

#include <map>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

namespace qs {

enum class RaceBoostType { None, ExtraCoinPercentage };
BOOST_DESCRIBE_ENUM(RaceBoostType, None, ExtraCoinPercentage)

/// What a race shop pack adds to the current cycle's boosts.
struct RaceShopPackBoost {
    RaceBoostType boostType{};
    /// For extra coins, a percentage.
    float value = 0;
};
BOOST_DESCRIBE_STRUCT(RaceShopPackBoost, (), (boostType, value))

using RaceBoosts = std::map<RaceBoostType, float>;

/// "1:12.5;...": each type's number and its value; an empty map is the empty text.
std::string SerializeBoosts(const RaceBoosts& boosts);
/// Skips what it cannot read, and type None.
RaceBoosts DeserializeBoosts(std::string_view text);
/// What the race coins of a run are multiplied by.
float CoinMultiplier(const RaceBoosts& boosts);

}  // namespace qs
