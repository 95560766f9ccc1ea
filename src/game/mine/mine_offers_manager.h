#pragma once

#include <array>

#include "game/core/mono_singleton.h"
#include "game/mine/mine_offer_rules.h"
#include "game/mine/mine_offers_layout.h"
#include "game/ui/currency/currency_bar_state.h"
#include "game/ui/kit/panels.h"

namespace qs {

class ExclamationMark;
class InventoryItemBox;
struct InventoryItem;

/// The mine's shop: a free claim of pickaxes a day, more for adverts, packs for gems and the super bundle.
class MineOffersManager : public MonoSingleton<MineOffersManager> {
public:
    MineOfferSettings mineOfferSettings;
    FreePickaxeQuota freePickaxeQuotaData;

    void Init();
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen_; }

    void CheckAndResetFreePickaxeQuota();
    void HandleFreeClaimButtons();
    void ClaimFreePickaxes();
    void WatchRewardedForPickaxes();
    /// Of the stored record, which a new day may not have written yet.
    int GetFreePickaxeQuota() const;
    bool CanClaimFreePickaxe() const { return GetFreePickaxeQuota() > 0; }
    /// Uses up one free claim without granting it, for tools; nothing in the game calls it.
    void RegisterFreePickaxeClaim();

    void PurchasePack(PickaxeOfferType type);
    // Named handlers of the three pack labels; nothing calls them, as the labels call `PurchasePack` with their type.
    void HandleOnSmallPickaxePackButtonClicked() { PurchasePack(PickaxeOfferType::SmallPack); }
    void HandleOnMediumPickaxePackButtonClicked() { PurchasePack(PickaxeOfferType::MediumPack); }
    void HandleOnLargePickaxePackButtonClicked() { PurchasePack(PickaxeOfferType::LargePack); }
    void TryPurchaseSuperMineBundle();

    const MineOffersView* View() const { return view_ ? &*view_ : nullptr; }

private:
    void Build();
    void SaveQuota() const;
    void ClaimFreePickaxesWithRewarded();
    void GrantPickaxes(int count, const char* source) const;
    void WriteCountdown();

    std::optional<MineOffersView> view_;
    bool isPanelOpen_ = false;
    CurrencyBarState previousCurrencies_;
};

}  // namespace qs
