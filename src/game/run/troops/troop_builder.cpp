/*
 * Builds soldiers from shared parts: a body in the current era's look with an animator, a weapon
 * in its hand, a collider and a shooter. The rig is made first and passed to the troop's
 * constructor. A free troop is an ordinary one turned round with its collider switched on, while
 * the lead troop also gets a second shooter, a holder for its gear weapon and whatever carries its
 * mount.
 */
#include "game/run/troops/troop_builder.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "game/run/combat/shooter.h"
#include "game/run/environment/era_look.h"
#include "game/run/troops/customizable_troop.h"
#include "game/run/troops/loadout.h"

namespace qs {
namespace {

constexpr float ShotHeight = 1.05f;

Shooter& AddShooter(Node& troop) { return troop.AddChild("Shooter", {0, ShotHeight, 0.3f}).Add<Shooter>(); }

TroopRig BuildRig(Node& node, const EraLook& look) {
    Model& body = SpawnModel(node, look.Troop(0));
    Animator& animator = body.node().Add<Animator>("troop");
    // Starting up to 2 seconds into the clip keeps idle troops from moving in step.
    animator.Play("Idle", 0, Random::Range(0.f, 2.f));
    // Far wider than the figure, so that brushing it with the side of the crowd collects it.
    Collider& collider = node.Add<BoxCollider>(Vec3(2, 2, 1.5f), Axis::Up);
    collider.SetEnabled(false);
    return {.body = body,
            .weapon = SpawnModel(body.Joint("Hand"), look.Weapon(0)),
            .animator = animator,
            .collider = collider,
            .shooter = AddShooter(node)};
}

}  // namespace

Troop& BuildTroop(Node& parent) {
    const BuildScope scope;
    Node& node = parent.AddChild("Troop");
    node.layer = 0;
    return node.Add<Troop>(BuildRig(node, CurrentEraLook()), CurrentEraLook());
}

CustomizableTroop& BuildLeadTroop(Node& parent) {
    const BuildScope scope;
    Node& node = parent.AddChild("LeadTroop");
    auto& troop = node.Add<CustomizableTroop>(BuildRig(node, CurrentEraLook()), CurrentEraLook());
    // CustomizableTroop uses this shooter and the holder below without a check, so a lead troop
    // needs both.
    troop.gearShooter = AddShooter(node);
    // The height of 2 and the scale of 0.4 are also the rest pose to which SwingGearWeapon
    // returns, so they must change together.
    troop.gearWeaponParent = node.AddChild("GearWeapon", {0, 2, 0});
    troop.gearWeaponParent->SetScale(0.4f);
    Loadout().addMount(node);
    return troop;
}

void BuildFreeTroop(Node& node) {
    Troop& troop = BuildTroop(node);
    troop.node().SetLocalEuler({0, 180, 0});
    troop.SetCollectable(true);
    troop.Rig().animator->Play("Beckon", 0, Random::Value());
}

}  // namespace qs
