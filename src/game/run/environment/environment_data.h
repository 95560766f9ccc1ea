#pragma once

#include <string>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/model_data.h"

namespace qs {

enum class RoadSide { Both, Left, Right };
BOOST_DESCRIBE_ENUM(RoadSide, Both, Left, Right)

/// A strip of props beside the road. A `Vec2` is a range to draw from.
struct SceneryBand {
    std::vector<std::string> props;  ///< Names under assets/models/scenery/.
    Vec2 distance{9, 12};            ///< From the middle of the road.
    float spacing = 10;
    Vec2 scale{1, 1};
    Vec2 height;
    RoadSide side = RoadSide::Both;
    /// Evenly spaced, with their -x side to the road, rather than scattered.
    bool lined = false;
};
BOOST_DESCRIBE_STRUCT(SceneryBand, (), (props, distance, spacing, scale, height, side, lined))

/// What stands round the road.
struct SceneryData {
    Palette palette;
    std::vector<SceneryBand> bands;
    std::vector<std::string> backdrop;  ///< Names under assets/models/backdrops/, shown on the horizon.
};
BOOST_DESCRIBE_STRUCT(SceneryData, (), (palette, bands, backdrop))

/// The surroundings of one era.
struct EnvironmentData {
    /// Without any bands, the default environment is used.
    SceneryData environmentObject;
    /// Of the fog and the horizon.
    Color backgroundColor;
    Color skyColor;
    Color sunColor = Environment{}.sunColor;
    Color ambientColor = Environment{}.ambientColor;
    /// One piece of the road and the land on both sides.
    ModelSpec roadMaterial;
};
BOOST_DESCRIBE_STRUCT(EnvironmentData, (),
                      (environmentObject, backgroundColor, skyColor, sunColor, ambientColor, roadMaterial))

}  // namespace qs
