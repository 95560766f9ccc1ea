#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/ui/sprite.h"
#include "game/shop/funds/fund_type.h"

namespace qs {

/// How the rows of one kind of fund show their goal: a row of assets/data/progression_indicators.json.
struct ProgressionIndicator {
    FundType fundType{};
    Sprite icon;
    std::string progressionValuePrefix;
    std::string progressionValueSuffix;
};
BOOST_DESCRIBE_STRUCT(ProgressionIndicator, (), (fundType, icon, progressionValuePrefix, progressionValueSuffix))

}  // namespace qs
