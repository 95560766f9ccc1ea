/*
 * Keeps the model under the equipper's node in step with the ridden mount in the save, and sets a
 * model walking when a level starts. The equipper looks once at its start and again at each change
 * event, and swaps the model when the index differs.
 */
#include "game/companions/mounts/mount_equipper.h"

#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"

namespace qs {

void Mount::Start() { TheEvents<LevelEvents>().OnLevelStarted.Add(this, &Mount::HandleOnLevelStarted); }

void Mount::HandleOnLevelStarted(int /*levelNo*/) { SetAnimationBool("IsWalking", true); }

void Mount::SetAnimationBool(std::string_view boolName, bool value) {
    if (mountAnimator) mountAnimator->SetBool(boolName, value);
}

Mount& SpawnMountModel(Node& parent, const std::string& model) {
    Node& node = SpawnModel(parent, model).node();
    Mount& mount = node.Add<Mount>();
    mount.mountAnimator = node.Add<Animator>("mount");
    return mount;
}

void MountEquipper::Start() {
    HandleOnMountEquipped();
    TheEvents<CompanionEvents>().OnMountedMountChanged.Add(this, &MountEquipper::HandleOnMountEquipped);
}

void MountEquipper::HandleOnMountEquipped() {
    const bool rides = UsesRaceCarryOverMetaSystems(CurrentGameMode());
    const int mounted = rides ? MountSaveLoad::GetMountedIndex() : -1;
    // Going from nobody to nobody needs no work either. An index on record without a model, such
    // as one that was outside the table, is tried again.
    if (mounted == shownIndex_ && (mounted < 0 || shown_)) return;
    if (shown_) shown_->Destroy();
    shownIndex_ = mounted;
    const auto& mounts = Config().mountDataSOs.Rows();
    // The old model is already gone and the index recorded, so nobody ridden leaves the place
    // empty.
    if (!HasIndex(mounts, mounted)) return;
    shown_ = SpawnMountModel(node(), mounts[mounted].mountModel).node();
}

}  // namespace qs
