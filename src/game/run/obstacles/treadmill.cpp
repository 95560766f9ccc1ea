/*
 * Draws a belt with running arrows and changes the player's speed while he touches it. `Start`
 * picks the look from `value` once, so `value` has to be set before then. `Interact` overwrites
 * the controller's movement speed, and `InteractExit` hands control back through `StartMovement`.
 */
#include "game/run/obstacles/treadmill.h"

#include "game/run/effects/material_tiling_manager.h"
#include "game/run/player/linear_character_controller.h"

namespace qs {
namespace {

/// A fast belt costs shooting time, so it is the one with the warning colour.
constexpr float FastFrom = 7;
constexpr Color PositiveColor = Color::Hex(0x5fd0ff);
constexpr Color NegativeColor = Color::Hex(0xf58a2f);
constexpr float ArrowCount = 3;
constexpr float ArrowsPerSecond = 3;

}  // namespace

void Treadmill::Start() {
    // A value of exactly 7 already counts as fast.
    const bool isFast = value >= FastFrom;
    MeshRenderer& belt =
        AddShape(node(), Shape::Quad, isFast ? NegativeColor : PositiveColor, 0.08f * Axis::Up, {4.6f, 1, Length});
    // The half turn makes the arrows of a slow belt point and run the opposite way.
    belt.node().SetLocalEuler({0, isFast ? 0 : 180, 0});
    belt.glow = 0.5f;
    belt.texture = Texture::Chevrons;
    belt.tiling = {1, ArrowCount};
    MaterialTilingManager::Instance()->Add(belt, {0, ArrowsPerSecond});
}

void Treadmill::Interact(Node& /*interactor*/) { LinearCharacterController::Instance()->movementSpeed = value; }

void Treadmill::InteractExit(Node& /*interactor*/) { LinearCharacterController::Instance()->StartMovement(); }

}  // namespace qs
