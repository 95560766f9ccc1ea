#pragma once

#include <vector>

#include "game/core/config/config_row.h"
#include "game/core/pools/basic_pool.h"
#include "game/core/rarity.h"
#include "game/equipment/chests/chest_rules.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class GearBox;
class InventoryItemBox;
class ScrollView;
struct GearData;

/// One piece of a row, with its own chance.
class ItemDropProbablityLabel final : public Component {
public:
    Ref<GearBox> gearBox;
    Ref<Text> probabilityText;

    void InitLabel(const GearData& gearData, Rarity rarity, float probability);
};

/// One reward type of a chest: its chance, and each piece of the pool with its share, or the gear stones.
class ChestRarityItemDropProbablitiesLabel final : public Component {
public:
    static constexpr int columnCount = 5;

    Ref<Text> rarityText;
    Ref<Text> rarityProbablityText;
    Ref<Node> labelsParent;
    Ref<InventoryItemBox> gearStoneBox;

    void Setup(Rarity rarity, float rarityProbability);
    void Setup(int count, float rarityProbability);
    void ClearLabels();

private:
    void Init();
    void SetHeight(int labelCount);

    bool isInitialized = false;
    std::vector<ConfigRow<GearData>> gearDatas;
    BasicPool<ItemDropProbablityLabel> labelPool;
};

/// The odds of one gear chest.
class ChestItemDropProbablitiesPanel final : public Component {
public:
    ChestItemDropProbablitiesPanel(const kit::PanelView& view, ScrollView& scroll);

    void OpenPanel(const ChestConfig& chestConfig);
    void ClosePanel();
    bool IsOpen() const { return view_.IsShown(); }

    /// The same number for the gear, and Common for gear stones.
    static Rarity GetRarityFromChestRewardType(ChestRewardType rewardType);

private:
    void Setup(const ChestConfig& chestConfig);

    kit::PanelView view_;
    Ref<ScrollView> scroll_;
    BasicPool<ChestRarityItemDropProbablitiesLabel> chestRarityItemDropProbablitiesLabelPool;
    ModalScope modal_;
};

ChestItemDropProbablitiesPanel& BuildDropChancesPanel(Node& layer);

}  // namespace qs
