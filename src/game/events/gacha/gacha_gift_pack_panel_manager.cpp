/*
 * Runs the popup that offers a gacha week's gift packs, with one row a pack. A request event opens
 * it, Init binds the week and fills the rows, and a tapped button leads to one of three claim
 * handlers. A handler asks the shared data manager whether the claim is allowed, grants the
 * rewards, and then HandlePackClaimed records the claim and redraws. The claim counters are not
 * kept here, so they are reached through Data(), which binds the shared object to this week first.
 * The clock and badge listeners are added on opening and dropped on closing.
 */
#include "game/events/gacha/gacha_gift_pack_panel_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/time/time_manager.h"
#include "game/energy/energy_manager.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_panel_manager.h"
#include "game/events/gacha/gacha_panel_tools.h"
#include "game/events/growth/growth_panel_tools.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/rewards_panel.h"
#include "services/publisher/analytics.h"

namespace qs {

GachaGiftPackView BuildGachaGiftPackView(Node& layer) {
    const GachaSideView side = BuildGachaSideView(layer, "Gift Packs", Theme::Gold);
    return {.side = side, .packs = kit::ScrollList(*side.body, Theme::Gap)};
}

GachaGiftPackPanelManager::GachaGiftPackPanelManager(const GachaGiftPackView& view) : view_(view) {
    view_.side.popup.close->onClickBound.Add(this, &GachaGiftPackPanelManager::ClosePanel);
}

// Removing before adding keeps a single subscription when this runs again, so one request can't
// open the panel through two handlers.
void GachaGiftPackPanelManager::OnEnable() {
    QuestEvents& events = TheEvents<QuestEvents>();
    events.OnGachaGiftPackPanelRequested.Remove(this, &GachaGiftPackPanelManager::OpenPanel);
    events.OnGachaGiftPackPanelRequested.Add(this, &GachaGiftPackPanelManager::OpenPanel);
}

// The clock is dropped here as well as in ClosePanel, because the object can be disabled while the
// panel is still open.
void GachaGiftPackPanelManager::OnDisable() {
    TheEvents<QuestEvents>().OnGachaGiftPackPanelRequested.Remove(this, &GachaGiftPackPanelManager::OpenPanel);
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GachaGiftPackPanelManager::HandleOnSecondsTick);
}

// Binds the week first and then hands over one button type for each built row. Before any row
// exists the list is empty, and the data manager derives the types from the packs instead. Binding
// the same week again keeps the counters already loaded, so calling this for each query doesn't
// read storage each time. Returns null when the data manager is absent, which the callers have to
// check.
Ref<GachaGiftPackPanelDataManager> GachaGiftPackPanelManager::Data() {
    const Ref<GachaGiftPackPanelDataManager> data = GachaGiftPackPanelDataManager::Instance();
    if (!data) return nullptr;
    data->Init(week_.config, week_.weekIndex, _packConfig);
    std::vector<ButtonType> types;
    for (int i = 0; i < Count(rows_); ++i)
        types.push_back(HasIndex(GachaPackRows, i) ? GachaPackRows[i] : ButtonType::None);
    data->SetButtonTypes(std::move(types));
    return data;
}

// The week is bound first, because the pack table is then chosen by the event type of the config
// that Bind settled on, which need not be the one passed in. An override wins over that lookup.
// With neither, the table stays empty and SetupPackItems hides all rows.
void GachaGiftPackPanelManager::Init(ConfigRow<GachaEventConfig> config, int weekIndex,
                                     ConfigRow<GachaPackConfig> packConfigOverride) {
    week_.Bind(config, weekIndex, eventConfig);
    const Ref<GachaGiftPackPanelDataManager> shared = GachaGiftPackPanelDataManager::Instance();
    _packConfig = packConfigOverride ? packConfigOverride
                  : shared ? shared->GetPackConfig(week_.config ? week_.config->EventType : GachaEventType::Default)
                           : ConfigRow<GachaPackConfig>();
    view_.side.titleText->SetText("Deal");
    if (week_.config) view_.side.eventImage->sprite = week_.config->Icon;
    // Called once by hand so that the end time is there at once and not only after the next tick.
    HandleOnSecondsTick();
    SetupPackItems();
}

// Rows are added when there are too few and hidden when there are too many, but not destroyed. The
// buttons are wired where a row is built, so filling the panel again doesn't add a second handler.
// If four rows exist and the new table has two packs, rows 0 and 1 are filled and rows 2 and 3 are
// hidden.
void GachaGiftPackPanelManager::SetupPackItems() {
    // GachaPackRows has four entries, so a table with six packs shows its first four, and an
    // absent table shows none.
    const int packs = _packConfig ? std::min(Count(_packConfig->Packs), Count(GachaPackRows)) : 0;
    while (Count(rows_) < packs) {
        // The index is captured by value and stays right for the row's whole life: row i stands
        // for pack i, and sorting moves only its place among the siblings.
        const int index = Count(rows_);
        GrowthPackRowView row = BuildGrowthPackRowView(*view_.packs->content);
        // Every tap tells the badges first, then claims.
        const auto tapped = [this](void (GachaGiftPackPanelManager::*claim)(int), int at) {
            return [this, claim, at] {
                TheEvents<QuestEvents>().OnGachaPackPanelAnyButtonClicked.Invoke();
                (this->*claim)(at);
            };
        };
        row.freeButton->onClickBound.Add(this, tapped(&GachaGiftPackPanelManager::HandleFreeClaim, index));
        row.rvButton->onClickBound.Add(this, tapped(&GachaGiftPackPanelManager::HandleRVPurchase, index));
        MakeRewardedAdButton(*row.rvButton, RewardedAdType::TimedItemClaim).hasDailyLimit = false;
        row.iapButton->onClickBound.Add(this, tapped(&GachaGiftPackPanelManager::HandleIAPPurchase, index));
        rows_.push_back(row);
    }
    for (int i = 0; i < Count(rows_); ++i) {
        rows_[i].node->SetActive(i < packs);
        if (i >= packs) continue;
        const GachaPackData& pack = _packConfig->Packs[i];
        rows_[i].titleText->SetText(pack.PackName);
        GrowthUi::ShowBoxes(rows_[i].inventoryItemBoxes, EventPacks::Rewards(pack));
        SetupPackButtons(i);
    }
    // Has to follow the loop, since the layout reads which rows are active and what has been
    // claimed.
    ApplyPackLayout();
}

// A Reward row offers the free button while free claims are left, then the video button while
// reward claims are left, then neither. An IAP row shows its purchase button while reward claims
// are left. The index must name a pack of the current table, as Packs is read here without a
// check.
void GachaGiftPackPanelManager::SetupPackButtons(int index) {
    const GrowthPackRowView& row = rows_[index];
    const ButtonType type = HasIndex(GachaPackRows, index) ? GachaPackRows[index] : ButtonType::None;
    const Ref<GachaGiftPackPanelDataManager> data = Data();
    const bool free = data && data->IsFreeClaimAvailable(index);
    const bool reward = data && data->HasRewardRemaining(index);
    row.freeButton->node().SetActive(type == ButtonType::Reward && free);
    row.rvButton->node().SetActive(type == ButtonType::Reward && !free && reward);
    if (auto* ad = row.rvButton->node().Get<RewardedAdButtonBehaviour>()) {
        ad->rewardedAdType = _packConfig->Packs[index].RewardedAdType;
        // Asked after the button was switched on or off above, so a hidden video button is not
        // updated.
        if (row.rvButton->node().IsActive()) ad->HandleButton();
    }
    row.iapButton->node().SetActive(type == ButtonType::IAP && reward);
    if (data) row.limitText->SetText(data->LimitText(index));
}

// Counts the visible rows, which come before the hidden ones, and moves each to its slot. order[i]
// is the slot of row i and not the row of slot i: for {1, 0}, slot 0 goes to row 1 and slot 1 to
// row 0. Slots are filled in ascending order, so a later move doesn't push in front of a row
// already placed. Without data, a row counts as exhausted.
void GachaGiftPackPanelManager::ApplyPackLayout() {
    const Ref<GachaGiftPackPanelDataManager> data = Data();
    std::vector<bool> exhausted;
    for (int i = 0; i < Count(rows_) && rows_[i].node->IsActiveSelf(); ++i)
        exhausted.push_back(!data || data->IsPackExhausted(i));
    const std::vector<int> order = EventPacks::DisplayOrder(exhausted);
    for (int slot = 0; slot < Count(order); ++slot) {
        for (int i = 0; i < Count(order); ++i) {
            if (order[i] == slot) rows_[i].node->SetSiblingIndex(slot);
        }
    }
}

// Does nothing while the panel is open. Init runs without an override here, so a pack table given
// to an earlier Init is replaced by the one of the event type.
void GachaGiftPackPanelManager::OpenPanel() {
    if (week_.IsOpen()) return;
    Init(week_.config, week_.weekIndex);
    week_.Open(view_.side, CurrencyType::GachaToken);
    view_.packs->ScrollToTop();
    RefreshGiftPackExclamationMark();
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GachaGiftPackPanelManager::HandleOnSecondsTick);
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &GachaGiftPackPanelManager::HandleOnSecondsTick);
    TheEvents<QuestEvents>().OnGachaPackPanelAnyButtonClicked.Remove(
        this, &GachaGiftPackPanelManager::RefreshGiftPackExclamationMark);
    TheEvents<QuestEvents>().OnGachaPackPanelAnyButtonClicked.Add(
        this, &GachaGiftPackPanelManager::RefreshGiftPackExclamationMark);
}

// When Close reports false, the listeners stay as they are.
void GachaGiftPackPanelManager::ClosePanel() {
    if (!week_.Close(view_.side)) return;
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GachaGiftPackPanelManager::HandleOnSecondsTick);
    TheEvents<QuestEvents>().OnGachaPackPanelAnyButtonClicked.Remove(
        this, &GachaGiftPackPanelManager::RefreshGiftPackExclamationMark);
}

// The mark belongs to the draw panel; without that panel there is nothing to refresh.
void GachaGiftPackPanelManager::RefreshGiftPackExclamationMark() {
    if (const auto draws = GachaPanelManager::Instance()) draws->RefreshGiftPackExclamationMark();
}

void GachaGiftPackPanelManager::HandleOnSecondsTick() { week_.ShowEndTime(view_.side); }

// Asks for the limit again at the tap, whatever the button showed. A true answer also means that
// the pack exists, so GetPackData can be dereferenced.
void GachaGiftPackPanelManager::HandleFreeClaim(int index) {
    const Ref<GachaGiftPackPanelDataManager> data = Data();
    if (!data || !data->IsFreeClaimAvailable(index)) return;
    GrantPackRewards(*data->GetPackData(index), GiftPackFreeSource);
    HandlePackClaimed(index, PackClaimType::Free);
}

void GachaGiftPackPanelManager::HandleRVPurchase(int index) {
    const Ref<GachaGiftPackPanelDataManager> data = Data();
    if (!data || !data->HasRewardRemaining(index)) return;
    const Ref<AdManager> ads = AdManager::Instance();
    if (!ads) return Log::Warning("AdManager is not ready. Gacha gift pack rewarded ad aborted.");
    // Copied, because the rewards are granted later, in the ad's callback, and must not depend on
    // a pointer into the table. Until that callback runs, nothing is granted or counted.
    const GachaPackData pack = *data->GetPackData(index);
    if (!ads->CanWatchRewardedAd(pack.RewardedAdType))
        return Log::Warning("No rewarded ad available for this pack type.");
    ads->ShowRewarded({this,
                       [this, index, pack] {
                           GrantPackRewards(pack, GiftPackRvSource);
                           HandlePackClaimed(index, PackClaimType::RV);
                       }},
                      {}, pack.RewardedAdType);
}

void GachaGiftPackPanelManager::HandleIAPPurchase(int index) {
    const Ref<GachaGiftPackPanelDataManager> data = Data();
    // This check includes the pack's type, so the index of a Reward row is refused even when it
    // has claims left.
    if (!data || !data->IsPurchaseAvailable(index)) return;
    // Paid packs are free here, as nothing in the game costs real money.
    GrantPackRewards(*data->GetPackData(index), GiftPackIapSource);
    HandlePackClaimed(index, PackClaimType::IAP);
}

void GachaGiftPackPanelManager::GrantPackRewards(const GachaPackData& pack, const char* source) {
    GachaUi::Grant(EventPacks::Rewards(pack), source);
}

// The claim is registered first, since the buttons, the order and the mark are all worked out from
// the counters. Only the claimed row gets new buttons, but the whole list is sorted again, as a
// pack that has just run out can change places.
void GachaGiftPackPanelManager::HandlePackClaimed(int index, PackClaimType type) {
    const Ref<GachaGiftPackPanelDataManager> data = Data();
    if (!data) return;
    data->RegisterPackClaim(index, type);
    Analytics::Event("gacha_gift_pack_claimed", AnalyticsLevel(),
                     {{"claim_type", std::string(EnumName(type))},
                      {"pack_name", data->GetPackData(index)->PackName},
                      {"week_index", week_.weekIndex},
                      {"event_type", week_.config ? std::string(EnumName(week_.config->EventType)) : "Unknown"}});
    if (HasIndex(rows_, index)) SetupPackButtons(index);
    ApplyPackLayout();
    RefreshGiftPackExclamationMark();
}

}  // namespace qs
