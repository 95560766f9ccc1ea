#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "game/run/levels/road_object.h"

namespace qs {

class Node;

/// A level file: what stands between the start and the finish line.
struct LevelTemplate {
    std::vector<RoadObject> objects;
};
BOOST_DESCRIBE_STRUCT(LevelTemplate, (), (objects))

/// The level of that name under assets/levels, read once for each launch.
const LevelTemplate& LoadLevelTemplate(const std::string& name);

/// Builds a level at the origin of the scene and returns its root. Throws for an unknown kind of object.
Node& PlaceLevel(const LevelTemplate& level);
Node& PlaceLevel(const std::string& name);

}  // namespace qs
