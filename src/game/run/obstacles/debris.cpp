/*
 * Throws a burst of small boxes from a point, then shrinks them away. The boxes come from a pool
 * kept in the context's slot, so each throw has to set up again whatever the last one changed.
 */
#include "game/run/obstacles/debris.h"

#include "engine/base/context.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/pools/basic_pool.h"

namespace qs {
namespace {

/// The wall bursts a block into fragments many times a second, and each is gone within a second: they are kept.
struct SceneDebris {
    BasicPool<RigidBody> fragments;
};

RigidBody& BuildFragment(Node& parent) {
    Node& fragment = AddShape(parent, Shape::Box, Color::White).node();
    return fragment.Add<RigidBody>();
}

BasicPool<RigidBody>& Fragments() {
    BasicPool<RigidBody>& fragments = Slot<SceneDebris>().fragments;
    // An unset parent marks a pool that is not built yet, so the first burst creates it.
    if (!fragments.Parent) fragments = {BuildFragment, Scene::Root().AddChild("Debris"), 0, Reuse::LastReturned};
    return fragments;
}

}  // namespace

void ThrowDebris(Vec3 base, Color color, const Burst& burst) {
    constexpr int FragmentCount = 7;
    constexpr float BlastRadius = 15;
    // Lies 1.5 before the base, while fragments start at most 1 before it, so the blast pushes
    // each of them down the road.
    const Vec3 blast = base + Vec3(0, 2.5f, -1.5f);

    BasicPool<RigidBody>& fragments = Fragments();
    for (int i = 0; i < FragmentCount; ++i) {
        const Vec3 place = base + Vec3(0, 1.8f, 0) + Random::InsideUnitSphere() * Vec3(1, 1.3f, 1);
        const Color shade = Lerp(color, Color::Black, Random::Range(0.f, 0.2f));
        const float size = Random::Range(0.7f, 1.2f);

        RigidBody& body = fragments.GetInstance();
        Node& fragment = body.node();
        fragment.SetPosition(place);
        fragment.SetRotation(Quat(1, 0, 0, 0));
        // A reused fragment ended its last flight at scale 0 and would stay invisible without
        // this.
        fragment.SetScale(size);
        fragment.Get<MeshRenderer>()->color = shade;

        body.AddExplosionForce(burst.force, blast, BlastRadius);
        body.AddTorque({burst.torque * Random::InsideUnitCircle(), 0});
        // A delay of 0.5 and a range of 0.6 to 1 end the shrinking after 1.1 to 1.5 s. The
        // fragment is then deactivated and not destroyed, which keeps it for another burst.
        Tween::Scale(fragment, 0, Random::Range(burst.shrinkSeconds.x, burst.shrinkSeconds.y))
            .SetDelay(burst.shrinkDelay)
            .OnComplete(fragment, [&fragment] { fragment.SetActive(false); });  // called only while it lives
    }
}

}  // namespace qs
