#pragma once

#include "game/core/mono_singleton.h"
#include "game/shop/offers/offer_rules.h"

namespace qs {

struct ShopView;
struct FreeGemsView;

/// The daily free gems, the gems for videos after them, and the gem packs.
class GemOffersManager : public MonoSingleton<GemOffersManager> {
public:
    static constexpr const char* FreeGemQuotaPrefsKey = "FreeGemQuotaData";

    void Init();
    /// Takes the shop's buttons once the page stands.
    void Bind(const ShopView& view);

    void CheckAndResetFreeGemQuota();
    void HandleButtons();
    void ClaimFreeGems();
    void WatchRewardedForGems();
    void ClaimFreeGemsWithRewarded();
    bool CanClaimFreeGem() const { return freeGemQuotaData.quota > 0; }
    /// This and `RegisterFreeGemClaim` are for a free-gem button elsewhere; nothing in the game calls them yet, tests
    /// do.
    int GetFreeGemQuota() const { return freeGemQuotaData.quota; }
    /// Counts a free claim made elsewhere: one less today, if one is left.
    void RegisterFreeGemClaim();
    void GivePack(PackSize size);
    int GemsOf(PackSize size) const { return qs::GemsOf(gemOfferSettings, size); }

private:
    void OnShopPanelOpenStateChanged(bool isOpen);
    void UpdateRemainingTimeText();
    void SaveQuotaData() const;
    void GiveGems(int amount, const std::string& source);

    GemOfferSettings gemOfferSettings;
    FreeGemQuotaData freeGemQuotaData;
    const FreeGemsView* view_ = nullptr;
};

}  // namespace qs
