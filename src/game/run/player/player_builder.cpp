/*
 * Assembles the player's nodes. The controller sits on the runner, which it moves forward, and
 * slides the player child sideways, so whatever hangs below the player follows both movements.
 */
#include "game/run/player/player_builder.h"

#include "engine/physics/collider.h"
#include "game/run/combat/area_effect_manager.h"
#include "game/run/combat/target_selector.h"
#include "game/run/player/gm_player.h"
#include "game/run/player/linear_character_controller.h"
#include "game/run/troops/troop_manager.h"

namespace qs {

void BuildPlayer(Node& root) {
    // Narrow, to fit through one gate of a pair; deep, to miss nothing at five times the speed.
    const Vec3 triggerSize(1, 2, 2);
    // The box reaches from 0.2 behind the player to 1.8 ahead, and from the ground to a height of
    // 2.
    const Vec3 triggerCenter(0, 1, 0.8f);

    Node& runner = root.AddChild("Runner");
    Node& player = runner.AddChild("Player");
    Node& heading = player.AddChild("Heading");

    auto& controller = runner.Add<LinearCharacterController>();
    controller.player = player;
    controller.playerModel = heading;
    controller.SetEnabled(false);

    // The collider goes on first, since `GMPlayer::Awake` requires one to make its trigger from.
    player.Add<BoxCollider>(triggerSize, triggerCenter);
    player.Add<GMPlayer>();
    // The crowd shares the node that the controller leans.
    player.AddChild("Crowd").Add<TroopManager>().heading = heading;
    player.AddChild("TargetSelector", Axis::Up).Add<TargetSelector>();
    player.AddChild("AreaEffects").Add<AreaEffectManager>().areaEffects = {
        {AreaEffectType::ElectricField, "fields/electric"},
        {AreaEffectType::FireField, "fields/fire"},
        {AreaEffectType::MagicField, "fields/magic"},
    };
}

}  // namespace qs
