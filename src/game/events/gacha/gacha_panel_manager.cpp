/*
 * Runs the draw panel, from the payment of tokens to the popup with the prizes. TryStartDraw pays,
 * draws, stores and grants in one call; StartNextDrawAnimation and PlayDrawAnimation then take
 * turns until the batch is shown, and FinishDraw ends the draw whether it spun out, was skipped or
 * was cut short. OpenPanel settles the event and week that the refresh methods read, and
 * subscribes to the tick and currency events that ClosePanel leaves. Milestone claims go through
 * the same draw book, and the side panels' badges are worked out here as well.
 */
#include "game/events/gacha/gacha_panel_manager.h"

#include <algorithm>
#include <utility>

#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/time/time_manager.h"
#include "game/energy/energy_manager.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_gift_pack_panel_manager.h"
#include "game/events/gacha/gacha_grand_prize_panel_manager.h"
#include "game/events/gacha/gacha_inventory_item_box.h"
#include "game/events/gacha/gacha_lucky_wheel_info_panel_manager.h"
#include "game/events/gacha/gacha_panel_data_manager.h"
#include "game/events/gacha/gacha_panel_tools.h"
#include "game/events/gacha/gacha_quest_panel_manager.h"
#include "game/events/gacha/gacha_ui_manager.h"
#include "game/persistence/saved_keys.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

DateTime Now() { return TimeManager::GetCurrentServerDateTime(); }

int Tokens() {
    const auto currencies = CurrencyManager::Instance();
    return currencies ? currencies->GetCurrencyCount(CurrencyType::GachaToken) : 0;
}

const SavedKey SkipAnimationKey =
    SavedKey::Carried({"GachaSkipAnimV1", GachaPanelManager::SkipAnimationPrefKey, 0, CloudWritePolicy::ExistingOnly});

}  // namespace

void GachaPanelManager::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    eventManager = GachaEventManager::Instance();
    dataManager = GachaPanelDataManager::Instance();
    if (eventManager) {
        eventManager->Init();
        // An event set beforehand is kept; otherwise the first configured one, row 0, becomes the
        // preferred event.
        if (!eventConfig && !eventManager->configs.empty()) eventConfig = {&GachaEventManager::Events, 0};
    }
    if (dataManager) dataManager->EnsureLoaded();
    view_.drawOneButton->onClickBound.Add(this, &GachaPanelManager::HandleDrawOneClicked);
    view_.drawTenButton->onClickBound.Add(this, &GachaPanelManager::HandleDrawTenClicked);
    view_.skipDrawButton->onClickBound.Add(this, &GachaPanelManager::HandleSkipDrawAnimationButtonClicked);
    view_.chanceButton->onClickBound.Add(this, &GachaPanelManager::HandleChancePanelButton);
    view_.questsButton->onClickBound.Add(this, &GachaPanelManager::HandleQuestsButtonClicked);
    view_.giftPackButton->onClickBound.Add(this, &GachaPanelManager::HandleGiftPackButtonClicked);
    view_.grandPrizeButton->onClickBound.Add(this, &GachaPanelManager::HandleGrandPrizeButtonClicked);
    view_.page.close->onClickBound.Add(this, &GachaPanelManager::HandleCloseButtonClicked);
    // The stored choice is put in without notifying and before the handler is bound, so that
    // loading it does not write it back.
    view_.skipAnimationToggle->SetIsOnWithoutNotify(Prefs::GetInt(SkipAnimationPrefKey) == 1);
    view_.skipAnimationToggle->onValueChanged.Add(this, &GachaPanelManager::HandleSkipAnimationToggleChanged);
    // The resting scales are taken once, before a spin can run. Pulses multiply them and
    // StopDrawAnimation puts them back, so a scale read in the middle of a pulse would become the
    // box's lasting size.
    for (const Ref<GachaInventoryItemBox>& box : view_.prizeBoxes) _boxBaseScales.push_back(box->node().Scale());
}

void GachaPanelManager::OpenPanel() {
    if (isPanelOpen) return;
    Init();
    // Marked open before the window is looked up: with no window the panel closes again through
    // ClosePanel, which returns at once when this flag is false and would leave the page on
    // screen.
    isPanelOpen = true;
    view_.page.Show();
    view_.redeemList->ScrollToTop();

    // The panel's own event while it is open, else the first open one.
    ConfigRow<GachaEventConfig> resolved;
    // The preferred event goes in as the fallback while resolved is empty. Passed as the config
    // itself, it would be the one event tried, and another open event would not be found.
    _hasWindow = GachaUi::ResolveWindow(resolved, eventConfig, _activeWindow);
    _activeConfig = _hasWindow ? resolved : eventConfig;
    if (!_hasWindow) return HandleCloseButtonClicked();
    // The week is fixed for this opening; draw counts, stock and milestone claims are all read and
    // written under it.
    _activeWeekIndex = _activeWindow.WeekIndex;
    view_.eventImage->sprite = _activeConfig->Icon;

    BuildRedeemItems();
    RefreshAllUi();
    // Removing before adding leaves one subscription of each handler, so a tick or a currency
    // change is handled once.
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GachaPanelManager::HandleOnSecondsTick);
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &GachaPanelManager::HandleOnSecondsTick);
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Remove(this, &GachaPanelManager::HandleOnCurrencyCountChanged);
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, &GachaPanelManager::HandleOnCurrencyCountChanged);
    previousCurrencyTypes.Enter({CurrencyType::GachaCoin, CurrencyType::GachaToken});
    RefreshGiftPackExclamationMark();
    RefreshQuestExclamationMark();
}

void GachaPanelManager::ClosePanel() {
    if (!isPanelOpen) return;
    // Done while isPanelOpen is still true, so that FinishDraw also refreshes the panel and the
    // held back prizes are shown before the page hides.
    if (_isDrawing) FinishDraw();
    isPanelOpen = false;
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GachaPanelManager::HandleOnSecondsTick);
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Remove(this, &GachaPanelManager::HandleOnCurrencyCountChanged);
    StopDrawAnimation();
    view_.page.Hide();
    // Only what this opening changed: one without a window changed nothing.
    previousCurrencyTypes.Leave();
}

void GachaPanelManager::HandleCloseButtonClicked() {
    // This panel goes first: its flag is then false, so a call back into ClosePanel from the owner
    // would end at once.
    ClosePanel();
    if (const auto owner = GachaUIManager::Instance()) owner->ClosePanel();
}

void GachaPanelManager::OnApplicationPause(bool paused) {
    // The batch is already stored and granted, so a pause brings forward just its display.
    if (paused && _isDrawing) FinishDraw();
}

int GachaPanelManager::WeekDraws() const {
    // Without a data manager or an active config the week counts as having no draws.
    return dataManager && _activeConfig ? dataManager->Book().GetDrawCount(_activeConfig.Get(), _activeWeekIndex) : 0;
}

// Drawing

bool GachaPanelManager::TryStartDraw(int count) {
    // Tokens() gives 0 when there is no currency manager, and count is above 0 here, so passing
    // this test also proves that the manager used on the next line exists. The _isDrawing test
    // keeps a second batch from replacing one that is still spinning.
    if (!isPanelOpen || _isDrawing || !_activeConfig || count <= 0 || Tokens() < count) return false;
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::GachaToken, count, DrawSource);
    // Set before the prizes are given: a currency change they raise must find a draw running, or
    // the grand prize badge could light before the spin has shown them.
    _isDrawing = true;
    RefreshDrawButtons();
    GachaDrawBook* book = dataManager ? &dataManager->Book() : nullptr;
    _batch = GachaDraws::Draw(*_activeConfig, book, _activeWeekIndex, count, limitedRewardCycle);
    // All of the batch is stored and granted in the frame that pays for it, so that no end of the game between the
    // spins and the popup can lose it; the spins only show it, and the top bar shows the prizes once they are over.
    if (dataManager) dataManager->SaveToPrefs();
    _batchRewards = GachaDraws::Rewards(_batch);
    // The hold has to be in place before the first Give, or the top bar could show the new amounts
    // ahead of the spins. ShowDrawRewards lifts it.
    if (const auto bar = UICollectable::Instance()) bar->HoldBack(_batchRewards);
    for (const auto& [item, amount] : _batchRewards) GachaUi::Give(item, amount, DrawSource);
    QuestEvents& events = TheEvents<QuestEvents>();
    // Both values are optional, and an event is raised only for one that the batch carries.
    if (_batch.limitedCycleReached) events.OnGachaLimitedRewardCycleReached.Invoke(*_batch.limitedCycleReached);
    if (_batch.guaranteeReached) events.OnGachaGuaranteeDrawReached.Invoke(*_batch.guaranteeReached);
    _drawAnimationIndex = 0;
    _skipRequested = false;
    // With the toggle on, or with nothing drawn, the draw ends within this call, and _isDrawing is
    // false again when it returns.
    if (view_.skipAnimationToggle->IsOn() || _batch.draws.empty()) {
        FinishDraw();
    } else {
        StartNextDrawAnimation();
    }
    return true;
}

void GachaPanelManager::FinishDraw() {
    // Several paths can end the same draw: the skip button, the last spin, a pause or the closing
    // of the panel. Once one has cleared the flag the others stop here, so the popup is shown once
    // for a batch.
    if (!_isDrawing) return;
    StopDrawAnimation();
    _drawAnimationIndex = 0;
    _skipRequested = false;
    ShowDrawRewards();
    // Cleared before the refresh, because RefreshDrawButtons keeps both buttons off while a draw
    // runs.
    _isDrawing = false;
    if (isPanelOpen) RefreshAllUi();
}

void GachaPanelManager::ShowDrawRewards() {
    _batch = {};
    if (const auto bar = UICollectable::Instance()) bar->RevealHeldBack();
    // Taking the list out leaves _batchRewards empty, so the next batch starts from nothing and a
    // second call has no popup to show.
    const std::vector<std::pair<CurrencyType, int>> rewards = std::exchange(_batchRewards, {});
    if (const auto panel = RewardsPanel::Instance(); panel && !rewards.empty())
        panel->DisplayRewards(GrantedCurrencies(rewards));
}

void GachaPanelManager::HandleSkipDrawAnimationButtonClicked() {
    if (!_isDrawing) return;
    // Stands until FinishDraw resets it. If StartNextDrawAnimation is reached in between, it ends
    // the draw instead of starting another spin.
    _skipRequested = true;
    FinishDraw();
}

void GachaPanelManager::StartNextDrawAnimation() {
    // The index moves on as a draw is taken. With three draws, the first three calls play 0, 1 and
    // 2, and the fourth finds index 3 and finishes.
    if (_skipRequested || _drawAnimationIndex >= Count(_batch.draws)) return FinishDraw();
    PlayDrawAnimation(_batch.draws[_drawAnimationIndex++].PrizeIndex);
}

void GachaPanelManager::PlayDrawAnimation(int prizeIndex) {
    StopDrawAnimation();
    // The light runs over boxes that stand for a prize, so the smaller count rules: 12 boxes with
    // 10 entries spin over 10.
    const int boxes = std::min(Count(view_.prizeBoxes), _activeConfig ? Count(_activeConfig->PrizeEntries) : 0);
    // With no box to light, the two methods call each other until the index has passed every draw,
    // and the rewards are then shown without a spin.
    if (boxes == 0) return StartNextDrawAnimation();
    // At least two rounds, even when spinLoopCount is 0 or 1.
    const int loops = std::max(2, spinLoopCount);
    _drawSequence = Sequence(this);
    // Grows a box to base * scale and brings it back, taking twice the duration. With the default
    // step of 0.08 s a pulse lasts 0.16 s, so each box starts to grow as the one before it starts
    // to shrink, and the light seems to travel.
    const auto pulse = [&](int box, float scale, float duration, float at) {
        Node& node = view_.prizeBoxes[box]->node();
        const Vec3 base = _boxBaseScales[box];
        node.SetScale(base);
        _drawSequence.Insert(at, Tween::Scale(node, base * scale, duration).SetEase(Ease::OutBack));
        _drawSequence.Insert(at + duration, Tween::Scale(node, base, duration).SetEase(Ease::OutBack));
    };
    // With 10 boxes and 2 loops, k runs from 0 to 19 and k % 10 passes over the boxes twice; the
    // last of these pulses starts at 1.52 s.
    for (int k = 0; k < loops * boxes; ++k) pulse(k % boxes, spinScale, spinStepDuration, spinStepDuration * k);
    // An index without a box gets no closing pulse, but the full rounds still play and the batch
    // goes on.
    if (prizeIndex >= 0 && prizeIndex < boxes) {
        // A partial round leads up to the prize. After 20 steps of 0.08 s and with prize 3, boxes
        // 0, 1 and 2 start at 1.60, 1.68 and 1.76 s, and box 3 gets the larger and slower closing
        // pulse at 1.84 s.
        for (int j = 0; j < prizeIndex; ++j)
            pulse(j, spinScale, spinStepDuration, spinStepDuration * static_cast<float>(loops * boxes + j));
        pulse(prizeIndex, finalPulseScale, finalPulseDuration,
              spinStepDuration * static_cast<float>(loops * boxes + prizeIndex));
    }
    // Shown for each spin anew, since StopDrawAnimation at the top has hidden it.
    view_.skipDrawButton->node().SetActive(true);
    // Chains the batch: a spin that completes asks for the next draw, and the last one leads to
    // FinishDraw.
    _drawSequence.OnComplete(this, [this] {
        view_.skipDrawButton->node().SetActive(false);
        StartNextDrawAnimation();
    });
}

void GachaPanelManager::StopDrawAnimation() {
    _drawSequence.Kill();
    _drawSequence = {};
    view_.skipDrawButton->node().SetActive(false);
    // A box stopped in the middle of a pulse would keep the size it had reached, so each goes back
    // to its resting scale. The scales exist only once Init has run, hence the second bound.
    for (int i = 0; i < Count(view_.prizeBoxes) && i < Count(_boxBaseScales); ++i) {
        Tween::KillAll(view_.prizeBoxes[i]->node());
        view_.prizeBoxes[i]->node().SetScale(_boxBaseScales[i]);
    }
}

void GachaPanelManager::HandleSkipAnimationToggleChanged(bool isOn) {
    Prefs::SetInt(SkipAnimationPrefKey, isOn ? 1 : 0);
    Prefs::Flush();
}

// What the panel shows

void GachaPanelManager::RefreshAllUi() {
    RefreshEndTime();
    RefreshPrizeBoxes();
    view_.drawsNeededText->SetText(GachaDraws::UltimateText(_activeConfig.Get(), WeekDraws()));
    view_.limitedRewardText->SetText(GachaDraws::LimitedText(WeekDraws(), limitedRewardCycle));
    RefreshRedeemEntries();
    RefreshDrawButtons();
    RefreshGrandPrizeExclamationMark();
}

void GachaPanelManager::HandleOnSecondsTick() { RefreshEndTime(); }

void GachaPanelManager::RefreshEndTime() {
    // It stops at nothing left, and the panel stays open on its week.
    view_.endTimeText->SetText(
        GachaDraws::EndTimeText(_hasWindow ? GachaEventManager::GetSecondsUntilWindowEnd(_activeWindow, Now()) : 0));
}

void GachaPanelManager::RefreshPrizeBoxes() {
    const int entries = _activeConfig ? Count(_activeConfig->PrizeEntries) : 0;
    for (int i = 0; i < Count(view_.prizeBoxes); ++i) {
        GachaInventoryItemBox& box = *view_.prizeBoxes[i];
        const bool shown = i < entries && _activeConfig->PrizeEntries[i].ItemBoxType;
        // The parent is switched, so the whole slot goes and not just the box. A slot is hidden
        // when the event has no entry for it or the entry names no item.
        box.node().Parent()->SetActive(shown);
        if (!shown) continue;
        const GachaPrizeEntry& entry = _activeConfig->PrizeEntries[i];
        box.Setup(*entry.ItemBoxType, entry.RewardAmount, entry.Limit);
        box.SetActiveLimitGo(entry.Limit > 0);
        if (entry.Limit > 0) {
            // The stock left in the active week, or the full limit when there is no record to ask.
            const int remaining = dataManager
                                      ? dataManager->Book().GetPrizeRemaining(_activeConfig.Get(), i, _activeWeekIndex)
                                      : entry.Limit;
            box.SetLimitTagText(fmt::format("Limit: {}", remaining));
        }
    }
}

void GachaPanelManager::RefreshDrawButtons() {
    const int tokens = Tokens();
    // Each button goes by its own count: with 4 tokens and the default counts, one draw is ready
    // and ten are not. During a draw neither is, whatever the tokens.
    for (const auto& [button, badge, count] : {std::tuple{view_.drawOneButton, view_.drawOneExclamation, drawOneCount},
                                               {view_.drawTenButton, view_.drawTenExclamation, drawTenCount}}) {
        const bool ready = !_isDrawing && tokens >= count;
        button->interactable = ready;
        badge->ToggleExlamation(ready);
    }
}

void GachaPanelManager::BuildRedeemItems() {
    const int entries = _activeConfig ? Count(_activeConfig->RedeemEntries) : 0;
    while (Count(_redeemItems) < entries) _redeemItems.push_back(BuildGachaRedeemRowView(*view_.redeemList->content));
    // Rows are added when short and never removed, as the panel can open on another event later.
    // After an event with 8 entries, one with 5 reuses the first 5 rows and hides 3.
    for (int i = 0; i < Count(_redeemItems); ++i) _redeemItems[i].node->SetActive(i < entries);
}

void GachaPanelManager::RefreshRedeemEntries() {
    if (!_activeConfig || !dataManager) return;
    const GachaDrawBook& book = dataManager->Book();
    const int draws = WeekDraws();
    for (int i = 0; i < std::min(Count(_redeemItems), Count(_activeConfig->RedeemEntries)); ++i) {
        const GachaRedeemEntry& entry = _activeConfig->RedeemEntries[i];
        const GachaRedeemRowView& row = _redeemItems[i];
        const GachaDraws::RedeemState state = GachaDraws::StateOf(*_activeConfig, book, i, _activeWeekIndex);
        if (entry.ItemBoxType) row.box->Setup(*entry.ItemBoxType, entry.RewardAmount, 0);
        row.box->SetCheckMark(state == GachaDraws::RedeemState::Claimed);
        row.amountText->SetText(GachaDraws::RedeemText(entry, state, draws));
        row.exclamationMark->ToggleExlamation(state == GachaDraws::RedeemState::Claimable);
        const bool claimable = state == GachaDraws::RedeemState::Claimable;
        row.button->node().SetActive(claimable);
        // Refreshing runs after every draw and claim, so the old binding has to go first;
        // otherwise one click would call HandleRedeemClaim once for each refresh. A row that is
        // not claimable keeps no binding.
        row.button->onClickBound.RemoveAll(this);
        if (claimable) row.button->onClickBound.Add(this, [this, i] { HandleRedeemClaim(i); });
    }
}

void GachaPanelManager::HandleRedeemClaim(int index) {
    if (!_activeConfig || !dataManager || !HasIndex(_activeConfig->RedeemEntries, index)) return;
    GachaDrawBook& book = dataManager->Book();
    // The state is read again at the click, so a row whose milestone is already claimed, or not
    // yet reached, pays nothing.
    if (GachaDraws::StateOf(*_activeConfig, book, index, _activeWeekIndex) != GachaDraws::RedeemState::Claimable)
        return;
    // The claim is marked and saved before the reward is granted, so a reward that was paid is
    // already recorded as claimed.
    book.SetRedeemClaimed(_activeConfig.Get(), index, _activeWeekIndex, true);
    dataManager->SaveToPrefs();
    const GachaRedeemEntry& entry = _activeConfig->RedeemEntries[index];
    if (entry.ItemBoxType && entry.RewardAmount > 0)
        GachaUi::Grant({{*entry.ItemBoxType, entry.RewardAmount}}, RedeemSource);
    RefreshRedeemEntries();
    // Raised after the record has changed, because AgeGachaButton works out its badge anew on this
    // event.
    TheEvents<QuestEvents>().OnGachaRedeemItemClicked.Invoke();
}

void GachaPanelManager::HandleChancePanelButton() {
    TheEvents<QuestEvents>().OnGachaChancePanelRequested.Invoke();
    const auto chances = GachaLuckyWheelInfoPanelManager::Instance();
    if (!chances) return;
    // The panel's own event, not the one resolved at opening; it is filled once.
    if (!chances->IsInitialized()) chances->Init(eventConfig);
    chances->OpenPanel();
}

void GachaPanelManager::HandleQuestsButtonClicked() {
    if (const auto quests = GachaQuestPanelManager::Instance()) {
        // Called at each click, so the quest panel is given the event and week of the current
        // opening.
        quests->Init(_activeConfig, _activeWeekIndex);
        quests->OpenPanel();
    }
    RefreshQuestExclamationMark();
    TheEvents<QuestEvents>().OnGachaQuestsPanelRequested.Invoke();
}

void GachaPanelManager::HandleGiftPackButtonClicked() {
    if (const auto packs = GachaGiftPackPanelManager::Instance()) {
        packs->Init(_activeConfig, _activeWeekIndex);
        packs->OpenPanel();
    }
    RefreshGiftPackExclamationMark();
    TheEvents<QuestEvents>().OnGachaGiftPackPanelRequested.Invoke();
}

void GachaPanelManager::RefreshGiftPackExclamationMark() {
    const auto data = GachaGiftPackPanelDataManager::Instance();
    // The store is set to this panel's event and week before it is asked below. Without a store or
    // a config the badge goes off.
    if (data && _activeConfig) data->Init(_activeConfig, _activeWeekIndex);
    view_.giftPackExclamation->ToggleExlamation(data && _activeConfig &&
                                                (data->HasAnyFreeClaimable() || data->HasAnyRewardAdClaimable()));
}

void GachaPanelManager::RefreshQuestExclamationMark() {
    const auto store = GachaQuestDataManager::Instance();
    if (store && _activeConfig) store->Init(_activeConfig, _activeWeekIndex);
    view_.questsExclamation->ToggleExlamation(store && _activeConfig && store->HasAnyCompletedUnclaimed());
}

void GachaPanelManager::HandleOnCurrencyCountChanged() {
    // The buttons are refreshed during a draw too; they stay off then, as RefreshDrawButtons looks
    // at _isDrawing itself.
    RefreshDrawButtons();
    // The prizes of a spinning batch are paid but not yet shown: the badge waits for the end of the draw.
    if (!_isDrawing) RefreshGrandPrizeExclamationMark();
}

void GachaPanelManager::HandleGrandPrizeButtonClicked() {
    if (const auto shop = GachaGrandPrizePanelManager::Instance()) shop->OpenPanel();
}

void GachaPanelManager::RefreshGrandPrizeExclamationMark() {
    const auto data = GachaGrandPrizeDataManager::Instance();
    // As for the other badges, the store gets the event and week first, so that what is affordable
    // is judged for the event on screen.
    if (data && _activeConfig) data->Init(_activeConfig, _activeWeekIndex);
    view_.grandPrizeExclamation->ToggleExlamation(data && _activeConfig && GachaGrandPrizes::HasAffordable(*data));
}

}  // namespace qs
