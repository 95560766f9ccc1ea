#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The shield that takes the first touch of the wall in the player's place, once in a level. Its node is on the player.
class ShieldManager : public MonoSingleton<ShieldManager> {
public:
    void ActivateShield() { Raise(false); }
    /// Also sends the crowd charging, and breaks in three pulses of lightning.
    void ActivateElectricShield() { Raise(true); }
    void BreakShiled();
    bool IsShieldActive() const { return static_cast<bool>(shieldObject_); }

private:
    void Raise(bool isElectric);
    Task Discharge();
    void Pulse(int index, int baseDamage) const;

    Ref<Node> shieldObject_;
    bool wasRaised_ = false;
    bool isElectricShield_ = false;
};

}  // namespace qs
