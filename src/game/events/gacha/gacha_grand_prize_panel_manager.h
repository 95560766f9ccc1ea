#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/events/gacha/gacha_grand_prize.h"
#include "game/events/gacha/gacha_panel_tools.h"
#include "game/events/gacha/gacha_week_panel.h"
#include "game/events/growth/growth_layout.h"

namespace qs {

/// The grand prize shop of the event's week, over the draw panel.
struct GachaGrandPrizeView {
    GachaSideView side;
    Ref<ScrollView> prizes;
};
GachaGrandPrizeView BuildGachaGrandPrizeView(Node& layer);

/// Sells the week's grand prizes for the event's coins; a limited prize's stock is the week's.
class GachaGrandPrizePanelManager final : public MonoSingleton<GachaGrandPrizePanelManager> {
public:
    static constexpr const char* PurchaseSource = "gacha_grand_prize_purchase";

    /// The event to show when none is given.
    ConfigRow<GachaEventConfig> eventConfig;

    explicit GachaGrandPrizePanelManager(const GachaGrandPrizeView& view);

    void Init(ConfigRow<GachaEventConfig> config, int weekIndex, ConfigRow<GachaGrandPrizeConfig> configOverride = {});
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return week_.IsOpen(); }
    void TryPurchase(int index);
    bool CanPurchase(int index, const GachaGrandPrize* prize);
    /// Whether this game can hand the prize over; one that cannot is refused before anything is spent.
    static bool CanGrant(const GachaGrandPrize& prize);
    void RefreshAffordability();
    void RefreshItems();

private:
    /// The shared stock, bound again to this panel's week: the badges bind it to theirs.
    Ref<GachaGrandPrizeDataManager> Data();
    static std::string NameOf(const GachaGrandPrize& prize);
    void SetupBox(int index, const GachaGrandPrize& prize);
    void Grant(const GachaGrandPrize& prize);
    void HandleOnSecondsTick();

    struct Row {
        GrowthShopRowView view;
        /// The prize's box, which the next prize reuses when it is of the same kind.
        Ref<Node> box;
    };

    GachaGrandPrizeView view_;
    std::vector<Row> _items;
    GachaWeekPanel week_;
    ConfigRow<GachaGrandPrizeConfig> _grandPrizeConfig;
};

}  // namespace qs
