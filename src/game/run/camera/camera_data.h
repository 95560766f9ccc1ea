#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/base/math.h"

namespace qs {

/// One virtual camera. Its place and aim are measured from the player if it follows him, else from the origin.
struct CameraData {
    std::string name;
    bool followsPlayer = true;
    Vec3 position;
    Vec3 aim;
    Vec3 tracking{0, 0, 1};
    Vec3 damping;
    float fieldOfView = 60;
    float blendSeconds = 1;
};
BOOST_DESCRIBE_STRUCT(CameraData, (),
                      (name, followsPlayer, position, aim, tracking, damping, fieldOfView, blendSeconds))

}  // namespace qs
