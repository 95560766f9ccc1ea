/*
 * Keeps one virtual camera live and hands each change to the rig as a timed blend. Awake collects
 * the cameras and picks the pre-game one, so the parent, the rig and the blend times must be set
 * before it runs. Switches by index and the fly-over both end in SwitchTo, which records the live
 * camera that shakes, offset tweens and the return from an indication rely on.
 */
#include "game/run/camera/camera_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/util/ui_tools.h"
#include "game/run/camera/fly_over_title.h"
#include "game/run/wall/level_end.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float FlyOverStartBeforeFinish = 8.2f;
constexpr float FlyOverHoldSeconds = 0.25f;
constexpr float FlyOverSeconds = 8;
constexpr float FlyOverRestSeconds = 0.25f;

constexpr float InterfaceFadeSeconds = 0.2f;

void HideInterface() { UIManager::Instance()->uiCanvasGroup->SetShown(false); }

void ShowInterface() { Extentions::FadeCanvasIn(UIManager::Instance()->uiCanvasGroup, InterfaceFadeSeconds); }

}  // namespace

void CameraManager::Awake() {
    vcams = virtualCamerasParent->GetAllInChildren<VirtualCamera>(Include::Inactive);
    ActivateVirtualCamera(CameraIndex::PreGame);
}

void CameraManager::Start() {
    // The flag is read once, here, so it must be set before Start runs.
    if (isNewChapter) StartRoutine(FlyOver());
}

void CameraManager::ActivateVirtualCamera(int index) {
    if (HasIndex(vcams, index)) SwitchTo(*vcams[index], ClampedAt(blendSeconds, index));
}

void CameraManager::SwitchTo(VirtualCamera& camera, float seconds) {
    activeVirtualCam_ = camera;
    rig->BlendTo(camera, seconds);
}

Task CameraManager::FlyOver() {
    // The interface stays hidden for 0.25 + 8 + 0.25 = 8.5 seconds, while the title, started at
    // the same moment, lasts 8.
    HideInterface();
    ShowFlyOverTitle(FlyOverSeconds);
    if (const Ref<Node> finish = LevelEnd::Instance()->LevelEndFinish)
        SetIndicationCamFollow(*finish, FlyOverStartBeforeFinish);
    // Zero seconds makes this a cut; the long blend to the pre-game camera below is the flight
    // itself.
    SwitchTo(*vcams[CameraIndex::RoadPoint], 0);
    co_await Seconds(FlyOverHoldSeconds);
    SwitchTo(*vcams[CameraIndex::PreGame], FlyOverSeconds);
    co_await Seconds(FlyOverSeconds + FlyOverRestSeconds);
    ShowInterface();
    TheEvents<ProgressionEvents>().OnChapterStartCamFinishedMoving.Invoke();
}

void CameraManager::SetIndicationCamFollow(const Node& target, float zOffset) {
    Node& camera = vcams.at(CameraIndex::RoadPoint)->node();
    // Only z changes: a target at z 100 with an offset of 8.2 puts the camera at z 91.8.
    camera.SetPosition({Vec2(camera.Position()), target.Position().z - zOffset});
}

void CameraManager::ShakeCamera(float duration, float amount) {
    // The shake fades out on the camera that was live at the call, even if another takes over
    // meanwhile.
    VirtualCamera& camera = *activeVirtualCam_;
    camera.amplitudeGain = amount;
    Tween::Field(camera, &VirtualCamera::amplitudeGain, 0, duration);
}

void CameraManager::TranslateCamera(Vec3 followOffset, Vec3 lookOffset, float duration) {
    TranslateCameraBodyFollowOffset(followOffset, duration);
    TranslateCameraLookFollowOffset(lookOffset, duration);
}

void CameraManager::TranslateCameraBodyFollowOffset(Vec3 offset, float duration) {
    TweenOffset(&VirtualCamera::followOffset, offset, duration);
}

void CameraManager::TranslateCameraLookFollowOffset(Vec3 offset, float duration) {
    TweenOffset(&VirtualCamera::aimOffset, offset, duration);
}

void CameraManager::TweenOffset(Vec3 VirtualCamera::* offset, Vec3 to, float duration) {
    VirtualCamera& camera = *activeVirtualCam_;
    for (int axis = 0; axis < 3; ++axis) Tween::Field(camera, offset, axis, to[axis], duration);
}

void CameraManager::IncidateTransform(Node& target, float comebackDelay) {
    indicationCam->follow = indicationCam->lookAt = target;
    HideInterface();
    ActivateIndicationCam(comebackDelay);
}

void CameraManager::ActivateIndicationCam(float comeBackDelay) {
    const auto indexOf = [this](Ref<VirtualCamera> camera) {
        // A camera missing from the list gives the list's size, an index that
        // ActivateVirtualCamera ignores.
        return static_cast<int>(std::ranges::find(vcams, camera) - vcams.begin());
    };
    // Read before the switch, which overwrites activeVirtualCam_.
    const int previous = indexOf(activeVirtualCam_);
    ActivateVirtualCamera(indexOf(indicationCam));
    Tween::Delay(this, comeBackDelay, [this, previous] {
        ActivateVirtualCamera(previous);
        ShowInterface();
    });
}

}  // namespace qs
