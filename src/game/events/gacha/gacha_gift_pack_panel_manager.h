#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/events/gacha/gacha_gift_packs.h"
#include "game/events/gacha/gacha_panel_tools.h"
#include "game/events/gacha/gacha_week_panel.h"
#include "game/events/growth/growth_layout.h"

namespace qs {

class GachaEventManager;

/// The gift packs of the event's week, over the draw panel: free claims, then videos, then purchases, in weekly limits.
struct GachaGiftPackView {
    GachaSideView side;
    Ref<ScrollView> packs;
};
GachaGiftPackView BuildGachaGiftPackView(Node& layer);

class GachaGiftPackPanelManager final : public MonoSingleton<GachaGiftPackPanelManager> {
public:
    static constexpr const char* GiftPackIapSource = "gacha_gift_pack_iap";
    static constexpr const char* GiftPackRvSource = "gacha_gift_pack_rv";
    static constexpr const char* GiftPackFreeSource = "gacha_gift_pack_free";

    /// The event to show when none is given.
    ConfigRow<GachaEventConfig> eventConfig;

    explicit GachaGiftPackPanelManager(const GachaGiftPackView& view);

    /// Binds the panel and its data to an event week; without a config, to the first open one.
    void Init(ConfigRow<GachaEventConfig> config, int weekIndex, ConfigRow<GachaPackConfig> packConfigOverride = {});
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return week_.IsOpen(); }

    void HandleFreeClaim(int index);
    void HandleRVPurchase(int index);
    void HandleIAPPurchase(int index);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The shared data, bound again to this panel's week: the badges bind it to theirs.
    Ref<GachaGiftPackPanelDataManager> Data();
    void SetupPackItems();
    void SetupPackButtons(int index);
    void ApplyPackLayout();
    void GrantPackRewards(const GachaPackData& pack, const char* source);
    void HandlePackClaimed(int index, PackClaimType type);
    void HandleOnSecondsTick();
    void RefreshGiftPackExclamationMark();

    GachaGiftPackView view_;
    std::vector<GrowthPackRowView> rows_;
    GachaWeekPanel week_;
    ConfigRow<GachaPackConfig> _packConfig;
};

}  // namespace qs
