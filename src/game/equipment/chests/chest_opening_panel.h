#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"
#include "game/equipment/chests/chest_rules.h"
#include "game/ui/kit/panels.h"
#include "game/ui/rewards/chest_opening_entry.h"

namespace qs {

class GearBox;
class InventoryItemBox;
class UiParticles;

struct ChestOpeningView {
    kit::PanelView panel;
    Ref<Image> chestImage;
    Ref<Image> shadowImage;
    Ref<UiParticles> burst;
    Ref<InventoryItemBox> inventoryItemBox;
    Ref<GearBox> gearBox;
    Ref<Node> remainingItemsSection;
    Ref<Text> remainingItemsCountText;
    Ref<Text> tapToContinueText;
    Ref<Text> rarityText;
    Ref<Text> itemNameText;
    Ref<Text> setNameText;
    /// Covers the panel: a tap anywhere goes on.
    Ref<Button> tapCatcher;
};
ChestOpeningView BuildChestOpeningView(Node& layer);

/// Shows what a chest gave, one reward a tap, as the chest falls in and bursts; then the whole list.
class ChestOpeningPanel final : public MonoSingleton<ChestOpeningPanel> {
public:
    explicit ChestOpeningPanel(const ChestOpeningView& view);

    /// The rewards are granted already.
    void AnimateChestOpening(std::vector<ChestOpeningEntry> entries, ChestType chestType);
    /// A tap anywhere: the running step jumps to its end and the next reward comes, or the list after the last.
    void ProceedCurrentOpening();
    void HandleRemainingItemsSection();

    bool IsOpeningActive() const { return isOpeningActive; }
    const ChestOpeningView& View() const { return view_; }

private:
    /// Sets the box of the entry and tells its rarity.
    Rarity SetUpEntry(const ChestOpeningEntry& entry);
    void ResetStage(Rarity rarity);
    void FallIn();
    void HopIn();

    ChestOpeningView view_;
    bool isOpeningActive = false;
    int openingIndex = 0;
    std::vector<ChestOpeningEntry> currentOpenings;
    ChestType currentChestType{};
    Sequence sequence;
    std::function<void()> ItemMoveAction;
};

ChestOpeningPanel& BuildChestOpeningPanel(Node& layer);

}  // namespace qs
