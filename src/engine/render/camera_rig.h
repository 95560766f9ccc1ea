#pragma once

#include <vector>

#include "engine/render/virtual_camera.h"

namespace qs {

/// Moves the `Camera` on its node to the live virtual camera, late in each frame, blending when that changes.
class CameraRig final : public Component {
public:
    /// Eases from whatever is seen now, also in the middle of another blend. With no time, or no view yet, it cuts.
    void BlendTo(VirtualCamera& camera, float seconds);
    Ref<VirtualCamera> Live() const { return blends_.empty() ? nullptr : blends_.back().camera; }
    /// Read by tests; nothing in the game asks for it yet.
    bool IsBlending() const { return blends_.size() > 1; }

private:
    struct Blend {
        Ref<VirtualCamera> camera;
        float seconds = 0;
        float elapsed = 0;
        bool tracked = false;
    };

    void LateUpdate() override;

    /// Each covers those before it more and more, and they keep following their targets until it does.
    std::vector<Blend> blends_;
};

}  // namespace qs
