#pragma once

#include "engine/scene/component.h"

namespace qs {

/// Shrinks its road object away once the crowd has left it behind, before it can come between crowd and camera.
class PassedObject : public Component {
private:
    void Update() override;
};

}  // namespace qs
