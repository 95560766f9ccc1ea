#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace qs {

/// The names of the level templates, in playing order.
struct LevelLists {
    std::vector<std::string> normal;
    std::vector<std::string> giantHunt;
    std::vector<std::string> breakThrough;
    std::vector<std::string> tower;
};
BOOST_DESCRIBE_STRUCT(LevelLists, (), (normal, giantHunt, breakThrough, tower))

}  // namespace qs
