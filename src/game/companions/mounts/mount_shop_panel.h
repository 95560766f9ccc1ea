#pragma once

#include <memory>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/equipment/timed_item_purchase_label.h"

namespace qs {

struct MountShopView;

/// The mount page's shop of timed items: horseshoes and chest keys, each a few times a day, week or month. Its first
/// two items are the free ones that the badges ask about. The stable keeps their counters.
class MountShopPanel : public MonoSingleton<MountShopPanel> {
public:
    static constexpr const char* ItemsPath = "data/mount_shop.json";
    static constexpr const char* SaveKey = "MountTimedOffersPurchaseData";

    MountShopPanel();
    ~MountShopPanel() override;

    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;
    bool AreAnyFreeRewardsClaimable() const;
    /// Builds the shop if need be; for tests, as nothing in the game asks for the view.
    const MountShopView& View();

    static const std::vector<TimedShopItem>& Items();

private:
    void Build();

    std::unique_ptr<MountShopView> view_;
};

}  // namespace qs
