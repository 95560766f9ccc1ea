/*
 * Answers how far the shared mount level has come and whether a press could raise it, and passes
 * the presses on to the stable. The level is read from the store at each call, so no copy here can
 * go out of date.
 */
#include "game/companions/mounts/mount_content_panel_controller.h"

#include "engine/base/assets.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_stable.h"
#include "game/core/currency/currency_manager.h"

namespace qs {
namespace {

int Horseshoes() {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    return currencies ? currencies->GetCurrencyCount(CurrencyType::Horseshoe) : 0;
}

}  // namespace

const MountStatsDataSO& MountContentPanelController::Table() { return LoadAsset<MountStatsDataSO>(TablePath); }

MountContentProgress MountContentPanelController::Progress() const {
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    return mounts ? ContentProgressOf(mounts->data) : MountContentProgress{};
}

bool MountContentPanelController::CanLevelUp() const {
    if (Progress().IsOnLastRow(Table())) return false;
    // Without a currency manager a press counts as affordable when it costs nothing, which the
    // default cost of 1 does not.
    if (!CurrencyManager::Instance()) return levelUpCostPerPress <= 0;
    return Horseshoes() >= levelUpCostPerPress;
}

bool MountContentPanelController::CanQuickLevelUp() const {
    if (Progress().IsOnLastRow(Table())) return false;
    const int remaining = GetRemainingExpToFillCurrentStar();
    // Without the first test, 0 remaining and 0 horseshoes would pass as an affordable press.
    return remaining > 0 && Horseshoes() >= remaining;
}

void MountContentPanelController::OnLevelUpClicked() { MountStable::Instance()->LevelUp(); }

void MountContentPanelController::OnQuickLevelUpClicked() { MountStable::Instance()->QuickLevelUp(); }

}  // namespace qs
