#pragma once

#include "engine/base/event.h"
#include "game/core/mono_singleton.h"

namespace qs {

class Damagable;

/// Watches the road straight ahead of the crowd and announces what stands there.
class TargetSelector : public MonoSingleton<TargetSelector> {
public:
    float range = 40;
    Ref<Damagable> currentTarget;
    Event<Damagable&> OnTargetSelected;
    Event<> OnTargetDeselected;

private:
    void Update() override;
};

}  // namespace qs
