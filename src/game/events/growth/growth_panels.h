#pragma once

#include <optional>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/events/growth/growth_content_save.h"
#include "game/events/growth/growth_layout.h"
#include "game/events/growth/growth_pack_rules.h"
#include "game/events/growth/growth_schedule.h"
#include "game/events/growth/growth_shop.h"

namespace qs {

/// The Event tab: a row for every running event whose feature is open. It counts down each second and rebuilds
/// when a shown window ends or the next one starts.
class GrowthTimedPanelManager final : public MonoSingleton<GrowthTimedPanelManager> {
public:
    explicit GrowthTimedPanelManager(const GrowthView& view) : view_(view) {}

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return _isPanelOpened; }
    void RefreshExclamationMarksNow();
    int ShownCount() const { return _activeCount; }

private:
    void Rebuild();
    void UpdateItemTexts();
    void HandleOnSecondsTick();
    void HandleGoEventContent(int index);
    /// Past rounds and the current one at full alpha, later ones faint; the current one pulses while unclaimed.
    static void SetRoundVisuals(const GrowthEventRowView& row, int current, int total, bool claimed);
    static void StopRoundPulseTween(const GrowthEventRowView& row);

    static constexpr float TargetAlphaValue = 0.35f, PulseDuration = 0.6f;

    using Row = GrowthRow<GrowthEventRowView>;
    /// The rows in the pool's order: row i shows window i.
    std::vector<Ref<Node>> RowNodes() const;

    GrowthView view_;
    BasicPool<Row> rowPool_;
    std::optional<Vec2> openRest_;
    bool playIntroOnNextRebuild_ = false;
    std::vector<GrowthEventWindow> _activeWindows;
    std::vector<std::string> _durationCache;
    int _activeCount = 0;
    bool _isPanelOpened = false;
    std::optional<DateTime> _nextBoundaryLocal;
};

/// The Tasks tab of one occurrence: the missions of its current round, each claimed on its own, then the round's
/// reward, which moves the occurrence on to the next round with the surplus carried over.
class GrowthContentPanelManager final : public MonoSingleton<GrowthContentPanelManager> {
public:
    static constexpr const char* MissionRewardSource = "growth_mission_reward";

    explicit GrowthContentPanelManager(const GrowthTasksView& view) : view_(view) {}

    void OpenPanel(const GrowthEventConfig* config, int cycleIndex);
    void ClosePanel();
    /// Steps aside for the packs of the same event.
    void ClosePanelGoWithAnim();
    bool IsOpen() const { return _isPanelOpened; }
    bool HasClaimableMission() const;
    bool HasClaimableRoundReward() const;
    void TryClaimMission(int mission);
    void TryClaimCurrentRoundReward();
    const GrowthEventConfig* GetGrowthEventConfig() const { return _config.Get(); }
    int GetGrowthEventCycleIndex() const { return _cycleIndex; }

private:
    void Save();
    void Rebuild();
    void RefreshMissionsUiOnly();
    void RefreshRoundCompletionUiOnly();
    void HandleOnSecondsTick();
    void GrantMissionRewards(const std::vector<CurrencyType>& items, const std::vector<int>& amounts);
    void AfterClaim();

    using Row = GrowthRow<GrowthMissionRowView>;

    GrowthTasksView view_;
    /// Row i always shows mission i; only its place follows the order.
    BasicPool<Row> rowPool_;
    std::optional<Vec2> openRest_;
    ConfigRow<GrowthEventConfig> _config;
    int _cycleIndex = -1;
    std::optional<GrowthEventWindow> _window;
    GrowthContentSaveData _save;
    bool _isPanelOpened = false;
};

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

/// The ticket shop: offers bought with growth tickets as often as the player likes. Pets, mounts and gear stay locked
/// until their feature opens.
class GrowthShopManager final : public MonoSingleton<GrowthShopManager> {
public:
    static constexpr const char* PurchaseSource = "growth_shop_purchase";

    explicit GrowthShopManager(const GrowthView& view) : view_(view) {}

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return _isPanelOpen; }
    void TryBuy(int index);
    static bool CanAfford(const GrowthShopItemStruct& offer);
    /// Whether this game can hand the offer over; one that cannot is refused before anything is spent.
    static bool CanGrant(const GrowthShopItemStruct& offer);
    void RefreshAffordability();
    int GetItemCount() const { return Count(AllGrowthShopItems()); }
    /// The offer's own name, else that of what it grants; "Unknown" for a mount, pet or gear that the tables lack.
    static std::string ItemName(const GrowthShopItemStruct& offer);

private:
    void Rebuild();
    static bool IsUnlocked(const GrowthShopItemStruct& offer);

    GrowthView view_;
    std::vector<GrowthShopRowView> rows_;
    bool _isPanelOpen = false;
};

/// The Event/Shop switch of the growth page.
class GrowthEventShopSwitcher final : public MonoSingleton<GrowthEventShopSwitcher> {
public:
    enum class GrowthEventShopPanelType { Event, Shop };

    explicit GrowthEventShopSwitcher(const GrowthView& view) : view_(view) {}

    /// At every opening of the page: the Event tab.
    void SetOnEnable();
    void SwitchPanel(GrowthEventShopPanelType type);
    void SetButtonsParentActive(bool active) { view_.buttonsParent->SetActive(active); }
    void RefreshExclamations();
    GrowthEventShopPanelType Current() const { return currentPanelType; }

private:
    GrowthView view_;
    GrowthEventShopPanelType currentPanelType = GrowthEventShopPanelType::Event;
};

/// The growth events' page, with both tabs.
class GrowthPanel final : public Component {
public:
    explicit GrowthPanel(const GrowthView& view);

    void Open();
    void Close();
    bool IsOpen() const { return view_.page.IsShown(); }
    /// Back from an event's tasks to the list, or out of the page.
    void Back();

private:
    GrowthView view_;
};

/// The pre-run button of the growth events, with a badge while any of them has something to claim.
class TimedGrowthPanelButton final : public MonoSingleton<TimedGrowthPanelButton> {
public:
    explicit TimedGrowthPanelButton(const GrowthButtonView& view) : view_(view) {}

    void HandleExclamationMark();
    void HandleOnButtonClick();

private:
    void Start() override;

    GrowthButtonView view_;
};

GrowthPanel& BuildGrowthPanel(Node& layer);
void BuildTimedGrowthPanelButton(Node& stack);

}  // namespace qs
