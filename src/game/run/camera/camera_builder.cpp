/*
 * Builds the eye node with the camera and its rig, then one virtual camera per entry of the data
 * file, as children of the manager's node. The order of the entries matters, because the manager
 * finds cameras and blend times by index.
 */
#include "game/run/camera/camera_builder.h"

#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "game/core/asset_kinds.h"
#include "game/run/camera/camera_data.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/player/gm_player.h"

namespace qs {

constexpr std::string_view CamerasPath = "data/cameras.json";
const AssetKind AssetKinds[] = {AssetKind::List<CameraData>(CamerasPath)};

namespace {

void BuildVirtualCamera(Node& parent, const CameraData& data) {
    auto& camera = parent.AddChild(data.name, data.position).Add<VirtualCamera>();
    camera.node().LookAt(data.aim);
    if (data.followsPlayer) camera.follow = camera.lookAt = GMPlayer::Instance()->node();
    camera.followOffset = data.position;
    camera.aimOffset = data.aim;
    camera.tracking = data.tracking;
    camera.damping = data.damping;
    camera.fieldOfView = data.fieldOfView;
}

}  // namespace

void BuildCameras(Node& root) {
    Node& eye = root.AddChild("MainCamera");
    eye.Add<Camera>();

    auto& manager = root.AddChild("CameraManager").Add<CameraManager>();
    manager.rig = eye.Add<CameraRig>();
    manager.virtualCamerasParent = manager.node();
    for (const CameraData& data : LoadAsset<std::vector<CameraData>>(CamerasPath)) {
        // Each pass adds one child and one blend time, so both lists share an index.
        BuildVirtualCamera(manager.node(), data);
        manager.blendSeconds.push_back(data.blendSeconds);
    }
    // The index is 7, so the eighth entry of the data has to be the indication camera.
    manager.indicationCam = manager.node().Child(CameraIndex::Indication).Require<VirtualCamera>();
}

}  // namespace qs
