#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "game/run/environment/environment_data.h"

namespace qs {

struct WeaponLook {
    std::string model;
    std::string projectile;  ///< Empty: the weapon itself is thrown.
    Palette palette;
};
BOOST_DESCRIBE_STRUCT(WeaponLook, (), (model, projectile, palette))

/// A file under assets/looks/.
struct LookFile {
    EnvironmentData environment;
    Palette troopPalette;
    std::vector<std::string> outfit;
    Palette weaponPalette;
    std::vector<WeaponLook> weapons;
    Palette wallPalette;  ///< "wall" is the colour of the smallest blocks, "deep" that of the largest.
    std::vector<std::string> walls;
};
BOOST_DESCRIBE_STRUCT(LookFile, (), (environment, troopPalette, outfit, weaponPalette, weapons, wallPalette, walls))

/// What troops of one weapon level wear over their outfit, in every era.
struct TroopRank {
    Color color;
    std::vector<std::string> marks;
};
BOOST_DESCRIBE_STRUCT(TroopRank, (), (color, marks))

}  // namespace qs
