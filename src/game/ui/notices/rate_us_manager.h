#pragma once

#include "engine/scene/component.h"

namespace qs {

/// Asks for a review at one level, until that has once been shown.
class RateUsManager : public Component {
private:
    void Start() override;
};

}  // namespace qs
