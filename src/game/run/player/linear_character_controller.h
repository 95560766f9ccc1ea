#pragma once

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// Runs its node down the road and slides `player` sideways under one dragging finger. It is disabled until the tap
/// that starts the level: `SetEnabled(true)`, then `ActivateController()`.
class LinearCharacterController : public MonoSingleton<LinearCharacterController> {
public:
    Ref<Node> player;
    /// Turns into the steering; none for no lean.
    Ref<Node> playerModel;
    float movementSpeed = 7;
    /// What every speed reset returns to.
    float initialMovementSpeed = 0;
    /// A tenth of it is how many times a second the player covers what is left of the way to the finger.
    float maxHorizontalSpeed = 200;
    /// Sideways travel for a drag across the whole screen.
    float dragMultiplier = 14;
    bool stopMovementOnRelease = false;
    /// The left and right limit of the player's local x.
    Vec2 bounds{-5.5f, 5.5f};
    float rotationAmount = 9000;
    /// Degrees a second.
    float maxRotationDelta = 300;
    Vec2 rotationBounds{-35, 35};

    /// Anchors the drag at the finger that started the level.
    void ActivateController();
    /// Anchors the drag anew, so that the player stays where it is.
    void ResetController();
    float GetXPos() const { return player->LocalPosition().x; }

    void StopMovement() { movementSpeed = 0; }
    void StartMovement() { movementSpeed = initialMovementSpeed; }
    /// This and `Enable` switch the drag off and on, for a cut scene to come; nothing in the game calls them yet.
    void Disable();
    void Enable();
    void SpeedUpPlayer();
    void ResetMovementSpeed();
    /// Throws the player back, unless that is happening already.
    void BounceBack(float bounceLenght, float bounceHeight, float bounceTime);
    bool IsBouncingBack() const { return isBouncingBack_; }

    /// Moves the corridor in which the player can be steered, leaving the player where the finger put it.
    /// Nothing in the game calls this form yet.
    void ChangeBounds(float center, float lenght, float changeTime);
    void ChangeBounds(Vec2 boundsNew, float changeTime);

protected:
    /// Not `Start`, which waits for the component to be enabled.
    void Awake() override;

private:
    void Update() override;
    void FollowFinger();
    void Slide();
    void Lean();

    // The finger's x, as a share of the screen's width.
    float mouseStartPos_ = 0.5f;
    float mouseCurrentPos_ = 0.5f;
    /// The player's local x when the drag began.
    float playerCurrentPos_ = 0;
    float xOffset_ = 0;
    float previousXPos_ = 0;
    bool isPressedOnScreen_ = false;
    bool isBouncingBack_ = false;
    Tween speedUp_;
};

}  // namespace qs
