#pragma once

#include "engine/render/camera.h"

namespace qs {

/// Keeps its node facing the same way as the camera.
/// Nothing in the game uses it yet; it is kept for the road pieces to come.
class Billboard : public Component {
    void LateUpdate() override {
        if (const auto camera = Camera::Main()) node().SetRotation(camera->node().Rotation());
    }
};

}  // namespace qs
