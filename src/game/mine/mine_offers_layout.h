/*
 * Declares the references that the pickaxe popup's builder hands back, and the component behind
 * each gem pack row. A row is built first and gets its numbers later through Init.
 */
#pragma once

#include <array>

#include "game/mine/mine_offer_rules.h"
#include "game/ui/kit/panels.h"

namespace qs {

class ExclamationMark;
class InventoryItemBox;

/// One pickaxe pack for gems.
class PickaxeOfferLabel final : public Component {
public:
    PickaxeOfferType offerType = PickaxeOfferType::SmallPack;
    // Both numbers are for display; a purchase looks them up again by offerType.
    int pickaxeCount = 0;
    int gemCost = 0;
    Ref<Text> pickaxeCountText;
    Ref<kit::TileButton> button;

    void Init(int count, int cost);
    void UpdateLabel();
    void HandleOnButtonClicked();
};

struct MineOffersView {
    kit::PanelView popup;
    Ref<kit::TileButton> freePickaxeButton;
    Ref<kit::TileButton> rewardedGemButton;
    Ref<Node> remainingTimeUntilRefreshTextBackground;
    Ref<Text> remainingTimeUntilRefreshText;
    Ref<ExclamationMark> freePickaxeClaimExclamationMark;
    // Indexed by the value of PickaxeOfferType.
    std::array<Ref<PickaxeOfferLabel>, 3> packs;
    Ref<kit::TileButton> bundleButton;
    /// The bundle's pickaxes, drills and dynamite.
    std::array<Ref<InventoryItemBox>, 3> bundleItemBoxes;
};

MineOffersView BuildMineOffersView(Node& layer);

}  // namespace qs
