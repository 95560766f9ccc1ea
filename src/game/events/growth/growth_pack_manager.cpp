/*
 * Offers the reward packs of one event occurrence, pays their claims and switches between the
 * event's Tasks and Pack tabs. `Init` comes first: it binds the pack table, the prefix of the
 * stored counter keys and the running window, which the later calls read. The claim handlers check
 * the stored counts, pay, and end in `HandlePackClaimed`, which saves the new counts and redraws
 * the row, the order and the badges. Counts are read from `Prefs` whenever they are needed, so the
 * bound panel and the static badge query share one source. A seconds tick drives the countdown and
 * closes the panel when the window ends.
 */
#include "game/events/growth/growth_pack_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/flow/level_manager.h"
#include "game/events/growth/growth_content_panel_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/growth/growth_panel_tools.h"
#include "game/events/growth/growth_timed_panel_manager.h"
#include "game/persistence/dynamic_prefs_registry.h"
#include "game/ui/kit/kit.h"
#include "services/publisher/analytics.h"

namespace qs {

using namespace GrowthUi;

namespace {

void GrantPackRewards(const GrowthPackData& pack, const char* source) { Grant(GrowthPacks::Rewards(pack), source); }

}  // namespace

namespace {

/// The pack table of the event's kind, by its place in `AllGrowthPacks`; none when the kind has none.
ConfigRow<GrowthPackConfig> PackConfigOf(const GrowthEventConfig* config) {
    if (!config) return {};
    return ConfigRow<GrowthPackConfig>::Find(&AllGrowthPacks, config->EventType, &GrowthPackConfig::GrowthEventType);
}

// Reads a pack's two counters, free claims and rewards, from their own keys. The pack's limits are
// not applied here; that is left to the `GrowthPacks` rules.
GrowthPacks::Counts StoredCounts(const std::string& prefix, int index) {
    const auto read = [&](bool isFree) {
        const std::string key = GrowthPacks::ClaimKey(prefix, index, isFree);
        // Only a key that is already stored gets tracked, so looking at an unclaimed pack
        // registers nothing. `HandlePackClaimed` tracks a key when it first writes it.
        if (Prefs::HasKey(key)) DynamicPrefsRegistry::TrackInt(key);
        // A negative stored value counts as no claims.
        return std::max(0, Prefs::GetInt(key));
    };
    return {.free = read(true), .reward = read(false)};
}

/// Paid rows never light a badge.
bool HasRewardedClaim(ConfigRow<GrowthPackConfig> table, const std::string& prefix) {
    if (!table) return false;
    const Ref<AdManager> ads = AdManager::Instance();
    // Stops at the shorter of the table and the panel's rows: with six packs and four rows, packs
    // 4 and 5 are not looked at, as they have no row to be claimed from.
    for (int i = 0; i < std::min(Count(table->Packs), Count(GrowthPackRows)); ++i) {
        if (GrowthPackRows[i] != ButtonType::Reward) continue;
        const GrowthPackData& pack = table->Packs[i];
        const GrowthPacks::Counts counts = StoredCounts(prefix, i);
        // A free claim lights the badge even without an ad manager. A video needs both a reward
        // left and an ad of the pack's type that can be watched now.
        if (GrowthPacks::IsFreeClaimAvailable(ButtonType::Reward, pack, counts) ||
            (GrowthPacks::HasRewardRemaining(pack, counts) && ads && ads->CanWatchRewardedAd(pack.RewardedAdType)))
            return true;
    }
    return false;
}

}  // namespace

void GrowthPackManager::Init(const GrowthEventConfig* config, int weekIndex,
                             ConfigRow<GrowthPackConfig> packConfigOverride) {
    _config = ConfigRow<GrowthEventConfig>::Of(&GrowthEventManager::Events, config);
    _weekIndex = weekIndex;
    // An override replaces the table found by event type. Without either, the row stays empty,
    // `PackCount` is 0 and no pack is shown.
    _packConfig = packConfigOverride ? packConfigOverride : PackConfigOf(config);
    // Must be set before `SetupPackItems` below, which reads the counters through this prefix.
    _claimKeyPrefix = GrowthPacks::ClaimKeyPrefix(config, weekIndex);
    view_.headerText->SetText(config && !config->EventName.empty() ? config->EventName : "Event");
    if (config) view_.growthImage->sprite = config->Icon;

    // Cleared first, so that an occurrence that is not running keeps no window from an earlier
    // `Init`; the seconds tick then does nothing.
    _window.reset();
    if (const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance()) {
        scheduler->RefreshAt(Now());
        for (int i = 0; i < scheduler->ActiveEventCount(); ++i) {
            const GrowthEventWindow window = scheduler->GetActiveWindow(i);
            // Both must match: the same event in another cycle has its own end time and its own
            // counters.
            if (window.Config == _config && window.CycleIndex == weekIndex) {
                _window = window;
                break;
            }
        }
    }
    // Removed before it is added, so that repeated calls of `Init` leave one handler and not
    // several.
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GrowthPackManager::HandleOnSecondsTick);
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &GrowthPackManager::HandleOnSecondsTick);
    // Called once by hand, so that the end time is right at once instead of after the next tick.
    HandleOnSecondsTick();
    SetupPackItems();
    if (const Ref<GrowthSwitchController> tabs = GrowthSwitchController::Instance()) tabs->RefreshExclamations();
}

// The number of packs that have both data and a row: a table of three gives 3, a table of six
// gives 4. Indexes below it are valid in `Packs` and in `GrowthPackRows`.
int GrowthPackManager::PackCount() const {
    return _packConfig ? std::min(Count(_packConfig->Packs), Count(GrowthPackRows)) : 0;
}

ButtonType GrowthPackManager::RowType(int index) const {
    return HasIndex(GrowthPackRows, index) ? GrowthPackRows[index] : ButtonType::None;
}

GrowthPacks::Counts GrowthPackManager::CountsOf(int index) const { return StoredCounts(_claimKeyPrefix, index); }

bool GrowthPackManager::HasRewardAdAvailable() const { return HasRewardedClaim(_packConfig, _claimKeyPrefix); }

bool GrowthPackManager::HasClaimableForEvent(const GrowthEventConfig* config, int weekIndex) {
    return HasRewardedClaim(PackConfigOf(config), GrowthPacks::ClaimKeyPrefix(config, weekIndex));
}

// Rows are built once and then reused. The list grows to the largest table seen, and a shorter
// table hides the surplus: after four packs, a table of three leaves row 3 inactive.
void GrowthPackManager::SetupPackItems() {
    while (Count(rows_) < PackCount()) {
        // Captured by value in the callbacks below. It stays right because `rows_` only grows at
        // its end and is never reordered; the display order changes the nodes alone.
        const int index = Count(rows_);
        GrowthPackRowView row = BuildGrowthPackRowView(*view_.packs->content);
        row.freeButton->onClickBound.Add(this, [this, index] { HandleFreeClaim(index); });
        row.rvButton->onClickBound.Add(this, [this, index] { HandleRVPurchase(index); });
        MakeRewardedAdButton(*row.rvButton, RewardedAdType::TimedItemClaim).hasDailyLimit = false;
        row.iapButton->onClickBound.Add(this, [this, index] { HandleIAPPurchase(index); });
        rows_.push_back(row);
    }
    for (int i = 0; i < Count(rows_); ++i) {
        rows_[i].node->SetActive(i < PackCount());
        // A surplus row has no entry in `Packs`, so it must be skipped before the table is read.
        if (i >= PackCount()) continue;
        const GrowthPackData& pack = _packConfig->Packs[i];
        rows_[i].titleText->SetText(pack.PackName);
        ShowBoxes(rows_[i].inventoryItemBoxes, GrowthPacks::Rewards(pack));
        SetupPackButtons(i);
    }
    ApplyPackLayout();
}

// Shows at most one button. A rewarded row offers its free claim first and the video only once no
// free claim is available; a purchase row offers its button while rewards remain. A used-up row
// shows none.
void GrowthPackManager::SetupPackButtons(int index) {
    const GrowthPackRowView& row = rows_[index];
    const GrowthPackData& pack = _packConfig->Packs[index];
    const GrowthPacks::Counts counts = CountsOf(index);
    const ButtonType type = RowType(index);
    const bool free = GrowthPacks::IsFreeClaimAvailable(type, pack, counts);
    const bool reward = GrowthPacks::HasRewardRemaining(pack, counts);
    row.freeButton->node().SetActive(type == ButtonType::Reward && free);
    row.rvButton->node().SetActive(type == ButtonType::Reward && !free && reward);
    if (auto* ad = row.rvButton->node().Get<RewardedAdButtonBehaviour>()) {
        // Set before `HandleButton`, so that the button is worked out for this pack's ad type and
        // not for the one it was built with.
        ad->rewardedAdType = pack.RewardedAdType;
        if (row.rvButton->node().IsActive()) ad->HandleButton();
    }
    row.iapButton->node().SetActive(type == ButtonType::IAP && reward);
    row.limitText->SetText(GrowthPacks::LimitText(type, pack, counts));
}

// Moves the rows to the places that `DisplayOrder` gives, without touching `rows_`. It needs a
// built row for each offered pack, so `SetupPackItems` calls it last.
void GrowthPackManager::ApplyPackLayout() {
    std::vector<bool> exhausted;
    for (int i = 0; i < PackCount(); ++i)
        exhausted.push_back(GrowthPacks::IsPackExhausted(RowType(i), _packConfig->Packs[i], CountsOf(i)));
    const std::vector<int> order = GrowthPacks::DisplayOrder(exhausted);
    // Set in display order, so that each takes its place among its siblings.
    for (int slot = 0; slot < Count(order); ++slot) {
        // `order[i]` is the slot of pack i, so the pack for a slot has to be searched for. With
        // the order {2, 0, 1}, pack 1 is placed first, then pack 2, then pack 0.
        for (int i = 0; i < Count(order); ++i) {
            if (order[i] == slot) rows_[i].node->SetSiblingIndex(slot);
        }
    }
}

void GrowthPackManager::OpenPanel() {
    if (isPanelOpen) return;
    isPanelOpen = true;
    view_.root->SetActive(true);
    view_.packs->ScrollToTop();
    // Run again on opening, because counters and ad availability may have changed since `Init`.
    SetupPackItems();
    // The bar shows what the first pack with rewards pays.
    std::vector<CurrencyType> currencies;
    for (int i = 0; i < PackCount() && currencies.empty(); ++i)
        currencies = CurrenciesOf(_packConfig->Packs[i].RewardsList);
    ShowCurrencies(currencies);
    // The rows start 0.05 seconds apart, so a fourth one begins 0.15 seconds after the first.
    StartRoutine(PlayRowIntros(RowNodes(), {.fromBelow = 60, .startScale = 0.9f, .fade = false, .stagger = 0.05f}));
}

void GrowthPackManager::ClosePanel() {
    if (!isPanelOpen) return;
    isPanelOpen = false;
    // Finishes the intros before hiding, so that no row is left shifted or shrunk partway.
    EndRowIntros(RowNodes());
    view_.root->SetActive(false);
}

std::vector<Ref<Node>> GrowthPackManager::RowNodes() const {
    std::vector<Ref<Node>> nodes;
    for (const GrowthPackRowView& row : rows_) nodes.push_back(row.node);
    return nodes;
}

void GrowthPackManager::HandleFreeClaim(int index) {
    // The row may belong to a longer table that was bound before, so the index is checked against
    // the current one.
    if (index < 0 || index >= PackCount()) return;
    const GrowthPackData& pack = _packConfig->Packs[index];
    if (!GrowthPacks::IsFreeClaimAvailable(RowType(index), pack, CountsOf(index))) return;
    GrantPackRewards(pack, GrowthPackFreeSource);
    HandlePackClaimed(index, PackClaimType::Free);
    TheEvents<QuestEvents>().OnGrowthRewardClaimed.Invoke();
}

// Starts a video for a pack that has rewards left. Without an ad manager or a suitable ad it only
// logs a warning, and the counters stay as they are.
void GrowthPackManager::HandleRVPurchase(int index) {
    if (index < 0 || index >= PackCount()) return;
    // A copy, which the callback keeps, so the rewards paid after the video are those of the pack
    // checked here.
    const GrowthPackData pack = _packConfig->Packs[index];
    if (!GrowthPacks::HasRewardRemaining(pack, CountsOf(index))) return;
    const Ref<AdManager> ads = AdManager::Instance();
    if (!ads) return Log::Warning("AdManager is not ready. Growth pack rewarded ad aborted.");
    if (!ads->CanWatchRewardedAd(pack.RewardedAdType))
        return Log::Warning("No rewarded ad available for this pack type.");
    // Paying and counting wait for the reward callback, so merely starting a video uses up no
    // claim.
    ads->ShowRewarded({this,
                       [this, index, pack] {
                           GrantPackRewards(pack, GrowthPackRvSource);
                           HandlePackClaimed(index, PackClaimType::RV);
                           TheEvents<QuestEvents>().OnGrowthRewardClaimed.Invoke();
                       }},
                      {}, pack.RewardedAdType);
}

void GrowthPackManager::HandleIAPPurchase(int index) {
    if (index < 0 || index >= PackCount()) return;
    const GrowthPackData& pack = _packConfig->Packs[index];
    if (!GrowthPacks::HasRewardRemaining(pack, CountsOf(index))) return;
    // Paid packs are free here, as nothing in the game costs real money.
    GrantPackRewards(pack, GrowthPackIapSource);
    HandlePackClaimed(index, PackClaimType::IAP);
}

// Records a claim whose rewards were already granted, then brings the screens up to date. The
// index must be below `PackCount`, which the claim handlers check.
void GrowthPackManager::HandlePackClaimed(int index, PackClaimType claimType) {
    const GrowthPacks::Counts before = CountsOf(index);
    const GrowthPacks::Counts after = GrowthPacks::AfterClaim(_packConfig->Packs[index], before, claimType);
    for (const bool isFree : {true, false}) {
        const int value = isFree ? after.free : after.reward;
        // Only a counter that changed is written: going from 0 free and 2 rewards to 1 free and 2
        // rewards touches the "free" key alone.
        if (value == (isFree ? before.free : before.reward)) continue;
        const std::string key = GrowthPacks::ClaimKey(_claimKeyPrefix, index, isFree);
        Prefs::SetInt(key, value);
        DynamicPrefsRegistry::TrackInt(key);
    }
    // Flushed before the analytics and the redraw, so the claim is handed to storage first.
    Prefs::Flush();
    Analytics::Event("growth_pack_claimed", AnalyticsLevel(),
                     {{"claim_type", std::string(EnumName(claimType))},
                      {"pack_name", _packConfig->Packs[index].PackName},
                      {"week_index", _weekIndex},
                      {"event_type", _config ? std::string(EnumName(_config->EventType)) : "Unknown"}});
    if (HasIndex(rows_, index)) SetupPackButtons(index);
    // One claim can exhaust a pack and so move others, which is why the whole order is set again
    // although only one row's buttons changed.
    ApplyPackLayout();
    if (const Ref<GrowthSwitchController> tabs = GrowthSwitchController::Instance()) tabs->RefreshExclamations();
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance())
        list->RefreshExclamationMarksNow();
}

void GrowthPackManager::HandleOnSecondsTick() {
    if (!_window) return;
    const DateTime now = Now();
    // The end itself is already outside the window: at exactly `EndLocal` the event is over.
    if (now >= _window->EndLocal) {
        // An ended event shown on this tab gives way to the list, as its Tasks tab does.
        const bool wasOpen = isPanelOpen;
        // Clears `isPanelOpen`, which is why `wasOpen` is read before it.
        ClosePanel();
        // `ClosePanel` returns early for a closed panel, so the root is hidden here as well. The
        // window stays set and later ticks come back here, but with the panel closed they do not
        // open the list again.
        view_.root->SetActive(false);
        if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance(); wasOpen && list)
            list->OpenPanel();
        return;
    }
    view_.endTimeText->SetText(PackEndTimeText(GetSecondsUntil(_window->EndLocal, now)));
}

// The Tasks/Pack switch

void GrowthSwitchController::Init() {
    view_.eventRoot->SetActive(true);
    view_.buttonsParent->SetActive(false);
    // Set directly, because `SwitchPanel` returns early when Tasks is already the current type.
    // The tasks panel itself is not opened here.
    growthContentPanelType = GrowthContentPanelType::Tasks;
    if (const Ref<GrowthPackManager> packs = GrowthPackManager::Instance()) packs->ClosePanel();
    Animate();
    RefreshExclamations();
}

void GrowthSwitchController::SwitchPanel(GrowthContentPanelType type) {
    if (type == growthContentPanelType) return;
    growthContentPanelType = type;
    const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance();
    const Ref<GrowthPackManager> packs = GrowthPackManager::Instance();
    if (type == GrowthContentPanelType::Pack) {
        if (tasks) tasks->ClosePanelGoWithAnim();
        if (packs) packs->OpenPanel();
    } else {
        if (packs) packs->ClosePanel();
        // The tasks panel is reopened on the occurrence it still holds; without a config or with a
        // negative cycle there is none to show.
        if (tasks && tasks->GetGrowthEventConfig() && tasks->GetGrowthEventCycleIndex() >= 0)
            tasks->OpenPanel(tasks->GetGrowthEventConfig(), tasks->GetGrowthEventCycleIndex());
    }
    Animate();
    RefreshExclamations();
}

void GrowthSwitchController::Animate() {
    const bool isTasks = growthContentPanelType == GrowthContentPanelType::Tasks;
    for (const auto& [button, selected] : {std::pair{view_.tasksButton, isTasks}, {view_.packButton, !isTasks}}) {
        button->SetColor(selected ? Theme::Gold : Theme::Navy);
        Tween::Scale(*button, selected ? 1.1f : 1.f, 0.2f).SetEase(Ease::OutBack);
    }
}

// A panel that does not exist leaves its mark off. Called after binding, switching and claiming,
// since each can change what is left to collect.
void GrowthSwitchController::RefreshExclamations() {
    const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance();
    const Ref<GrowthPackManager> packs = GrowthPackManager::Instance();
    view_.tasksExclamation->ToggleExlamation(tasks &&
                                             (tasks->HasClaimableMission() || tasks->HasClaimableRoundReward()));
    view_.packExclamation->ToggleExlamation(packs && packs->HasRewardAdAvailable());
}

}  // namespace qs
