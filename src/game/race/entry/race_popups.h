#pragma once

#include "game/core/mono_singleton.h"
#include "game/shop/popups/popup_offer.h"

namespace qs {

class ExclamationMark;
class InventoryItemBox;
struct InventoryItem;

/// Invites the player into a race that runs.
class RaceJoinPopupOffer : public PopupOffer {
public:
    using PopupOffer::PopupOffer;

    void OpenPopup() override;
    void OnJoinButtonClicked();
};

/// Race energy and gems, for sale once on the last day of each race cycle.
class LastSprintOffer : public PopupOffer {
public:
    static constexpr int EnergyAmount = 40;
    static constexpr int GemAmount = 150;

    using PopupOffer::PopupOffer;

    Ref<InventoryItemBox> energyBox;
    Ref<InventoryItemBox> gemBox;

private:
    void Start() override;
};

/// On the race's screen on the last day of a cycle, until the offer is bought.
class LastSprintOfferButton : public MonoSingleton<LastSprintOfferButton> {
public:
    static constexpr const char* PurchasedCycleKey = "LastSprintOfferLastPurchasedRaceCycleIndex";

    Ref<ExclamationMark> exclamationMark;
    int currentRaceCycleIndex = -1;

    void HandleOnButtonClick();
    /// The offer has been bought in this cycle.
    void DisableButton();

private:
    void Start() override;
};

/// On the race's screen: the race's fund, with a badge while it holds rewards.
class RaceFundButton : public Component {
public:
    Ref<ExclamationMark> exclamationMark;

    void HandleExclamation();
    void OnButtonClicked();

private:
    void Start() override;
};

/// Adds the popups to the queue, and the race screen's buttons under the era's banner.
void BuildRaceEntry(Node& layer);

}  // namespace qs
