#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "engine/ui/pointer.h"
#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"
#include "game/ui/rewards/chest_opening_entry.h"

namespace qs {

class CanvasGroup;
struct GearData;
struct MountDataSO;
struct PetData;

/// The popup that shows what has just been granted, five boxes to a row, until it is touched. It grants nothing.
/// Each display replaces what it showed before.
class RewardsPanel final : public MonoSingleton<RewardsPanel>, public PressHandler {
public:
    Ref<CanvasGroup> canvasGroup;
    /// Grows with the rows that it holds.
    Ref<Node> panelRectTransform;
    Ref<Node> rewardsContainer;
    std::vector<Ref<Node>> itemBoxes;
    bool isPanelOpen = false;

    void DisplayReward(const InventoryItem* item, int quantity);
    void DisplayReward(CurrencyType currencyType, int quantity);
    void DisplayReward(const GearData* item, Rarity rarity);
    void DisplayReward(const MountDataSO* mountData, Rarity rarity, int amount, Color rarityColor);
    void DisplayReward(const PetData* petData, Rarity rarity, int amount, Color rarityColor);

    void DisplayRewards(const std::vector<const InventoryItem*>& items);
    /// Cards of mounts: each with its rarity, count and rarity colour.
    void DisplayRewards(const std::vector<std::tuple<const MountDataSO*, Rarity, int, Color>>& mounts);
    void DisplayRewards(const std::vector<std::pair<const InventoryItem*, int>>& items);
    void DisplayRewards(const std::vector<std::pair<CurrencyType, int>>& currencies);
    void DisplayRewards(const std::vector<std::pair<const GearData*, Rarity>>& gears);
    void DisplayRewards(const std::vector<ChestOpeningEntry>& entries);

    void OpenPanel();
    void ClosePanel();
    void ClearRewards();
    /// Whatever opened by itself in the layer of popups while it was open has not been seen yet: it opens anew as
    /// this closes, and takes no taps meant to close this.
    Ref<Node> popupLayer;

    void OnPointerDown(const PointerEvent& /*event*/) override { ClosePanel(); }

private:
    /// Clears and opens the popup, lets `addBoxes` fill the container, and pops the boxes in.
    void Display(const std::function<void()>& addBoxes);
    void AddItemBox(const InventoryItem* item, int quantity);
    void AddGearBox(const GearData* gear, Rarity rarity);
    void ArangeItemBoxes();

    std::int64_t openedOn_ = 0;
};

RewardsPanel& BuildRewardsPanel(Node& layer);

}  // namespace qs
