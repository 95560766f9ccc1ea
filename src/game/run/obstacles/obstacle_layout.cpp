/*
 * Assembles road obstacles from the data of a level. Each builder spawns a model under the given
 * node and puts the collider and the behaviour on the node itself, so they move as one.
 * `AddMovers` is separate from the builders and can be applied to any of their results.
 */
#include "game/run/obstacles/obstacle_layout.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/ui/text.h"
#include "game/run/levels/road_object.h"
#include "game/run/obstacles/consumable_obstacle.h"
#include "game/run/obstacles/movers.h"
#include "game/run/obstacles/obstacle.h"
#include "game/run/obstacles/treadmill.h"

namespace qs {

void BuildBarricade(Node& node, const RoadObject& /*object*/) {
    SpawnModel(node, "road/barricade");
    node.Add<BoxCollider>(Vec3(3.8f, 2, 0.8f), Axis::Up);
    // `Obstacle` looks for its collider on its own node when it collapses, so the two must stay
    // together.
    node.Add<Obstacle>();
}

void BuildSpinner(Node& node, const RoadObject& object) {
    SpawnModel(node, "road/spinner");
    node.Add<BoxCollider>(Vec3(4.4f, 2, 0.6f), Axis::Up);
    node.Add<Obstacle>();
    // The value is degrees a second: 90 makes a full turn in 4 seconds.
    node.Add<Rotator>().rotationAxis = static_cast<float>(object.value) * Axis::Up;
}

void BuildCrate(Node& node, const RoadObject& object) {
    auto& crate = node.Add<ConsumableObstacle>();
    crate.health = object.value;
    crate.mats = {Color::Hex(0xe0a458), Color::Hex(0xd48c46), Color::Hex(0xeab96f)};
    crate.body = SpawnModel(node, "road/crate").Renderer("Body");
    crate.healthText = AddWorldText(node, "", {0, 0, -1.6f}, 1.5f);
    node.layer = ConsumableObstacle::Layer;
    node.Add<BoxCollider>(Vec3(2.6f, 3, 2.4f), 1.5f * Axis::Up);
}

void BuildTreadmill(Node& node, const RoadObject& object) {
    SpawnModel(node, "road/belt");
    node.Add<BoxCollider>(Vec3(4.4f, 2, Treadmill::Length), Axis::Up);
    node.Add<Treadmill>().value = static_cast<float>(object.value);
}

void AddMovers(Node& node, const RoadObject& object) {
    if (object.sway != 0) {
        auto& mover = node.Add<PeriodicMover>();
        mover.startCondition = StartCondition::OnLevelStart;
        mover.axis = object.sway * Axis::Right;
        // The mover takes legs a second, the level gives seconds a leg: 2 seconds become a speed
        // of 0.5. `seconds` must not be 0 here.
        mover.periodSpeed = 1 / object.seconds;
        mover.ease = Ease::InOutSine;
    }
    // Not an alternative to the sway: a piece can have both movers.
    if (object.dodge != 0 || object.retreat != 0) {
        auto& mover = node.Add<Mover>();
        mover.startCondition = StartCondition::OnShotReceived;
        mover.axis = {object.dodge, 0, object.retreat};
        mover.moveTime = object.seconds;
    }
}

}  // namespace qs
