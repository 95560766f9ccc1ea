#pragma once

#include <boost/describe.hpp>

#include <string>

namespace qs {

// TODO(heroes/collection): everything but the name.
struct HeroData {
    int ID = 0;
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(HeroData, (), (ID, Name))

}  // namespace qs
