#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/render/model_data.h"
#include "game/run/troops/gear_set.h"

namespace qs {

/// How one piece of gear looks on the lead troop.
struct GearLook {
    std::string model;
    GearSet set{};
    /// One copy is worn on each. With none it is a weapon, which floats above the troop.
    std::vector<std::string> joints;
};
BOOST_DESCRIBE_STRUCT(GearLook, (), (model, set, joints))

struct GearSetLook {
    Palette palette;
    std::string projectile;
};
BOOST_DESCRIBE_STRUCT(GearSetLook, (), (palette, projectile))

/// assets/data/gear_looks.json.
struct GearLooks {
    std::vector<GearSetLook> sets;  ///< By `GearSet`.
    std::vector<GearLook> gears;    ///< By gear id.
};
BOOST_DESCRIBE_STRUCT(GearLooks, (), (sets, gears))

}  // namespace qs
