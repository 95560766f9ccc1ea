#pragma once

#include <boost/describe.hpp>

#include <string>

namespace qs {

enum class RaidType { GiantHunt, BreakThrough, Tower, TimeTravel };
BOOST_DESCRIBE_ENUM(RaidType, GiantHunt, BreakThrough, Tower, TimeTravel)

/// One kind of raid.
// TODO(race/raids): its description, pictures and tickets.
struct RaidData {
    std::string raidName;
    RaidType raidType{};
    int unlockedEraIndex = 0;
};
BOOST_DESCRIBE_STRUCT(RaidData, (), (raidName, raidType, unlockedEraIndex))

}  // namespace qs
