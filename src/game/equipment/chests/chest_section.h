#pragma once

#include "game/equipment/chests/chest_rules.h"
#include "game/ui/kit/panels.h"

namespace qs {

/// The card of one kind of gear chest.
struct ChestCardView {
    Ref<Node> node;
    Ref<kit::TileButton> purchaseButton;
    /// On the purchase button.
    Ref<Text> gemText;
    Ref<kit::TileButton> rewardedAdButton;
    Ref<Text> freeCountDownText;
    Ref<Text> remainingGuaranteedText;
    Ref<kit::TileButton> oddsButton;
};

/// The gear chests' part of the shop: a card for each kind, the day's free Rare chest, and a padlock before the
/// gear's era.
struct ChestSectionView {
    Ref<Node> node;
    ChestCardView rare;
    ChestCardView epic;
    Ref<kit::TileButton> rareFreeClaimButton;
    Ref<Node> lockedUI;

    const ChestCardView& Card(ChestType type) const { return type == ChestType::Epic ? epic : rare; }
};

inline constexpr float ChestSectionHeight = 2 * 370 + 20;
ChestSectionView BuildChestSection(Node& parent, At at = At::TopStrip(ChestSectionHeight));

}  // namespace qs
