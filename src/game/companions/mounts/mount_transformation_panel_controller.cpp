/*
 * Holds the index of the selected mount and passes it to the stable when a button is pressed. The
 * queries read the mount table and the mount store anew on each call, so nothing here has to be
 * brought up to date after an unlock or an upgrade. A mount's row in the table is also its id,
 * both in the store and in the stable's calls.
 */
#include "game/companions/mounts/mount_transformation_panel_controller.h"

#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_stable.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"

namespace qs {
namespace {

int Owned(CurrencyType type) {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    return currencies ? currencies->GetCurrencyCount(type) : 0;
}

const std::vector<MountDataSO>& Definitions() { return Config().mountDataSOs.Rows(); }

}  // namespace

float MountTransformationPanelController::GetTotalEffectValue(MountEffectType effectType) {
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    if (!mounts) return 0;
    // TotalEffects works out the totals of the effect types together; the enum's value is the
    // index of the one wanted.
    return TotalEffects(Definitions(), mounts->data)[static_cast<std::size_t>(effectType)];
}

void MountTransformationPanelController::ShowById(int id) {
    if (id >= 0 && id < Count(Definitions())) currentId_ = id;
}

void MountTransformationPanelController::OnClickUnlock() { MountStable::Instance()->UnlockMount(currentId_); }

void MountTransformationPanelController::OnClickUpgrade() { MountStable::Instance()->UpgradeMount(currentId_); }

void MountTransformationPanelController::OnClickMountToggle() { MountStable::Instance()->ToggleRide(currentId_); }

bool MountTransformationPanelController::TryFindFirstActionable(int& index, bool& canUnlockAny,
                                                                bool& canUpgradeAny) const {
    index = -1;
    canUnlockAny = canUpgradeAny = false;
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    if (!mounts || Definitions().empty()) return false;
    const int horseshoes = Owned(CurrencyType::Horseshoe);
    for (int i = 0; i < Count(Definitions()); ++i) {
        // A mount without a record in the store is passed over.
        const MountSave* save = mounts->data.Find(i);
        if (!save) continue;
        const bool unlock = CanUnlock(Definitions()[i], *save),
                   upgrade = CanUpgrade(Definitions()[i], *save, horseshoes);
        if (unlock || upgrade) {
            // The first match in table order ends the search, so both flags describe this one
            // mount and not the rest of the list.
            index = i;
            canUnlockAny = unlock;
            canUpgradeAny = upgrade;
            return true;
        }
    }
    // With only a key to spend the answer is true while index stays -1, so a caller must check
    // index before using it.
    return Owned(CurrencyType::MountChestKey) > 0;
}

bool MountTransformationPanelController::AnyActionableExists() const {
    int index = -1;
    bool canUnlock = false, canUpgrade = false;
    return TryFindFirstActionable(index, canUnlock, canUpgrade);
}

void MountTransformationPanelController::ResetAllRuntimeData() {
    // Cleared first because ShowById ignores an index without a mount: with an empty table the
    // selection ends at -1 instead of keeping the old one.
    currentId_ = -1;
    ShowById(0);
}

}  // namespace qs
