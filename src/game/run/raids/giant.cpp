/*
 * Takes a giant from its start to its death or escape. When the level starts, one tween carries it
 * to the manager's target while a sequence makes it drift sideways. Each hit refreshes the label
 * and may drop a troop, and the second drop kills it. Reaching the target loses the hunt, so death
 * has to stop the walk first.
 */
#include "game/run/raids/giant.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "engine/ui/text.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/run/player/linear_character_controller.h"
#include "game/run/raids/giant_manager.h"
#include "game/run/troops/troop.h"

namespace qs {
namespace {

constexpr float TurnAwaySeconds = 1.5f;
constexpr int DriftSteps = 40;
constexpr float LongestDriftStep = 3;
constexpr float DropDistance = 4;
constexpr Color InjuredColor{1, 235 / 255.f, 4 / 255.f};
constexpr Color DeadColor{0.5f, 0.5f, 0.5f};

float EscapeZ() { return GiantManager::Instance()->giantMoveTarget->Position().z; }

}  // namespace

void Giant::Start() {
    Destroyable::Init();
    ShowHealth();
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, &Giant::HandleOnLevelStarted);
    // The troops hold this pose until `DropTroop` sets the layer back to 0.
    for (const auto& troop : {leftHandTroop, rightHandTroop}) troop->SetTroopAnimatorLayerWeight(Troop::HeldLayer, 1);
}

void Giant::SetHealthMultiplier(float multiplier) {
    RaidEnemy::SetHealthMultiplier(multiplier);
    // The manager scales the health in its own `Start`, by which time the label may already show
    // the old number.
    ShowHealth();
}

void Giant::ShowHealth() const { healthText->SetText(std::to_string(RoundToInt(health))); }

// The flight

void Giant::HandleOnLevelStarted() {
    animator_->SetTrigger("Walk");
    // The builder turned it to 180 degrees, facing the crowd; local zero points it down the road.
    Tween::LocalRotate(this, {}, TurnAwaySeconds).SetEase(Ease::OutSine);
    movementSpeed = LinearCharacterController::Instance()->movementSpeed;
    // Distance over speed gives an even pace: 70 units at speed 7 take 10 seconds. The speed must
    // therefore be set by now, and not be 0.
    Tween::MoveZ(this, EscapeZ(), (EscapeZ() - node().Position().z) / movementSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(this, &Giant::Escape);
    MoveHorizontalyRandomlyInRage();
}

void Giant::MoveHorizontalyRandomlyInRage() {
    // The wait is no shorter than `TurnAwaySeconds`, so the first drift does not turn the giant
    // while it is still turning away.
    xMoveSequence = Sequence(this).AppendInterval(Random::Range(1.5f, 2.3f));
    float from = node().Position().x;
    for (int step = 0; step < DriftSteps; ++step) {
        // A step covers at most 3 units: from x 1, a draw of 6 becomes 4.
        const float to =
            std::clamp(Random::Range(xMoveRange.x, xMoveRange.y), from - LongestDriftStep, from + LongestDriftStep);
        const float seconds = Random::Range(1.f, 1.2f);
        // Faces it along its real path: 3 sideways in 1 second at speed 7 is a yaw of about 23
        // degrees.
        const float yaw = glm::degrees(std::atan2(to - from, seconds * movementSpeed));
        xMoveSequence.Append(Tween::MoveX(this, to, seconds).SetEase(Ease::Linear))
            .Join(Tween::Rotate(this, {0, yaw, 0}, 0.25f).SetEase(Ease::Linear));
        from = to;
    }
}

void Giant::Escape() {
    GiantManager::Instance()->FailHunt();
    Tween::Scale(this, 0, 1.2f).SetDelay(0.55f).SetEase(Ease::InBack);
    Tween::MoveZ(this, EscapeZ() + 2 * movementSpeed, 1.5f).SetEase(Ease::Linear);
}

// Being shot

void Giant::HandleHit() {
    ShowHealth();
    // Ends a punch still under way, so that the next starts from the label's resting size.
    Tween::CompleteAll(healthText);
    Tween::PunchScale(healthText, 0.2f, 0.2f, 0, 0).SetEase(Ease::Linear);
    Flash();
    HandleTroopDrop();
}

void Giant::HandleTroopDrop() {
    // Two separate tests, not an `else`: a single hit from above half health to 0 drops both
    // troops and kills. The count lets each branch run only once.
    if (IsInjured() && droopedTroopsCount == 0) {
        DropTroop(*leftHandTroop);
        animator_->SetBool("IsInjured", true);
        healthText->color = InjuredColor;
    }
    if (health <= 0 && droopedTroopsCount == 1) {
        DropTroop(*rightHandTroop);
        Die();
    }
}

void Giant::DropTroop(Troop& troop) {
    // Comes first, so that the troop no longer moves with the giant and the turn and landing below
    // are in the world's terms.
    troop.node().Unparent();
    Tween::Scale(troop, 1.4f, 0.5f).SetEase(Ease::OutBack);
    Tween::LocalRotate(troop, {}, 0.5f).SetEase(Ease::OutSine);
    troop.SetTroopAnimatorLayerWeight(Troop::HeldLayer, 0);
    const Vec3 from = troop.node().Position();
    Tween::Jump(troop, {from.x, 0, from.z - DropDistance}, 8, 1, 0.8f).OnComplete(troop, [&troop] {
        troop.SetAnimationTrigger("Idle");
    });
    troop.SetCollectable(true);
    ++droopedTroopsCount;
}

void Giant::Die() {
    // Stops the drift and the walk, whose completion would call `Escape`.
    xMoveSequence.Kill();
    Tween::KillAll(this);
    Fall();

    healthText->color = Color::Red;
    // The growth below multiplies the present scale, which has to be free of a half-done punch.
    Tween::CompleteAll(healthText);
    Tween::Scale(healthText, 3.f * healthText->node().Scale(), 0.3f).SetEase(Ease::OutSine);
    Tween::Fade(healthText, 0, 0.3f).SetEase(Ease::InSine).OnComplete(this, [this] {
        healthText->node().SetActive(false);
    });
    body_->SetColor(DeadColor);
    // Wins the hunt at once if this was the last giant.
    GiantManager::Instance()->RegisterDeadGiant(*this);
}

}  // namespace qs
