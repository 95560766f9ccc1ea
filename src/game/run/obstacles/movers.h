#pragma once

#include <array>

#include "engine/base/event.h"
#include "engine/tween/tween.h"
#include "game/run/player/start_condition.h"

namespace qs {

/// A movement of a road piece that waits for its cue, and stops when the piece's `Interactable` says so.
class CuedMover : public Component {
public:
    StartCondition startCondition = StartCondition::Default;
    /// The way it goes, in its parent's space.
    Vec3 axis{};

    virtual void StartAction() = 0;
    void StopAction();

protected:
    void AwaitCue();
    void IgnoreCues();
    void IgnoreShots();
    /// Starts one tween for each axis that it moves along, to `from + axis`.
    const std::array<Tween, 3>& MoveFrom(Vec3 from, float seconds);

private:
    std::array<Tween, 3> tweens_;
};

/// Moves its node once.
class Mover : public CuedMover {
public:
    float moveTime = 1;

    void StartAction() override;

private:
    void Start() override { AwaitCue(); }
};

/// Moves its node there and back for ever.
class PeriodicMover : public CuedMover {
public:
    Ease ease = Ease::Linear;
    /// Legs a second.
    float periodSpeed = 1;
    float delay = 0;
    /// Whether `offset` is given; otherwise it is wherever the node stands at the start.
    bool setOffsetManually = false;
    /// The place that `axis` is measured from.
    Vec3 offset{};

    void StartAction() override;

private:
    void OnEnable() override { AwaitCue(); }
    void OnDisable() override;
};

/// Spins its node for ever.
class Rotator : public Component {
public:
    enum class RotationMode { Local, World };

    /// Degrees a second about each axis.
    Vec3 rotationAxis{};
    RotationMode rotationMode = RotationMode::Local;

    void LocalRotate();
    void WorldRotate();

private:
    void Start() override;
};

/// Keeps easing its node back to one local rotation.
class RotationLimiter : public Component {
public:
    Vec3 targetRotation{};

private:
    void Update() override;
};

}  // namespace qs
