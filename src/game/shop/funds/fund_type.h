#pragma once

#include <boost/describe.hpp>

namespace qs {

/// What a reward track counts.
enum class FundType { Prestige, Raid, BattlePass, Mine, Tower, BreakeObstacles, CollectCoins, DrawSkills, Race };
BOOST_DESCRIBE_ENUM(FundType, Prestige, Raid, BattlePass, Mine, Tower, BreakeObstacles, CollectCoins, DrawSkills, Race)

}  // namespace qs
