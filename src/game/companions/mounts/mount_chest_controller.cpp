/*
 * Turns a press of the chest button, or a tutorial's fixed reward, into mounts from the stable and
 * shows them. Both paths meet in one method, which refreshes the mount panel and hands the ids to
 * the reveal before starting it.
 */
#include "game/companions/mounts/mount_chest_controller.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "game/companions/mounts/mount_chest_animation_controller.h"
#include "game/companions/mounts/mount_chest_rules.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_stable.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

const MountChestDataSO& MountChestController::Data() { return LoadAsset<MountChestDataSO>(DataPath); }

void MountChestController::Init() {
    if (!chestButton) return;
    // Removing first keeps a repeated Init from binding the handler twice.
    chestButton->onClick.Remove(this, &MountChestController::OnChestButtonClicked);
    chestButton->onClick.Add(this, &MountChestController::OnChestButtonClicked);
}

MountChestAnimationController& MountChestController::Reveal() {
    if (const Ref<MountChestAnimationController> reveal = MountChestAnimationController::Instance()) return *reveal;
    return BuildMountChestAnimation(*UIManager::Instance()->popupPanel);
}

void MountChestController::OnChestButtonClicked() {
    if (Time::UnscaledNow() < clickGuardUntilTime_) return;
    // Set before the stable is asked, so a press that draws nothing also starts the wait: one at
    // 10.0 blocks presses until 10.35. Unscaled time lets it run out while the game is paused.
    clickGuardUntilTime_ = Time::UnscaledNow() + minClickInterval;
    const std::vector<int> drawn = MountStable::Instance()->OpenChest();
    if (!drawn.empty()) OnChestOpened(drawn);
}

void MountChestController::SetManualRewardForTutorial(int mountId) {
    if (!MountStable::Instance()->OpenChestForTutorial(mountId)) {
        Log::Error("Mount data cannot be null for tutorial reward!");
        return;
    }
    OnChestOpened({mountId});
    // Holds back a button press that comes right after the tutorial's reward.
    clickGuardUntilTime_ = Time::UnscaledNow() + minClickInterval;
}

void MountChestController::OnChestOpened(const std::vector<int>& drawn) {
    if (const Ref<MountPanelManager> panel = MountPanelManager::Instance()) panel->RefreshMountPanelStates();
    MountChestAnimationController& reveal = Reveal();
    reveal.SetRewardsCache(drawn);
    reveal.StartAnimation();
}

}  // namespace qs
