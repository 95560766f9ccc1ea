#pragma once

#include <vector>

#include "game/core/cards/previlige_card_type.h"
#include "game/ui/kit/controls.h"

namespace qs {

class ExclamationMark;
class UiParticles;

struct CardOfferView {
    Ref<Node> node;
    Ref<Text> remaningTimeTMP;
    /// A line for each benefit; none on a compact offer.
    std::vector<Ref<Text>> benefitLines;
    /// Takes the card; it stands while the card is not active.
    Ref<kit::TileButton> purchaseButton;
    Ref<Node> activeButtonGo;
    /// Over the card before its era; Raid only.
    Ref<Node> lockedSection;
    Ref<Text> lockedText;

    // The daily reward, Skarvens only.
    Ref<Node> dailyRewardOpenedGo;
    Ref<Node> dailyRewardClosedGo;
    Ref<kit::TileButton> claimButton;
    Ref<ExclamationMark> claimButtonExclamationMark;
    Ref<Node> refreshesRemainingTimeGo;
    Ref<Text> refreshesRemainingTimeTMP;
    Ref<Text> dailyRewardsText;

    /// Sparkles over a card shown inside another panel, while that panel is open.
    Ref<UiParticles> particleEffect;
};

/// A card of the shop's cards tab, with a line for each benefit.
CardOfferView BuildCardOfferView(Node& list, PreviligeCardType type, PreviligeCardRarity rarity,
                                 const std::vector<std::string>& benefits);

/// The offer alone, on a tile of another panel that tells what the card does: the button, and in its place once taken
/// a green plate with the days left.
CardOfferView BuildCompactCardOfferView(Node& tile, PreviligeCardType type, PreviligeCardRarity rarity, At buttonAt);

/// Sparkles that rise from a card's tile.
UiParticles& AddCardParticles(Node& tile);

}  // namespace qs
