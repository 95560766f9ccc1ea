#include "game/run/obstacles/treadmill.h"

#include "engine/render/model.h"
#include "engine/tween/tween.h"
#include "game/run/player/linear_character_controller.h"

namespace qs {
namespace {

/// A fast belt costs shooting time, so it is the one with the warning colour.
constexpr float FastFrom = 7;
constexpr Color PositiveColor = Color::Hex(0x5fd0ff);
constexpr Color NegativeColor = Color::Hex(0xf58a2f);
constexpr float ArrowSpacing = 2;

}  // namespace

void Treadmill::Start() {
    const bool isFast = value >= FastFrom;
    Model& arrows = SpawnModel(node(), "road/belt_arrows");
    arrows.SetColor(isFast ? NegativeColor : PositiveColor);
    arrows.node().SetLocalEuler({0, isFast ? 0 : 180, 0});

    // Moving on by one arrow and jumping back looks like an endless belt.
    const float halfWay = (isFast ? ArrowSpacing : -ArrowSpacing) / 2;
    arrows.node().SetLocalPosition(-halfWay * Axis::Forward);
    Tween::LocalMoveZ(arrows, halfWay, 1.f / 3).SetEase(Ease::Linear).SetLoops(Forever);
}

void Treadmill::Interact(Node& /*interactor*/) { LinearCharacterController::Instance()->movementSpeed = value; }

void Treadmill::InteractExit(Node& /*interactor*/) { LinearCharacterController::Instance()->StartMovement(); }

}  // namespace qs
