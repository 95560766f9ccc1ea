#pragma once

#include "engine/scene/component.h"

namespace qs {

/// Reports the start and the end of every level but a raid, with the heroes that took part.
class DataSDKWrapper : public Component {
private:
    void Start() override;
};

}  // namespace qs
