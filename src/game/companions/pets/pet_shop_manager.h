#pragma once

#include <memory>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/equipment/timed_item_purchase_label.h"
#include "game/equipment/timed_offer_shop.h"

namespace qs {

struct PetShopView;

/// The pets page's shop of timed items, on two tabs: the market, and the offers, whose three items are the free ones
/// that the badges ask about.
class PetShopManager : public MonoSingleton<PetShopManager> {
public:
    static constexpr const char* ItemsPath = "data/pet_shop.json";
    static constexpr const char* SaveKey = "PetTimedOffersPurchaseData";
    /// The items from here on are on the Offers tab.
    static constexpr int FirstOffer = 9;

    PetShopManager();
    ~PetShopManager() override;

    /// Loads the counters, and saves them whenever a timed item is taken anywhere.
    void Init();
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;
    /// 0 the market, 1 the offers.
    void ActivateTab(int tabIndex);
    bool AreAnyFreeRewardsClaimable() const { return shop_.AreAnyFreeRewardsClaimable(); }
    void HandleOffersExclamation();

    static const std::vector<TimedShopItem>& Items();

private:
    void Build();

    TimedOfferShop shop_{SaveKey, {FirstOffer, FirstOffer + 1, FirstOffer + 2}};
    std::unique_ptr<PetShopView> view_;
    int activeTabIndex = 0;
};

}  // namespace qs
