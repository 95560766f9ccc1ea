#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/config/config_row.h"
#include "game/core/mono_singleton.h"
#include "game/events/growth/growth_layout.h"
#include "game/events/growth/growth_pack_rules.h"
#include "game/events/growth/growth_schedule.h"

namespace qs {

/// The reward packs of one occurrence: free claims then videos on the first rows, purchases on the others, counted per
/// pack and occurrence.
class GrowthPackManager final : public MonoSingleton<GrowthPackManager> {
public:
    static constexpr const char* GrowthPackIapSource = "growth_pack_iap";
    static constexpr const char* GrowthPackRvSource = "growth_pack_rv";
    static constexpr const char* GrowthPackFreeSource = "growth_pack_free";

    explicit GrowthPackManager(const GrowthPacksView& view) : view_(view) {}

    /// Binds the panel to an occurrence without opening it.
    void Init(const GrowthEventConfig* config, int weekIndex, ConfigRow<GrowthPackConfig> packConfigOverride = {});
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return isPanelOpen; }
    /// A free claim or a video left on a rewarded row of the bound occurrence.
    bool HasRewardAdAvailable() const;
    /// The same for any occurrence, read from its stored counters.
    static bool HasClaimableForEvent(const GrowthEventConfig* config, int weekIndex);

    void HandleFreeClaim(int index);
    void HandleRVPurchase(int index);
    void HandleIAPPurchase(int index);

private:
    int PackCount() const;
    GrowthPacks::Counts CountsOf(int index) const;
    ButtonType RowType(int index) const;
    void SetupPackItems();
    void SetupPackButtons(int index);
    void ApplyPackLayout();
    void HandlePackClaimed(int index, PackClaimType claimType);
    void HandleOnSecondsTick();

    std::vector<Ref<Node>> RowNodes() const;

    GrowthPacksView view_;
    std::vector<GrowthPackRowView> rows_;
    ConfigRow<GrowthEventConfig> _config;
    ConfigRow<GrowthPackConfig> _packConfig;
    int _weekIndex = 0;
    std::optional<GrowthEventWindow> _window;
    std::string _claimKeyPrefix;
    bool isPanelOpen = false;
};

/// The Tasks/Pack switch of an event.
class GrowthSwitchController final : public MonoSingleton<GrowthSwitchController> {
public:
    enum class GrowthContentPanelType { None, Tasks, Pack };

    explicit GrowthSwitchController(const GrowthView& view) : view_(view) {}

    /// When an event opens: its tasks.
    void Init();
    void SwitchPanel(GrowthContentPanelType type);
    void RefreshExclamations();
    GrowthContentPanelType Current() const { return growthContentPanelType; }

private:
    void Animate();

    GrowthView view_;
    GrowthContentPanelType growthContentPanelType = GrowthContentPanelType::None;
};

}  // namespace qs
