#include "engine/render/virtual_camera.h"

#include "engine/base/time.h"

namespace qs {
namespace {

/// Degrees about each axis: waves of unrelated lengths, which look random and need no random numbers.
Vec3 Noise(double time) {
    const auto wave = [time](double slow, double fast) {
        return static_cast<float>(0.6 * std::sin(time * slow) + 0.4 * std::sin(time * fast));
    };
    return {wave(37, 71), wave(43, 83), wave(29, 59) / 2};
}

}  // namespace

void VirtualCamera::Track(float seconds) {
    // What is left of a move after the damping time: a hundredth.
    constexpr float Decay = 4.6f;
    Vec3 share{1};
    for (int axis = 0; axis < 3; ++axis) {
        if (damping[axis] > 0) share[axis] -= std::exp(-Decay * seconds / damping[axis]);
    }
    if (follow) {
        followed_ = glm::mix(followed_, follow->Position() * tracking, share);
        node().SetPosition(followed_ + followOffset);
    }
    if (lookAt) {
        aimedAt_ = glm::mix(aimedAt_, lookAt->Position() * tracking, share);
        node().LookAt(aimedAt_ + aimOffset);
    }
}

Shot VirtualCamera::GetShot() const {
    const Vec3 turn = Vec3{tilt, pan, 0} + Noise(Time::UnscaledNow()) * amplitudeGain;
    return {node().Position(), node().Rotation() * FromEuler(turn), fieldOfView * zoomScale};
}

}  // namespace qs
