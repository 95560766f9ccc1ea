/*
 * Builds the raids' road objects on nodes already placed. Giant and boss share a helper that adds
 * the model, the collider and the component; their builders then set the health to a tuned base
 * times toughness. The boss gets its pace and final look only when the game is initialized,
 * because both depend on the floor reached.
 */
#include "game/run/raids/raid_layout.h"

#include "engine/base/log.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "engine/ui/text.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/game_mode.h"
#include "game/run/combat/damagable_layer.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/levels/road_object.h"
#include "game/run/raids/break_through_manager.h"
#include "game/run/raids/giant.h"
#include "game/run/raids/giant_manager.h"
#include "game/run/raids/raid_run.h"
#include "game/run/raids/raid_tuning.h"
#include "game/run/raids/time_warp.h"
#include "game/run/raids/tower_boss.h"
#include "game/run/troops/troop.h"
#include "game/run/troops/troop_builder.h"

namespace qs {
namespace {

/// Of the figure as it is modelled.
constexpr Vec3 BodySize{3.6f, 6, 2};
// Taller than any giant, whose scale stops at 1.1.
constexpr float BossScale = 1.35f;
/// The fist closes round a troop's waist.
constexpr Vec3 HeldTroopPlace{0, -0.8f, 0};
/// Past the last row of the wall.
constexpr float TimeWarpLength = 64;

/// The tougher, the taller, so that a giant can be told from those in front of it.
float GiantScale(float toughness) { return std::min(0.64f + 0.15f * toughness, 1.1f); }

/// It starts out facing the crowd.
template <class Enemy>
Enemy& AddEnemy(Node& node, const ModelSpec& look, const std::string& animation, float scale) {
    node.SetLocalEuler({0, 180, 0});
    Model& body = SpawnModel(node, look);
    // Only the body is scaled, not the node, so the collider, and the giant's label, have to be
    // multiplied by the scale themselves.
    body.node().SetScale(scale);
    // Half the height up puts the box on the ground: at scale 1 it is 6 high and centred at 3.
    AddTargetCollider(node, BodySize * scale, BodySize.y * scale / 2 * Axis::Up);
    return node.Add<Enemy>(body, body.node().Add<Animator>(animation));
}

Troop& AddHeldTroop(Node& hand) {
    Troop& troop = BuildTroop(hand);
    troop.node().SetLocalPosition(HeldTroopPlace);
    // Undoes the scale inherited from the giant, so that the troop has its own size: in a hand at
    // 0.8 it gets 1.25.
    troop.node().SetScale(1.f / hand.WorldScale());
    return troop;
}

}  // namespace

void BuildGiant(Node& node, const RoadObject& object) {
    const RaidTuning& tuning = RaidTuning::Get();
    // Toughness 1 gives 0.64 + 0.15 = 0.79 and toughness 2 gives 0.94; from a little over 3 it
    // stays at 1.1.
    const float scale = GiantScale(object.toughness);
    auto& giant = AddEnemy<Giant>(node, ClampedAt(tuning.giantLooks, object.value), "giant", scale);
    giant.health = tuning.giantHealth * object.toughness;
    giant.xMoveRange = tuning.xMoveRange;
    // Empty until the giant shows its health. At scale 1 the label hangs at 7.6, which is 1.6
    // above the head.
    giant.healthText = AddWorldText(node, "", (BodySize.y + 1.6f) * scale * Axis::Up, 1.3f);
    // Comes after the model is spawned, as the fists are looked up by name below the node. Each
    // giant look needs both, since the result is used unchecked.
    giant.leftHandTroop = AddHeldTroop(*node.FindDescendant("FistL"));
    giant.rightHandTroop = AddHeldTroop(*node.FindDescendant("FistR"));
}

void BuildGiantManager(Node& node, const RoadObject& /*object*/) {
    SpawnModel(node, "raids/lair_gate");
    // The manager's own node is the target, so its place on the road decides how far the giants
    // have to run.
    node.Add<GiantManager>().giantMoveTarget = node;
}

void BuildTowerBoss(Node& node, const RoadObject& object) {
    const RaidTuning& tuning = RaidTuning::Get();
    // The first look stands in until the floor is known.
    auto& boss = AddEnemy<TowerBoss>(node, tuning.bossLooks.front(), "tower_boss", BossScale);
    boss.health = tuning.bossHealth * object.toughness;
    // The level is placed before the hub has read its record.
    TheEvents<AppEvents>().OnGameInitialized.Add(boss, [&boss, &tuning] {
        // A level below 0 counts as floor 0, which keeps the index into the looks from going
        // negative.
        const int floor = std::max(Raids().difficultyLevel(RaidType::Tower), 0);
        boss.moveDuration = ClampedAt(tuning.moveDurations, floor);
        if (Model* model = boss.node().GetInChildren<Model>()) {
            // The looks repeat as the floors go up: with three of them, floor 4 shows the one at
            // index 1.
            model->Show(tuning.bossLooks[floor % Count(tuning.bossLooks)]);
        } else {
            Log::Error("{} has no Model, so its look for the floor was skipped", boss.node().Path());
        }
    });
}

void BuildBreakThroughManager(Node& node, const RoadObject& /*object*/) { node.Add<BreakThroughManager>(); }

void BuildTimeWarp(Node& node, const RoadObject& object) {
    // In other modes the node stays bare, without model or collider.
    if (CurrentGameMode() != GameMode::TimeTravel) return;
    SpawnModel(node, "raids/time_warp");
    // Half the length ahead as centre makes the box begin at the node and reach 64 units on.
    node.Add<BoxCollider>(Vec3(road::Width, 2, TimeWarpLength), Vec3(0, 1, TimeWarpLength / 2));
    node.Add<TimeWarp>(static_cast<float>(object.value));
}

void BuildSquad(Node& node, const RoadObject& object) {
    constexpr float FileOffset = 0.55f, Stagger = 0.65f;
    for (int i = 0; i < object.value; ++i) {
        // Even numbers go left and odd ones right, each a little further on: x -0.55 at z 0, x
        // 0.55 at z 0.65, x -0.55 at z 1.3. A value of 0 adds none.
        BuildFreeTroop(node.AddChild("Recruit", {i % 2 ? FileOffset : -FileOffset, 0, Stagger * i}));
    }
}

}  // namespace qs
