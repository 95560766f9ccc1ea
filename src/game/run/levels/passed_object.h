#pragma once

#include "engine/scene/component.h"

namespace qs {

/// Shrinks its road object away as the leader passes it, so that it does not hide the crowd.
class PassedObject : public Component {
private:
    void Update() override;
};

}  // namespace qs
