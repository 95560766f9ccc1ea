/*
 * Runs its node forward each frame and slides the player child towards a target x taken from the
 * drag. A touch anchors both the finger and the player, and `Slide` adds the finger's travel since
 * then to the player's anchor. Bounces, speed-ups and resets all write the one `movementSpeed`, so
 * their order matters.
 */
#include "game/run/player/linear_character_controller.h"

#include "engine/base/time.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "game/core/game_mode.h"

namespace qs {
namespace {

constexpr float SpeedUpFactor = 5;

float ShareOfWidth(const Touch& touch) { return touch.position.x / Screen::Size().x; }

}  // namespace

void LinearCharacterController::Awake() {
    // Comes before the copy below, so that in the tower a speed reset also returns to 0.
    if (CurrentGameMode() == GameMode::Tower) movementSpeed = 0;
    playerCurrentPos_ = GetXPos();
    initialMovementSpeed = movementSpeed;
}

void LinearCharacterController::ActivateController() {
    isPressedOnScreen_ = true;
    ResetController();
}

void LinearCharacterController::ResetController() {
    if (Input::TouchCount() > 0) mouseCurrentPos_ = ShareOfWidth(Input::GetTouch(0));
    mouseStartPos_ = mouseCurrentPos_;
    // `Slide` adds `xOffset_` back, so with no drag yet the wanted x is the present one.
    playerCurrentPos_ = GetXPos() - xOffset_;
}

void LinearCharacterController::Update() {
    FollowFinger();
    Slide();
    // The jump tween moves the node during a bounce, so running and leaning pause; steering goes
    // on.
    if (isBouncingBack_) return;
    const bool isHeld = isPressedOnScreen_ && Input::TouchCount() > 0;
    if (isHeld || !stopMovementOnRelease) node().Translate(Axis::Forward * movementSpeed * Time::Delta());
    if (playerModel) Lean();
}

void LinearCharacterController::FollowFinger() {
    if (Input::TouchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) ActivateController();
    if (isPressedOnScreen_) mouseCurrentPos_ = ShareOfWidth(touch);
    // The last finger position is kept, so the player still glides to where the finger left it.
    if (touch.phase == TouchPhase::Ended) isPressedOnScreen_ = false;
}

void LinearCharacterController::Slide() {
    // A drag from 0.5 to 0.75 of the screen is worth 0.25 * 14 = 3.5. From x 3 that asks for 6.5,
    // which the default bounds cut to 5.5.
    const float wanted = xOffset_ + playerCurrentPos_ + (mouseCurrentPos_ - mouseStartPos_) * dragMultiplier;
    const float target = std::clamp(wanted, bounds.x, bounds.y);
    // The speed shrinks with the distance left: 2 units away it is 2 * 200 * 0.1 = 40 a second, 1
    // unit away 20.
    const float speed = std::abs(target - GetXPos()) * maxHorizontalSpeed * 0.1f;
    player->SetLocalPosition({MoveTowards(GetXPos(), target, speed * Time::Delta()), 0, 0});
}

void LinearCharacterController::Lean() {
    const float slid = GetXPos() - std::exchange(previousXPos_, GetXPos());
    // Sliding 0.1 in a frame of 1/60 s gives 0.1 * 9000 / 60 = 15 degrees.
    const float yaw = std::clamp(slid * rotationAmount * Time::Delta(), rotationBounds.x, rotationBounds.y);
    playerModel->SetLocalEuler({0, MoveTowards(playerModel->LocalEuler().y, yaw, maxRotationDelta * Time::Delta()), 0});
}

void LinearCharacterController::Disable() {
    StopMovement();
    SetEnabled(false);
}

void LinearCharacterController::Enable() {
    StartMovement();
    SetEnabled(true);
}

void LinearCharacterController::SpeedUpPlayer() {
    // Aims at a multiple of the initial speed, not the current one, so repeated calls do not add
    // up: 7 leads to 35 each time.
    speedUp_ =
        Tween::Field(*this, &LinearCharacterController::movementSpeed, initialMovementSpeed * SpeedUpFactor, 0.25f)
            .SetEase(Ease::InSine);
}

void LinearCharacterController::ResetMovementSpeed() {
    // A tween still running would overwrite the speed set next.
    speedUp_.Kill();
    StartMovement();
}

void LinearCharacterController::BounceBack(float bounceLenght, float bounceHeight, float bounceTime) {
    // A second bounce would note a speed of 0 as the one to restore.
    if (std::exchange(isBouncingBack_, true)) return;
    const float speedBefore = std::exchange(movementSpeed, 0);
    Tween::Jump(this, node().Position() - Axis::Forward * bounceLenght, bounceHeight, 1, bounceTime)
        .SetEase(Ease::OutSine)
        .OnComplete(this, [this, speedBefore] {
            isBouncingBack_ = false;
            // Being thrown off a belt has set the speed already; the belt's would last for the rest of the level.
            if (movementSpeed == 0) movementSpeed = speedBefore;
        });
}

void LinearCharacterController::ChangeBounds(float center, float lenght, float changeTime) {
    // Cancels the node's own shift: at x 2 the offset is -2, so the player's target stays put in
    // the world, within the bounds.
    Tween::MoveX(this, center, changeTime).OnUpdate(this, [this] { xOffset_ = -node().Position().x; });
    Tween::Field(*this, &LinearCharacterController::bounds, 0, -lenght / 2, changeTime);
    Tween::Field(*this, &LinearCharacterController::bounds, 1, lenght / 2, changeTime);
}

void LinearCharacterController::ChangeBounds(Vec2 boundsNew, float changeTime) {
    // Limits of 1 and 5 become a centre of 3 and a width of 4.
    ChangeBounds((boundsNew.x + boundsNew.y) / 2, boundsNew.y - boundsNew.x, changeTime);
}

}  // namespace qs
