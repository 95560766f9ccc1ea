#include "game/companions/mounts/mount_chest_controller.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "game/companions/mounts/mount_chest_animation_controller.h"
#include "game/companions/mounts/mount_chest_rules.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr const char* SpendSource = "spend_mount_chest_key";

int Keys() {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    return currencies ? std::max(currencies->GetCurrencyCount(CurrencyType::MountChestKey), 0) : 0;
}

}  // namespace

const MountChestDataSO& MountChestController::Data() { return LoadAsset<MountChestDataSO>(DataPath); }

int MountChestController::CurrentMountProgression() {
    const Ref<MountContentPanelController> content = MountContentPanelController::Instance();
    return content ? content->GetCurrentStatsIndex() : 0;
}

void MountChestController::Init() {
    if (!chestButton) return;
    chestButton->onClick.Remove(this, &MountChestController::OnChestButtonClicked);
    chestButton->onClick.Add(this, &MountChestController::OnChestButtonClicked);
}

MountChestAnimationController& MountChestController::Reveal() {
    if (const Ref<MountChestAnimationController> reveal = MountChestAnimationController::Instance()) return *reveal;
    return BuildMountChestAnimation(*UIManager::Instance()->popupPanel);
}

void MountChestController::OnChestButtonClicked() {
    if (Time::UnscaledNow() < clickGuardUntilTime_) return;
    clickGuardUntilTime_ = Time::UnscaledNow() + minClickInterval;
    const int keys = Keys();
    if (keys < 1 || !MountSaveLoad::Instance()) return;
    const std::vector<int> rolled =
        Data().Roll(Config().mountDataSOs.Rows(), keys, CurrentMountProgression(), Random::Value);
    // A roll that yields nothing keeps the keys.
    if (rolled.empty()) return;
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::MountChestKey, keys, SpendSource);
    OnChestOpened(rolled);
    GameManager::Instance()->OnMountChestOpened.Invoke();
}

void MountChestController::SetManualRewardForTutorial(int mountId) {
    if (!FindMountData(mountId)) {
        Log::Error("Mount data cannot be null for tutorial reward!");
        return;
    }
    OnChestOpened({mountId});
    clickGuardUntilTime_ = Time::UnscaledNow() + minClickInterval;
    if (const int keys = Keys(); keys > 0)
        CurrencyManager::Instance()->SpendCurrency(CurrencyType::MountChestKey, keys, SpendSource);
}

void MountChestController::OnChestOpened(const std::vector<int>& rolled) {
    MountSaveLoad& mounts = *MountSaveLoad::Instance();
    for (const int id : rolled) mounts.data.SetMountCardCount(id, mounts.data.GetMountCardCount(id) + 1);
    mounts.SaveAll();
    if (const Ref<MountPanelManager> panel = MountPanelManager::Instance()) panel->RefreshMountPanelStates();
    MountChestAnimationController& reveal = Reveal();
    reveal.SetRewardsCache(rolled);
    reveal.StartAnimation();
}

}  // namespace qs
