#pragma once

#include <memory>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/equipment/timed_item_purchase_label.h"
#include "game/equipment/timed_offer_shop.h"

namespace qs {

struct MountShopView;

/// The mount page's shop of timed items: horseshoes and chest keys, each a few times a day, week or month. Its first
/// two items are the free ones that the badges ask about.
class MountShopPanel : public MonoSingleton<MountShopPanel> {
public:
    static constexpr const char* ItemsPath = "data/mount_shop.json";
    static constexpr const char* SaveKey = "MountTimedOffersPurchaseData";

    MountShopPanel();
    ~MountShopPanel() override;

    /// Loads the counters, and saves them whenever a timed item is taken anywhere.
    void Init();
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;
    bool AreAnyFreeRewardsClaimable() const { return shop_.AreAnyFreeRewardsClaimable(); }
    /// Builds the shop if need be; for tests, as nothing in the game asks for the view.
    const MountShopView& View();
    /// The shop's stored counters, for tests; nothing in the game reads them from here.
    const TimedOfferDataListWrapper& Counters() const { return shop_.timedOfferSaveData; }

    static const std::vector<TimedShopItem>& Items();

private:
    void Build();

    TimedOfferShop shop_{SaveKey, {0, 1}};
    std::unique_ptr<MountShopView> view_;
};

}  // namespace qs
