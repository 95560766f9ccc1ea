#pragma once

#include <vector>

#include "engine/render/camera_rig.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The places of the authored cameras in `CameraManager::vcams`.
namespace CameraIndex {
enum : int { PreGame, Run, FinishLine, SkillArea, Crash, WallOverview, ScrollBlocks, Indication, RoadPoint };
}

/// Switches between the run's cameras, shakes the live one, and flies over the road at the start of a new era.
class CameraManager final : public MonoSingleton<CameraManager> {
public:
    Ref<Node> virtualCamerasParent;
    Ref<CameraRig> rig;
    Ref<VirtualCamera> indicationCam;
    std::vector<Ref<VirtualCamera>> vcams;
    /// How long the blend to each camera takes, by index.
    std::vector<float> blendSeconds;
    /// Set during the start-up of an era's first scene.
    bool isNewChapter = false;

    /// An index without a camera is ignored.
    void ActivateVirtualCamera(int index);
    Ref<VirtualCamera> GetActiveVirtualCamera() const { return activeVirtualCam_; }
    void ShakeCamera(float duration, float amount);
    /// Moves the road-point camera along the road to `zOffset` before the target.
    void SetIndicationCamFollow(const Node& target, float zOffset);

    /// Tweens the follow and aim offsets, for a camera move to come; nothing in the game calls it yet.
    void TranslateCamera(Vec3 followOffset, Vec3 lookOffset, float duration);
    void TranslateCameraBodyFollowOffset(Vec3 offset, float duration);
    void TranslateCameraLookFollowOffset(Vec3 offset, float duration);

    /// Hides the interface and shows the target for a while.
    void IncidateTransform(Node& target, float comebackDelay);
    void ActivateIndicationCam(float comeBackDelay);

private:
    void Awake() override;
    void Start() override;
    void SwitchTo(VirtualCamera& camera, float seconds);
    void TweenOffset(Vec3 VirtualCamera::* offset, Vec3 to, float duration);
    Task FlyOver();

    Ref<VirtualCamera> activeVirtualCam_;
};

}  // namespace qs
