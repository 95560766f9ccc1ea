#include "game/companions/mounts/mount_chest_controller.h"

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/rewards/rewards_panel.h"

namespace qs {

const MountChestDataSO& MountChestController::Data() { return LoadAsset<MountChestDataSO>(DataPath); }

int MountChestController::CurrentMountProgression() {
    const Ref<MountContentPanelController> content = MountContentPanelController::Instance();
    return content ? content->GetCurrentStatsIndex() : 0;
}

void MountChestController::OnChestButtonClicked() {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    const int keys = currencies ? currencies->GetCurrencyCount(CurrencyType::MountChestKey) : 0;
    if (keys < 1 || !mounts) return;
    const auto& definitions = Config().mountDataSOs.Rows();
    const std::vector<int> rolled = Data().Roll(definitions, keys, CurrentMountProgression(), Random::Value);
    if (rolled.empty()) return;

    currencies->SpendCurrency(CurrencyType::MountChestKey, keys, "spend_mount_chest_key");
    std::map<int, int> cards;
    for (const int id : rolled) {
        mounts->data.SetMountCardCount(id, mounts->data.GetMountCardCount(id) + 1);
        ++cards[id];
    }
    mounts->SaveAll();
    if (const Ref<MountPanelManager> panel = MountPanelManager::Instance()) panel->RefreshMountPanelStates();
    if (const Ref<RewardsPanel> rewards = RewardsPanel::Instance()) {
        std::vector<std::tuple<const MountDataSO*, Rarity, int, Color>> boxes;
        for (const auto& [id, count] : cards) {
            const MountDataSO& mount = definitions[id];
            boxes.emplace_back(&mount, mount.mountRarity, count,
                               MountPanelManager::GetMountRarityColor(mount.mountRarity));
        }
        rewards->DisplayRewards(boxes);
    }
    GameManager::Instance()->OnMountChestOpened.Invoke();
}

}  // namespace qs
