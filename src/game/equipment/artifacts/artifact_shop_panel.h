#pragma once

#include <memory>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/equipment/timed_item_purchase_label.h"
#include "game/equipment/timed_offer_shop.h"

namespace qs {

struct ArtifactShopView;

/// The artifacts' shop of timed items: star dust and chests, each a few times a day, week or month. Its first two
/// items are the free ones that the shop button's badge asks about.
class ArtifactShopPanel : public MonoSingleton<ArtifactShopPanel> {
public:
    static constexpr const char* ItemsPath = "data/artifact_shop.json";
    static constexpr const char* TimedOffersSaveKey = "ArtifactTimedOffersPurchaseData";

    ArtifactShopPanel();
    ~ArtifactShopPanel() override;

    /// Loads the counters, and saves them whenever a timed item is taken anywhere, once this shop has been opened.
    void Init();
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;
    /// As stored: a period that has ended since the shop last opened still counts until it opens again.
    bool AreAnyFreeRewardsClaimable() const { return shop_.AreAnyFreeRewardsClaimable(); }
    /// Builds the shop if need be; for tests, as nothing in the game asks for the view.
    const ArtifactShopView& View();
    const TimedOfferDataListWrapper& Counters() const { return shop_.timedOfferSaveData; }

    static const std::vector<TimedShopItem>& Items();

private:
    void Build();

    TimedOfferShop shop_{TimedOffersSaveKey, {0, 1}};
    std::unique_ptr<ArtifactShopView> view_;
};

}  // namespace qs
