/*
 * Keeps a stack of blends, oldest first, and folds it into one shot for the node and its camera.
 * BlendTo only adds an entry; LateUpdate tracks, mixes and drops entries.
 */
#include "engine/render/camera_rig.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"

namespace qs {
namespace {

Shot Mix(const Shot& from, const Shot& to, float share) {
    return {Lerp(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share),
            Lerp(from.fieldOfView, to.fieldOfView, share)};
}

}  // namespace

void CameraRig::BlendTo(VirtualCamera& camera, float seconds) {
    if (Live().Get() == &camera) return;
    // A camera that is already followed in an older blend keeps its motion and does not start
    // anew.
    const bool tracked = std::ranges::any_of(
        blends_, [&](const Blend& blend) { return blend.tracked && blend.camera.Get() == &camera; });
    blends_.push_back({.camera = camera, .seconds = seconds, .tracked = tracked});
}

void CameraRig::LateUpdate() {
    // Goes first, because the loop uses each camera without a check.
    std::erase_if(blends_, [](const Blend& blend) { return !blend.camera; });
    if (blends_.empty()) return;

    const float delta = Time::Delta();
    Shot shot;
    int covered = 0;
    for (int i = 0; i < Count(blends_); ++i) {
        Blend& blend = blends_[i];
        if (std::exchange(blend.tracked, true)) {
            blend.camera->Track(delta);
        } else {
            blend.camera->Track();
        }
        blend.elapsed += delta;
        // The first entry has nothing beneath it to mix with. A blend of 0 seconds also ends here,
        // before smoothstep could divide by zero.
        if (i == 0 || blend.elapsed >= blend.seconds) {
            shot = blend.camera->GetShot();
            covered = i;
        } else {
            shot = Mix(shot, blend.camera->GetShot(), glm::smoothstep(0.f, blend.seconds, blend.elapsed));
        }
    }
    // If the second of three entries is complete, it hides the first, which goes; the third goes
    // on blending over it.
    blends_.erase(blends_.begin(), blends_.begin() + covered);

    node().SetPosition(shot.position);
    node().SetRotation(shot.rotation);
    if (Camera* camera = node().Get<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

}  // namespace qs
