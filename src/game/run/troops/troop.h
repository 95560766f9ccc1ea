#pragma once

#include <string_view>

#include "game/run/combat/damagable.h"

namespace qs {

class Shooter;

/// One soldier. A free one stands on the road with its collider on, and joins the crowd when the player touches it.
class Troop : public Damagable {
public:
    static constexpr int HeldLayer = 3;

    Ref<Shooter> shooter;
    int troopLevel = 0;
    Event<> OnTroopKilled;

    void SetCollectable(bool collectable);
    virtual void KillUnit();
    void SetTroopAnimatorLayerWeight(int layerIndex, float weight);
    void SetAnimationTrigger(std::string_view name);
};

}  // namespace qs
