/*
 * Keeps a card's stored state and its view in step. `Init` loads the record, ends the card if its
 * days are over by server time, and draws the result. Activation saves the new state before it
 * raises the purchase events, because offers with the same type and rarity answer them by
 * reloading that record. The Skarvens cards add a daily claim that alternates between a live
 * button and a countdown driven by the seconds tick. The builders at the end fill in the view
 * first, then create, initialise and register the offer.
 */
#include "game/shop/cards/previlige_card_offer.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/storage/record.h"
#include "engine/ui/ui_particles.h"
#include "game/ads/ad_manager.h"
#include "game/core/cards/card_state.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/persistence/dynamic_prefs_registry.h"
#include "game/run/levels/run_progress.h"
#include "game/shop/cards/card_texts.h"
#include "game/shop/cards/previlige_cards_ui_position_controller.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/shop/panel/shop_manager.h"
#include "game/shop/shop_hooks.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

DateTime Now() { return TimeManager::GetCurrentServerDateTime(); }

/// The game as it would be without the cards that the configuration has applied: the energy as it is now, with the
/// God set's bonus, less the Energy card's.
CardBaseline CurrentBaseline() {
    // The cards' effects are undone by adding back what they take away: a recharge of 600 seconds
    // under an Energy card that saves 2 minutes gives 10 + 2 = 12 minutes. Where the shop hooks
    // have no answer, the configured energy settings stand in. Part minutes are dropped, so 630
    // seconds also counts as 10.
    const GameConfig& config = Config();
    const auto active = [](PreviligeCardType type) { return IsPrivilegeCardActive(type); };
    const EnergyCardData& energy = config.basicEnergyCardData;
    const bool hasEnergy = active(PreviligeCardType::Energy);
    const int capacity = ShopAnswers().energyCapacity().value_or(config.energySettings.maxEnergy);
    const float recharge = ShopAnswers().energyRechargeSeconds().value_or(config.energySettings.energyRechargeTime);
    return {
        .energyCapacity = capacity - (hasEnergy ? energy.energyCapIncrease : 0),
        .energyRechargeMinutes =
            static_cast<int>(recharge / 60) + (hasEnergy ? energy.energyReplenishTimeReduction : 0),
        .pickaxeCapacity = config.mineSettings.pickaxeMax,
        .pickaxeRegenSeconds = config.mineSettings.pickaxeRegenIntervalSec,
        .neededLevelsPerPrestige =
            config.neededLevelsPerPrestige +
            (active(PreviligeCardType::Prestige) ? config.basicPrestigeCardData.neededLevelsPerPrestigeReduction : 0)};
}

}  // namespace

// `DaysPerMonth` is the length of this type of card as `CardDays` gives it, not the length of a
// calendar month. The view is copied, so a field set on the caller's view afterwards does not
// reach the offer.
PreviligeCardOffer::PreviligeCardOffer(PreviligeCardType type, PreviligeCardRarity rarity, const CardOfferView& view)
    : cardType(type), cardRarity(rarity), DaysPerMonth(CardDays(type)), view_(view) {}

// The state has to be loaded before anything is drawn from it. The remaining time is written
// before expiry is checked; if the card turns out to be over, `CheckCardValidity` hides that label
// again.
void PreviligeCardOffer::Init() {
    TheEvents<CurrencyEvents>().OnIAPProductPurchased.Add(this, &PreviligeCardOffer::OnIAPProductPurchased);
    view_.purchaseButton->onClickBound.Add(this, &PreviligeCardOffer::TakeOffer);
    LoadState();
    UpdateRemainingTimeDisplay();
    CheckCardValidity();
    if (cardType == PreviligeCardType::Raid) HandleLockedSection();
    // The Energy card's lines quote the current capacity and recharge, which the God set's bonus
    // changes, so they are written again when the bonus comes or goes.
    if (cardType == PreviligeCardType::Energy)
        TheEvents<EquipmentEvents>().OnGodGearSetEnergyBonusStateChanged.Add(this,
                                                                             &PreviligeCardOffer::ReinitializeValues);
    // From here on only the Skarvens cards are concerned: no other type binds the claim button or
    // sets up the daily reward.
    if (cardType != PreviligeCardType::Skarvens) return;
    view_.claimButton->onClickBound.Add(this, &PreviligeCardOffer::OnClickClaim);
    // The ad manager usually woke before this, so its event has gone by.
    if (AdManager::Instance()) return SetupDailyRewardState();
    TheEvents<AppEvents>().OnAdManagerInitialized.Add(this, &PreviligeCardOffer::SetupDailyRewardState);
}

// The key depends only on type and rarity, so two offers of one card, in different panels, read
// and write the same record.
void PreviligeCardOffer::LoadState() { state = LoadRecord<CardOfferState>(CardSaveKey(cardType, cardRarity)); }

void PreviligeCardOffer::SaveState() {
    const std::string key = CardSaveKey(cardType, cardRarity);
    DynamicPrefsRegistry::TrackString(key);
    SaveRecord(key, state);
}

// An active card ignores the tap, so its days do not start again and its gifts are not paid twice.
// `isUnlocked_` starts true and only `HandleLockedSection` changes it, which `Init` calls for the
// Raid card alone.
void PreviligeCardOffer::TakeOffer() {
    if (state.IsActive) return;
    if (!isUnlocked_) return Toast("This card is not available yet");
    OnPurchaseSuccess();
}

void PreviligeCardOffer::OnPurchaseSuccess() {
    // Activated and saved before the events go out. This offer listens to `OnIAPProductPurchased`
    // too, and its handler replaces `state` with the stored record; without the save, that reload
    // would bring back the state from before the activation.
    state.Activate(Now());
    SaveState();
    ShowActive(true);
    UpdateRemainingTimeDisplay();
    CurrencyEvents& events = TheEvents<CurrencyEvents>();
    events.OnPriviligeCardPurchased.Invoke(cardType, cardRarity);
    events.OnIAPProductPurchased.Invoke(cardType, cardRarity);

    switch (cardType) {
        case PreviligeCardType::Skarvens: {
            const int gems = SkarvensData(Config(), cardRarity).receiveOnPurchaseGemsCount;
            RewardsPanel::Instance()->DisplayReward(GrantedItem::Of(CurrencyType::Gems, gems));
            CurrencyManager::Instance()->AddCurrency(
                CurrencyType::Gems, gems, fmt::format("{}_{}_purchase_gems", EnumName(cardType), EnumName(cardRarity)));
            // The slots' controller may be absent, and then nothing moves. Taking the Premium
            // retires the Basic's slot, while taking the Basic brings the Premium's slot into
            // view.
            if (const auto slots = PreviligeCardsUIPositionController::Instance()) {
                if (cardRarity == PreviligeCardRarity::Premium) {
                    slots->SkarvensPremiumMoveToBasicPosition();
                } else {
                    slots->ShowSkarvensPremiumCard();
                }
            }
            // The daily claim is offered at once, with a live button and no countdown.
            EnableRewardUI(true, true, false);
            break;
        }
        // The manager does this once in its `Init`, so a card taken later has to be applied here
        // to count in the same session.
        case PreviligeCardType::Prestige: Config().InitPrestigeCardData(); break;
        case PreviligeCardType::Energy: {
            const EnergyCardData& data = cardRarity == PreviligeCardRarity::Premium ? Config().premiumEnergyCardData
                                                                                    : Config().basicEnergyCardData;
            RewardsPanel::Instance()->DisplayReward(
                GrantedItem::Of(CurrencyType::Energy, data.receiveOnPurchaseEnergyCount));
            ShopAnswers().addEnergy(data.receiveOnPurchaseEnergyCount, "energy_card_receive_on_purchase_reward");
            Config().InitEnergyCardData();
            // Comes last, once the energy has been added and the card's data applied, so the
            // counter is redrawn after both changes.
            ShopAnswers().refreshEnergyCounter();
            break;
        }
        // The remaining types give nothing at activation. The Diamond card, for one, pays at a
        // level's end, when the manager finds it active in the save.
        default: break;
    }
}

// The event is raised for every card, so both type and rarity must match. It carries no state,
// which is why the record is loaded again.
void PreviligeCardOffer::OnIAPProductPurchased(PreviligeCardType type, PreviligeCardRarity rarity) {
    if (type != cardType || rarity != cardRarity) return;
    LoadState();
    UpdateRemainingTimeDisplay();
    CheckCardValidity();
}

void PreviligeCardOffer::UpdateRemainingTimeDisplay() {
    // The text of an inactive card is left as it was, since `ShowActive` hides the label then.
    if (state.IsActive) view_.remaningTimeTMP->SetText(RemainingTimeText(state.RemainingHours(DaysPerMonth, Now())));
}

void PreviligeCardOffer::ShowActive(bool isActive) {
    view_.purchaseButton->node().SetActive(!isActive);
    view_.activeButtonGo->SetActive(isActive);
    view_.remaningTimeTMP->node().SetActive(isActive);
}

void PreviligeCardOffer::CheckCardValidity() {
    // Writes only when `ExpireIfDue` reports that the card has just ended, so an ordinary redraw
    // does not touch the save.
    if (state.ExpireIfDue(DaysPerMonth, Now())) SaveState();
    ShowActive(state.IsActive);
}

bool PreviligeCardOffer::CanClaimDailyRewards() const { return state.CanClaimDailyRewards(Now()); }

bool PreviligeCardOffer::ClaimRewards() {
    // A refused claim can still change the state, by ending a card whose days have run out.
    // Comparing `IsActive` before and after catches that: a card that goes from active to ended
    // returns false here, yet its end is saved and its purchase button comes back.
    const bool wasActive = state.IsActive;
    const bool recorded = state.RecordClaim(DaysPerMonth, Now());
    if (recorded || wasActive != state.IsActive) SaveState();
    ShowActive(state.IsActive);
    return recorded;
}

void PreviligeCardOffer::ReinitializeValues() {
    const std::vector<std::string> lines = CardBenefits(cardType, cardRarity, Config(), CurrentBaseline());
    // Bounded by the shorter of the two lists: with three lines of text and room for two, the
    // first two are written and the third is dropped.
    for (std::size_t i = 0; i < std::min(lines.size(), view_.benefitLines.size()); ++i)
        view_.benefitLines[i]->SetText(lines[i]);
    CheckCardValidity();
}

// Picks one of three looks: claimable now, with a live button; not active, with the closed panel;
// or active but already claimed, with the countdown to the next claim.
void PreviligeCardOffer::SetupDailyRewardState() {
    if (CanClaimDailyRewards()) return EnableRewardUI(true, true, false);
    if (!state.IsActive) {
        view_.dailyRewardOpenedGo->SetActive(false);
        view_.dailyRewardClosedGo->SetActive(true);
        return;
    }
    EnableRewardUI(true, false, true);
}

// The button and the countdown exclude each other: `showTimer` shows one and hides the other. The
// callers use two combinations: true, true, false for a reward that waits, and true, false, true
// for one already taken.
void PreviligeCardOffer::EnableRewardUI(bool showPanels, bool enableButton, bool showTimer) {
    view_.dailyRewardOpenedGo->SetActive(showPanels);
    view_.dailyRewardClosedGo->SetActive(!showPanels);
    SetItemBoxes();
    view_.claimButton->node().SetActive(!showTimer);
    view_.claimButton->interactable = enableButton;
    view_.claimButtonExclamationMark->ToggleExlamation(enableButton);
    view_.refreshesRemainingTimeGo->SetActive(showTimer);
    AppEvents& events = TheEvents<AppEvents>();
    // Removed first whatever follows, so repeated calls do not stack up tick handlers, and a card
    // that becomes claimable stops counting.
    events.OnSecondsTick.Remove(this, &PreviligeCardOffer::SetRefreshesRemainingTimeTMP);
    if (showTimer) {
        events.OnSecondsTick.Add(this, &PreviligeCardOffer::SetRefreshesRemainingTimeTMP);
        // Fills the label without waiting for the next tick. If the countdown already reads zero,
        // this calls `EnableRewardUI` again with `showTimer` false; that call does not come back
        // here, so the nesting ends after one level.
        SetRefreshesRemainingTimeTMP();
    }
    if (enableButton) ShopManager::Instance()->HandleExclamation();
}

void PreviligeCardOffer::OnClickClaim() {
    view_.claimButton->interactable = false;
    view_.claimButtonExclamationMark->ToggleExlamation(false);
    // A card that has just run out, or was claimed today already, pays nothing: the area is drawn afresh instead.
    if (!ClaimRewards()) {
        SetupDailyRewardState();
        return ShopManager::Instance()->HandleExclamation();
    }
    // Follows the saving of the claim, so a check that reads the save, as the manager's
    // `CanClaimDailyRewards` does, finds it taken. The rewards are paid below only once
    // `ClaimRewards` has recorded the claim.
    ShopManager::Instance()->HandleExclamation();
    const SkarvensCardData& data = SkarvensData(Config(), cardRarity);
    CurrencyManager::Instance()->AddCurrency(
        CurrencyType::Gems, data.claimDailyGemsCount,
        fmt::format("{}_{}_daily_gems_reward", EnumName(cardType), EnumName(cardRarity)));
    ShopAnswers().addEnergy(data.claimDailyEnergyCount, "skarvens_card_daily_claim");
    RewardsPanel::Instance()->DisplayRewards({GrantedItem::Of(CurrencyType::Energy, data.claimDailyEnergyCount),
                                              GrantedItem::Of(CurrencyType::Gems, data.claimDailyGemsCount)});
    EnableRewardUI(true, false, true);
}

void PreviligeCardOffer::InitDailyRewards() {
    SetItemBoxes();
    view_.claimButton->node().SetActive(true);
    AppEvents& events = TheEvents<AppEvents>();
    events.OnSecondsTick.Remove(this, &PreviligeCardOffer::SetRefreshesRemainingTimeTMP);
    events.OnSecondsTick.Add(this, &PreviligeCardOffer::SetRefreshesRemainingTimeTMP);
}

void PreviligeCardOffer::SetItemBoxes() {
    const SkarvensCardData& data = SkarvensData(Config(), cardRarity);
    view_.dailyRewardsText->SetText(fmt::format("{} {}   {} {}", SpriteTag(TextSprite::Gems), data.claimDailyGemsCount,
                                                SpriteTag(TextSprite::Energy), data.claimDailyEnergyCount));
}

// Runs on the seconds tick and leaves the label alone outside `StandBy`. At zero it switches the
// area to claimable, which also removes this handler from the tick event while that event may be
// calling it. Whether the claim really counts is decided later, in `ClaimRewards`.
void PreviligeCardOffer::SetRefreshesRemainingTimeTMP() {
    if (CurrentGameState() != GameState::StandBy) return;
    const std::string remaining = state.ClaimCountdown(Now());
    view_.refreshesRemainingTimeTMP->SetText(remaining);
    if (remaining == "00:00:00") EnableRewardUI(true, true, false);
}

namespace {

PreviligeCardOffer& StartCardOffer(const CardOfferView& view, PreviligeCardType type, PreviligeCardRarity rarity) {
    auto& offer = view.node->Add<PreviligeCardOffer>(type, rarity, view);
    offer.Init();
    // Registered after `Init`, so an offer built here has its state loaded before `GetCardOffer`
    // can hand it out.
    PrivelageCardsManager::Instance()->AddCardOffer(offer);
    return offer;
}

}  // namespace

PreviligeCardOffer& BuildCardOffer(Node& list, PreviligeCardType type, PreviligeCardRarity rarity, bool withParticles) {
    CardOfferView view =
        BuildCardOfferView(list, type, rarity, CardBenefits(type, rarity, Config(), CurrentBaseline()));
    // Has to be set before `StartCardOffer`, because the offer keeps its own copy of the view.
    if (withParticles) view.particleEffect = AddCardParticles(*view.node);
    return StartCardOffer(view, type, rarity);
}

PreviligeCardOffer& BuildCompactCardOffer(Node& tile, PreviligeCardType type, PreviligeCardRarity rarity, At buttonAt) {
    CardOfferView view = BuildCompactCardOfferView(tile, type, rarity, buttonAt);
    view.particleEffect = AddCardParticles(tile);
    return StartCardOffer(view, type, rarity);
}

void PreviligeCardOffer::PlayParticles() {
    if (view_.particleEffect) view_.particleEffect->Play();
}

void PreviligeCardOffer::StopParticles() {
    if (view_.particleEffect) view_.particleEffect->Stop();
}

// The Raid card opens with the Gear feature. Eras count from 0 in the code and from 1 on screen:
// an `unlockedEraIndex` of 2 opens the card at index 2 and reads "Unlocks at: Era 3". With no Gear
// entry the threshold is 0. This is worked out once, when the offer starts.
void PreviligeCardOffer::HandleLockedSection() {
    const FeaureUnlockData* gear = Config().FindFeatureUnlock(FeatureType::Gear);
    const int era = gear ? gear->unlockedEraIndex : 0;
    isUnlocked_ = CurrentEraIndex() >= era;
    view_.lockedSection->SetActive(!isUnlocked_);
    view_.lockedText->SetText(isUnlocked_ ? "" : fmt::format("Unlocks at: Era {}", era + 1));
}

}  // namespace qs
