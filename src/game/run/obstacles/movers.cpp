/*
 * Moves and turns road pieces with tweens. A cued mover subscribes to its cue in `AwaitCue`;
 * `StartAction` then builds its tweens through `MoveFrom`, and `StopAction` kills those same
 * tweens. `Rotator` and `RotationLimiter` wait for no cue: the first runs an endless tween from
 * `Start`, the second eases a little in each `Update`.
 */
#include "game/run/obstacles/movers.h"

#include "engine/base/time.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/run/combat/interactable.h"

namespace qs {

void CuedMover::AwaitCue() {
    auto* interactable = node().Get<Interactable>();
    if (interactable) interactable->OnInteractableObjectDisable.Add(this, &CuedMover::StopAction);

    // Without an `Interactable` on the node, a mover that waits for a shot gets no cue and stays
    // still.
    if (startCondition == StartCondition::Default) {
        StartAction();
    } else if (startCondition == StartCondition::OnLevelStart) {
        TheEvents<LevelEvents>().OnLevelStarted.Add(this, &CuedMover::StartAction);
    } else if (startCondition == StartCondition::OnShotReceived && interactable) {
        interactable->OnShotReceived.Add(this, &CuedMover::StartAction);
    }
}

void CuedMover::IgnoreCues() {
    IgnoreShots();
    if (auto* interactable = node().Get<Interactable>()) interactable->OnInteractableObjectDisable.RemoveAll(this);
    if (auto* events = FindEvents<LevelEvents>()) events->OnLevelStarted.RemoveAll(this);
}

void CuedMover::IgnoreShots() {
    if (auto* interactable = node().Get<Interactable>()) interactable->OnShotReceived.RemoveAll(this);
}

const std::array<Tween, 3>& CuedMover::MoveFrom(Vec3 from, float seconds) {
    constexpr std::array Moves{&Tween::LocalMoveX, &Tween::LocalMoveY, &Tween::LocalMoveZ};
    for (int i = 0; i < Count(Moves); ++i) {
        // An axis left at 0 gets no tween, so another mover on the node can drive that coordinate.
        if (axis[i] != 0) tweens_[i] = Moves[i](node(), from[i] + axis[i], seconds);
    }
    return tweens_;
}

void CuedMover::StopAction() {
    for (const Tween& tween : tweens_) tween.Kill();
}

void Mover::StartAction() {
    for (const Tween& tween : MoveFrom(node().LocalPosition(), moveTime)) tween.SetEase(Ease::Linear);
    // A second shot would measure `axis` again from the new place and carry the piece further.
    IgnoreShots();
}

void PeriodicMover::StartAction() {
    // A repeated cue must not leave two sets of endless tweens pulling at one node.
    StopAction();
    if (!setOffsetManually) offset = node().LocalPosition();
    for (const Tween& tween : MoveFrom(offset, 1 / periodSpeed)) {
        tween.SetEase(ease).SetDelay(delay).SetLoops(Forever, Loop::Yoyo);
    }
}

void PeriodicMover::OnDisable() {
    IgnoreCues();
    StopAction();
}

void Rotator::Start() { rotationMode == RotationMode::World ? WorldRotate() : LocalRotate(); }

void Rotator::LocalRotate() {
    Tween::LocalRotate(node(), rotationAxis, 1).Relative().SetEase(Ease::Linear).SetLoops(Forever, Loop::Incremental);
}

void Rotator::WorldRotate() {
    Tween::Rotate(node(), rotationAxis, 1).Beyond360().SetEase(Ease::Linear).SetLoops(Forever, Loop::Incremental);
}

void RotationLimiter::Update() {
    constexpr float SharePerSecond = 5;
    const Quat current = node().LocalRotation();
    Quat target = FromEuler(targetRotation);
    // A quaternion and its negative are the same rotation; matching the signs makes the blend take
    // the shorter way round.
    if (glm::dot(current, target) < 0) target = -target;
    // A frame of 0.02 s closes a tenth of the gap (5 * 0.02). The clamp keeps a frame longer than
    // 0.2 s from overshooting.
    node().SetLocalRotation(glm::normalize(glm::lerp(current, target, Clamp01(SharePerSecond * Time::Delta()))));
}

}  // namespace qs
