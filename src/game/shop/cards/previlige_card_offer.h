#pragma once

#include "engine/scene/node.h"
#include "game/shop/cards/card_offer_layout.h"
#include "game/shop/cards/card_rules.h"

namespace qs {

/// One privilege card on show: its state, the offer that takes it, its remaining days and, for the Skarvens cards,
/// the daily claim. Every offer of a card shares its stored key; taking one makes the others reload.
class PreviligeCardOffer final : public Component {
public:
    PreviligeCardOffer(PreviligeCardType type, PreviligeCardRarity rarity, const CardOfferView& view);

    PreviligeCardType cardType;
    PreviligeCardRarity cardRarity;
    int DaysPerMonth;
    CardOfferState state;

    void Init();
    void LoadState();
    void SaveState();
    /// The offer's button: activation, and what the kind gives for it.
    void TakeOffer();
    void OnPurchaseSuccess();
    void UpdateRemainingTimeDisplay();
    void CheckCardValidity();
    bool IsCardActive() const { return state.IsActive; }
    bool CanClaimDailyRewards() const;
    /// Tells whether a claim was recorded.
    bool ClaimRewards();

    // The Skarvens card's daily reward.
    void SetupDailyRewardState();
    void EnableRewardUI(bool showPanels, bool enableButton, bool showTimer);
    void OnClickClaim();
    /// Shows the daily reward with its claim button and runs its countdown.
    /// Nothing in the game calls it yet: the card offers its daily claim through `EnableRewardUI`.
    void InitDailyRewards();

    /// The sparkles of an offer shown inside another panel; nothing for one without them.
    void PlayParticles();
    void StopParticles();

private:
    void OnIAPProductPurchased(PreviligeCardType type, PreviligeCardRarity rarity);
    void ShowActive(bool isActive);
    void SetRefreshesRemainingTimeTMP();
    void SetItemBoxes();
    void HandleLockedSection();
    /// The Energy card's texts anew, from the energy as it is now.
    void ReinitializeValues();

    CardOfferView view_;
    bool isUnlocked_ = true;
};

/// Puts a card's offer in a list, started and known to the cards manager; with sparkles for one shown inside another
/// panel.
PreviligeCardOffer& BuildCardOffer(Node& list, PreviligeCardType type, PreviligeCardRarity rarity,
                                   bool withParticles = false);
/// The same on a tile of another panel, with sparkles (see `BuildCompactCardOfferView`).
PreviligeCardOffer& BuildCompactCardOffer(Node& tile, PreviligeCardType type, PreviligeCardRarity rarity, At buttonAt);

}  // namespace qs
