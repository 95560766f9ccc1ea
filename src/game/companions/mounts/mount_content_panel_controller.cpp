#include "game/companions/mounts/mount_content_panel_controller.h"

#include "engine/base/assets.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"

namespace qs {
namespace {

int Horseshoes() {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    return currencies ? currencies->GetCurrencyCount(CurrencyType::Horseshoe) : 0;
}

constexpr const char* SpendSource = "spend_horseshoe";

}  // namespace

void MountContentPanelController::InitData() {
    if (std::exchange(isDataInitialized_, true)) return;
    if (const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance()) {
        progress_.level = std::max(mounts->data.mountContentLevel, 0);
        progress_.fill = Clamp01(mounts->data.mountContentSliderValue);
    }
}

const MountStatsDataSO& MountContentPanelController::Table() const { return LoadAsset<MountStatsDataSO>(TablePath); }

bool MountContentPanelController::CanLevelUp() const {
    if (progress_.IsOnLastRow(Table())) return false;
    if (!CurrencyManager::Instance()) return levelUpCostPerPress <= 0;
    return Horseshoes() >= levelUpCostPerPress;
}

bool MountContentPanelController::CanQuickLevelUp() const {
    if (progress_.IsOnLastRow(Table())) return false;
    const int remaining = GetRemainingExpToFillCurrentStar();
    return remaining > 0 && Horseshoes() >= remaining;
}

void MountContentPanelController::TryAddExp(int amount) {
    if (amount < 1) return;
    const std::vector<bool> filled = progress_.AddExp(Table(), amount);
    PushStateToSave();
    GameManager& game = *GameManager::Instance();
    for (const bool newTier : filled) {
        game.OnMountPanelStarFilled.Invoke();
        if (newTier) game.OnMountPanelTierLeveledUp.Invoke();
    }
}

void MountContentPanelController::OnLevelUpClicked() {
    if (progress_.IsAtHardCap(Table()) || Horseshoes() < levelUpCostPerPress) return;
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Horseshoe, levelUpCostPerPress, SpendSource);
    TryAddExp(levelUpCostPerPress);
    GameManager::Instance()->OnMountPanelLevelUpPressed.Invoke();
}

void MountContentPanelController::OnQuickLevelUpClicked() {
    const int remaining = GetRemainingExpToFillCurrentStar();
    if (progress_.IsAtHardCap(Table()) || remaining <= 0 || Horseshoes() < remaining) return;
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Horseshoe, remaining, SpendSource);
    TryAddExp(remaining);
    GameManager::Instance()->OnMountPanelQuickLevelUpPressed.Invoke();
}

void MountContentPanelController::ResetAllRuntimeValues() {
    progress_ = {};
    PushStateToSave();
}

void MountContentPanelController::PushStateToSave() {
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    if (!mounts) return;
    progress_.level = std::max(progress_.level, 0);
    progress_.fill = Clamp01(progress_.fill);
    mounts->data.SetMountContentLevel(progress_.level);
    mounts->data.SetMountContentSliderValue(progress_.fill);
    mounts->SaveAll();
}

}  // namespace qs
