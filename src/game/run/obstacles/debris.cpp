#include "game/run/obstacles/debris.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace qs {

void ThrowDebris(Vec3 base, Color color, const Burst& burst) {
    constexpr int FragmentCount = 7;
    constexpr float BlastRadius = 15;
    const Vec3 blast = base + Vec3(0, 2.5f, -1.5f);

    for (int i = 0; i < FragmentCount; ++i) {
        const Vec3 place = base + Vec3(0, 1.8f, 0) + Random::InsideUnitSphere() * Vec3(1, 1.3f, 1);
        const Color shade = Lerp(color, Color::Black, Random::Range(0.f, 0.2f));
        const Ref<Node> fragment =
            AddShape(Scene::Root(), Shape::Box, shade, place, Vec3(Random::Range(0.7f, 1.2f))).node();

        auto& body = fragment->Add<RigidBody>();
        body.AddExplosionForce(burst.force, blast, BlastRadius);
        body.AddTorque({burst.torque * Random::InsideUnitCircle(), 0});
        Tween::Scale(fragment, 0, Random::Range(burst.shrinkSeconds.x, burst.shrinkSeconds.y))
            .SetDelay(burst.shrinkDelay)
            .OnComplete(fragment, &Node::Destroy);
    }
}

}  // namespace qs
