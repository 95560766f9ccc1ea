#include "game/companions/mounts/mount_transformation_panel_controller.h"

#include "game/companions/mounts/mount_save_load.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"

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
    return TotalEffects(Definitions(), mounts->data)[static_cast<std::size_t>(effectType)];
}

void MountTransformationPanelController::ShowById(int id) {
    if (id >= 0 && id < Count(Definitions())) currentId_ = id;
}

void MountTransformationPanelController::OnClickUnlock() {
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    MountSave* save = mounts ? mounts->data.Find(currentId_) : nullptr;
    if (!save || currentId_ >= Count(Definitions())) return;
    if (!Unlock(Definitions()[currentId_], *save)) return;
    mounts->SaveAll();
}

void MountTransformationPanelController::OnClickUpgrade() {
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    MountSave* save = mounts ? mounts->data.Find(currentId_) : nullptr;
    if (!save || currentId_ >= Count(Definitions())) return;
    const MountDataSO& mount = Definitions()[currentId_];
    const int horseshoes = mount.UpgradeCost(save->mountLevel).horseshoes;
    if (!Upgrade(mount, *save, Owned(CurrencyType::Horseshoe))) return;
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Horseshoe, horseshoes, "spend_mount_upgrade_button");
    GameManager::Instance()->OnMountLevelUpgraded.Invoke();
    mounts->SaveAll();
}

void MountTransformationPanelController::OnClickMountToggle() {
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    const MountSave* save = mounts ? mounts->data.Find(currentId_) : nullptr;
    if (!save || !IsOwned(save->mountCardStatusType)) return;
    mounts->SetMounted(mounts->data.mountedId == currentId_ ? -1 : currentId_);
    mounts->SaveAll();
}

bool MountTransformationPanelController::TryFindFirstActionable(int& index, bool& canUnlockAny,
                                                                bool& canUpgradeAny) const {
    index = -1;
    canUnlockAny = canUpgradeAny = false;
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    if (!mounts || Definitions().empty()) return false;
    const int horseshoes = Owned(CurrencyType::Horseshoe);
    for (int i = 0; i < Count(Definitions()); ++i) {
        const MountSave* save = mounts->data.Find(i);
        if (!save) continue;
        const bool unlock = CanUnlock(Definitions()[i], *save),
                   upgrade = CanUpgrade(Definitions()[i], *save, horseshoes);
        if (unlock || upgrade) {
            index = i;
            canUnlockAny = unlock;
            canUpgradeAny = upgrade;
            return true;
        }
    }
    return Owned(CurrencyType::MountChestKey) > 0;
}

bool MountTransformationPanelController::AnyActionableExists() const {
    int index = -1;
    bool canUnlock = false, canUpgrade = false;
    return TryFindFirstActionable(index, canUnlock, canUpgrade);
}

void MountTransformationPanelController::ResetAllRuntimeData() {
    currentId_ = -1;
    if (const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance()) {
        mounts->SetMounted(-1);
        mounts->SaveAll();
    }
    ShowById(0);
}

}  // namespace qs
