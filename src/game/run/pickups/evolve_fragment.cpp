/*
 * Throws a fragment out of an explosion, then flies it to the evolve bar. Either `Initialize`
 * starts `Burst`, whose jump ends in `Collect`, whose jump ends in `CompleteCollectMovement`. The
 * progress is added at that last step, so a fragment counts on arrival and not when it is thrown.
 */
#include "game/run/pickups/evolve_fragment.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/audio/haptics.h"

namespace qs {
namespace {

constexpr float JumpHeight = 3;
constexpr float CollectSeconds = 0.3f;

Vec3 RandomAngles() { return Random::InsideUnitSphere() * 180.f; }

}  // namespace

EvolveFragment::EvolveFragment(MeshRenderer& renderer) : meshRenderer(renderer) {}

void EvolveFragment::Initialize(Vec3 explosionPosition, Vec3 worldScale, Color color) {
    meshRenderer->color = color;
    // After a flight the node still hangs under the camera. It is freed before the scale is set,
    // so that `worldScale` is not multiplied by a parent's.
    node().Unparent();
    node().SetScale(worldScale);
    Burst(Normalized(node().Position() - explosionPosition));
}

// Leaves colour and scale as they are.
void EvolveFragment::Initialize() {
    node().Unparent();
    Burst(Normalized(Random::InsideUnitSphere()));
}

void EvolveFragment::Burst(Vec3 direction) {
    // The turn ends within 0.25 s and the jump takes at least 0.5 s, so it is over before
    // `Collect` starts another.
    Tween::Rotate(this, RandomAngles(), 0.25f);
    const float seconds = Random::Range(0.5f, 0.75f);
    const float distance = Random::Range(2.f, 4.5f);
    // The direction's height is ignored: the landing point is 1.5 to 2.25 higher than the start,
    // depending on the time. A steep direction therefore lands closer than `distance`.
    const Vec3 flight(direction.x * distance, JumpHeight * seconds, direction.z * distance);
    Tween::Jump(this, node().Position() + flight, JumpHeight, 1, seconds).OnComplete(this, &EvolveFragment::Collect);
}

/// It flies as a child of the camera, since the bar moves down the road with that.
void EvolveFragment::Collect() {
    Node& camera = Camera::Main()->node();
    // Worked out once, in the camera's space, which stays right while the camera moves.
    const Vec3 target = camera.InverseTransformPoint(Progress().evolveTargetPosition());
    node().SetParent(camera);
    Tween::LocalRotate(this, RandomAngles(), CollectSeconds).SetEase(Ease::Linear);
    Tween::Scale(this, 1, CollectSeconds).SetEase(Ease::Linear);
    Tween::LocalJump(this, target, JumpHeight, 1, CollectSeconds)
        .OnComplete(this, &EvolveFragment::CompleteCollectMovement);
}

void EvolveFragment::CompleteCollectMovement() {
    // Switched off, not destroyed, so that it can be thrown again.
    node().SetActive(false);
    Haptics::Soft();
    Progress().addEvolveValue(1);
}

EvolveFragment& BuildEvolveFragment(Node& parent) {
    Node& fragment = parent.AddChild("EvolveFragment");
    MeshRenderer& renderer = AddShape(fragment, Shape::Ball, Color::Hex(0xb57bff), {}, Vec3(0.4f));
    renderer.glow = 0.4f;
    return fragment.Add<EvolveFragment>(renderer);
}

}  // namespace qs
