#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// Runs its node down the road and slides `player` sideways under one dragging finger. It is disabled until the tap
/// that starts the level: `SetEnabled(true)`, then `ActivateController()`.
class LinearCharacterController : public MonoSingleton<LinearCharacterController> {
public:
    Ref<Node> player;
    /// Leans into the steering.
    Ref<Node> playerModel;
    float movementSpeed = 7;
    /// What every speed reset returns to.
    float initialMovementSpeed = 0;
    float maxHorizontalSpeed = 150;
    /// Sideways travel for a drag across the whole screen.
    float dragMultiplier = 14;
    /// The left and right limit of the player's local x.
    Vec2 bounds{-5.5f, 5.5f};

    void ActivateController();
    /// Anchors the drag anew, so that the player stays where it is.
    void ResetController();
    float GetXPos() const { return player->LocalPosition().x; }

    void StopMovement() { movementSpeed = 0; }
    void StartMovement() { movementSpeed = initialMovementSpeed; }
    void Disable();
    void Enable();
    void SpeedUpPlayer();
    void ResetMovementSpeed();
    void BounceBack(float bounceLenght, float bounceHeight, float bounceTime);
    bool IsBouncingBack() const { return isBouncingBack_; }

private:
    bool isBouncingBack_ = false;
};

}  // namespace qs
