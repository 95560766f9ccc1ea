#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "game/core/config/config_row.h"
#include "game/core/mono_singleton.h"
#include "game/equipment/chests/chest_rules.h"
#include "game/equipment/chests/chest_section.h"
#include "game/equipment/gear/gear_types.h"
#include "game/ui/rewards/chest_opening_entry.h"

namespace qs {

class ChestItemDropProbablitiesPanel;
class ChestOpeningPanel;

/// The Rare and Epic gear chests: their keys, gems, adverts and the day's free Rare chest, the rolls and the
/// guarantee every so many openings.
class ChestManager : public MonoSingleton<ChestManager> {
public:
    static constexpr std::string_view CHEST_SAVE_DATA_KEY = "ChestSaveData";

    void Init();

    /// With keys, up to ten at a tap; else with gems; else to the gem offers.
    void HandleOnRareChestPurchaseButtonClicked() { HandleOnPurchaseButtonClicked(ChestType::Rare); }
    void HandleOnEpicChestPurchaseButtonClicked() { HandleOnPurchaseButtonClicked(ChestType::Epic); }
    void HandleOnRareChestRewardedAdButtonClicked() { HandleOnRewardedAdButtonClicked(ChestType::Rare); }
    void HandleOnEpicChestRewardedAdButtonClicked() { HandleOnRewardedAdButtonClicked(ChestType::Epic); }
    void HandleOnRareFreeClaimButtonClicked();
    /// 0 for the Rare chest's odds, anything else for the Epic chest's.
    void OpenProbablitiesPanel(int chestTypeIndex);

    /// Wires the shop's chest section to the chests and shows their state.
    void BindSection(const ChestSectionView& section);
    const ChestSectionView& Section() const { return section_; }

    void HandleAffordability();
    void HandleRemainingGuaranteedTexts();
    /// Each second while the shop is open: the time to the adverts of the next day, once the day's are spent.
    void HandleCountDownTexts();
    void UpdateFreeChestUI();
    void OnShopPanelOpenStateChanged(bool isOpen);

    bool CanAffordChest(ChestType chestType) const;
    const ChestConfig* GetChestConfig(ChestType chestType) const;
    void OpenChestWithGems(ChestType chestType);
    /// Rolls and grants `openCount` chests of a kind, then shows what they gave.
    void OpenChest(ChestType chestType, int openCount);
    int GetChestOpenCount(ChestType chestType) const;
    /// The chests' gear: every piece that is not S-tier.
    /// Read by tests; nothing in the game asks for it from outside.
    const std::vector<ConfigRow<GearData>>& GearPool() const { return gearDatas; }

    /// The day's free Rare chest, read by the shop's badge and set by the gear tutorial.
    ChestSaveData chestSaveData;
    /// While set, an opening takes one key and gives the pool's second piece at Base: the gear tutorial's chest.
    bool isChestOpeningOverriden = false;
    void SaveChestData() const;
    /// Made when first needed.
    ChestOpeningPanel& OpeningPanel();

private:
    void HandleOnPurchaseButtonClicked(ChestType chestType);
    void HandleOnRewardedAdButtonClicked(ChestType chestType);
    void LoadChestData();
    void CheckAndUpdateDailyFreeChest();
    std::vector<ChestOpeningEntry> GiveRewards(const std::vector<ChestRewardType>& yields, ChestType chestType);
    ChestOpeningEntry GiveGear(const GearData& gear, Rarity rarity);

    std::map<ChestType, int> openCounts;
    std::vector<ConfigRow<GearData>> gearDatas;
    Ref<ChestOpeningPanel> openingPanel_;
    Ref<ChestItemDropProbablitiesPanel> oddsPanel_;
    ChestSectionView section_;
};

}  // namespace qs
