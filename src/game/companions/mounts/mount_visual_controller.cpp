/*
 * Shows one mount's model swaying on a stand and lets two arrows step through the mounts. Show and
 * the arrows keep the current index between 0 and the given maximum, and Refresh then sets arrows,
 * name and model from it. Only the arrows announce the new index to the game; Show does not.
 * Closing the page removes the model, and opening it does not bring the model back, so a new Show
 * has to follow.
 */
#include "game/companions/mounts/mount_visual_controller.h"

#include "engine/render/model_preview.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/companions/mounts/mount_equipper.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"

namespace qs {
namespace {

/// The stand turns from side to side, so that the mount is seen from the side and the front.
constexpr float SwayFrom = 35, SwayTo = 95, SwaySeconds = 3.5f;

}  // namespace

void MountModelVisualController::SetActiveMountModel(int mountIndex) {
    const auto& mounts = Config().mountDataSOs.Rows();
    // With 5 mounts, 7 becomes 4 and -2 becomes -1; an empty table gives -1 too.
    const int index = mountIndex < 0 || mounts.empty() ? -1 : std::min(mountIndex, Count(mounts) - 1);
    // Asking again for the mount on show leaves its stand alone, so that the pop and the sway do
    // not start over.
    if (index == shown_ && (index < 0 || stand_)) return;
    shown_ = index;
    if (stand_) stand_->Destroy();
    if (index < 0 || !mountCamera) return;
    Node& stand = mountCamera->Stage().AddChild("Stand");
    stand_ = stand;
    SpawnMountModel(stand, mounts[index].mountModel);
    stand.SetLocalEuler({0, SwayFrom, 0});
    stand.SetScale(0.7f);
    Tween::Scale(stand, 1, 0.3f).SetEase(Ease::OutBack);
    // One swing takes 3.5 seconds, so there and back takes 7.
    Tween::LocalRotate(stand, {0, SwayTo, 0}, SwaySeconds).SetEase(Ease::InOutSine).SetLoops(Forever, Loop::Yoyo);
}

void MountModelVisualController::Start() {
    TheEvents<CompanionEvents>().OnActiveStatusMountPanel.Add(
        this, &MountModelVisualController::HandleOnActiveStatusMountPanel);
}

void MountModelVisualController::HandleOnActiveStatusMountPanel(bool isActive) {
    if (mountCamera) mountCamera->node().SetActive(isActive);
    if (!isActive) SetActiveMountModel(-1);
}

void MountVisualController::Start() {
    leftButton->onClickBound.Add(this, &MountVisualController::OnLeft);
    rightButton->onClickBound.Add(this, &MountVisualController::OnRight);
}

void MountVisualController::Show(int index, int maxIndex) {
    // A negative maximum becomes 0, since std::clamp needs its upper bound to be no less than its
    // lower one.
    maxMountIndex_ = std::max(maxIndex, 0);
    currentMountIndex_ = std::clamp(index, 0, maxMountIndex_);
    Refresh();
}

void MountVisualController::OnLeft() {
    currentMountIndex_ = std::max(currentMountIndex_ - 1, 0);
    Refresh();
    // Sent after Refresh, so listeners run when the preview has already moved. It is sent even
    // when the index was at the end and stayed there.
    TheEvents<CompanionEvents>().OnClickMountVisual.Invoke(currentMountIndex_);
}

void MountVisualController::OnRight() {
    currentMountIndex_ = std::min(currentMountIndex_ + 1, maxMountIndex_);
    Refresh();
    TheEvents<CompanionEvents>().OnClickMountVisual.Invoke(currentMountIndex_);
}

void MountVisualController::Refresh() {
    const auto& mounts = Config().mountDataSOs.Rows();
    leftButton->node().SetActive(currentMountIndex_ > 0);
    rightButton->node().SetActive(currentMountIndex_ < maxMountIndex_);
    // The maximum comes from the caller, so the index is checked against the table before a name
    // is read.
    mountNameTMP->SetText(HasIndex(mounts, currentMountIndex_) ? mounts[currentMountIndex_].mountName : "");
    if (models) models->SetActiveMountModel(currentMountIndex_);
}

}  // namespace qs
