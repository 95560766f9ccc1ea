#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace qs::backend {

struct RivalProfile {
    std::string name;
    std::string country;
    std::string picture;
};
BOOST_DESCRIBE_STRUCT(RivalProfile, (), (name, country, picture))

/// assets/data/rivals.json: who races against the player, and how fast.
inline constexpr const char* RivalTablePath = "data/rivals.json";

struct RivalTable {
    /// Eras that the best possible rival gets through in a whole race.
    double bestEras = 0;
    /// Above 1, most rivals stay far behind the best.
    double skew = 1;
    /// The share of the race that counts as gone when it starts, so that the board is never blank.
    double headStart = 0;
    int prestigesPerEra = 1;
    int anvilLevelsPerPrestige = 1;
    std::vector<RivalProfile> rivals;
};
BOOST_DESCRIBE_STRUCT(RivalTable, (), (bestEras, skew, headStart, prestigesPerEra, anvilLevelsPerPrestige, rivals))

}  // namespace qs::backend
