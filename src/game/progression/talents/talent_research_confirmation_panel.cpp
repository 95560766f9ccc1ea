/*
 * Drives the popup for one talent, from showing its values to starting, shortening or finishing
 * its research. OpenPanel stores the talent and lays the whole popup out from the save; after that
 * a tick each second renews the countdown and the gem price while the research runs. The click
 * handlers check queues and currency again before they act, then go through TalentManager and
 * CurrencyManager. When a payment falls short, an offer popup is queued, or a toast explains what
 * is missing.
 */
#include "game/progression/talents/talent_research_confirmation_panel.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/ads/ad_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_config.h"
#include "game/progression/talents/talent_label.h"
#include "game/progression/talents/talent_manager.h"
#include "game/progression/talents/talent_prequisite_label.h"
#include "game/progression/talents/talent_queue.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {
namespace {

// Window heights that ShowPrerequisites picks from: at the top level, with up to one prerequisite
// shown, and with two.
constexpr float MaxedHeight = 500, UsualHeight = 600, TwoPrerequisitesHeight = 700;

std::string CostPart(CurrencyType currency, TextSprite sprite, int cost) {
    // An exact match pays: with 50 in hand a cost of 50 is white and one of 51 is red.
    const bool canPay = CurrencyManager::Instance()->GetCurrencyCount(currency) >= cost;
    return fmt::format("<color={}>{}{}</color>", canPay ? "white" : "red", SpriteTag(sprite), cost);
}

std::string CostText(const TalentUpgradeCosts& cost) {
    // The first levels of a talent ask for time alone.
    if (cost.coal == 0 && cost.ruby == 0) return "Free";
    const std::string coal = CostPart(CurrencyType::Coal, TextSprite::Coal, cost.coal);
    const std::string ruby = CostPart(CurrencyType::Ruby, TextSprite::Ruby, cost.ruby);
    // A currency that costs nothing is left out: 50 coal and 0 ruby gives the coal part alone,
    // while 50 and 3 gives both with a space between.
    if (cost.ruby == 0) return coal;
    return cost.coal == 0 ? ruby : coal + " " + ruby;
}

/// Offers a way to get what is missing, or at least says what that is.
void OfferOrExplain(PopupOfferType offer, const std::string& explanation) {
    if (!PopupOfferManager::Instance()->AddPopupToQueue(offer)) Toast(explanation);
}

}  // namespace

TalentResearchConfirmationPanel::TalentResearchConfirmationPanel(const TalentConfirmationView& view) : view_(view) {
    using Panel = TalentResearchConfirmationPanel;
    view_.popup.close->onClickBound.Add(this, &Panel::ClosePanel);
    view_.startResearchButton->onClickBound.Add(this, &Panel::HandleOnStartResearchButtonClicked);
    view_.rewardedSkipButton->onClickBound.Add(this, &Panel::HandleOnRewardedSkipResearchTimeButtonClicked);
    view_.finishResearchButton->onClickBound.Add(this, &Panel::HandleOnFinishResearchButtonClicked);
    // The tick arrives while the popup is closed as well, which is why the handler checks
    // IsPanelOpen itself.
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &Panel::HandleTimeBasedFileds);
    // Closes the popup whichever talent has completed, so the buttons of a research that is over
    // do not stay on screen.
    TheEvents<ProgressionEvents>().OnTalentResearchCompleted.Add(this, &Panel::ClosePanel);
}

void TalentResearchConfirmationPanel::OpenPanel(const TalentData& talent) {
    // Set before anything else, because ShowValues, ShowPrerequisites and the time handler read
    // the talent from this field.
    currentTalentData = ConfigRow<TalentData>::Of(&GameConfig::talentDatas, &talent);
    view_.popup.Show();
    modal_.Enter({CurrencyType::Coal, CurrencyType::Ruby, CurrencyType::Gems});

    TalentManager& talents = *TalentManager::Instance();
    const TalentSaveData& save = talents.GetTalentSaveData(talent);
    const bool isMaxLevel = talent.IsMaxLevel(save.level);
    ShowValues(save.level);
    ShowPrerequisites(isMaxLevel, save.isResearching);

    const TalentUpgradeCosts& cost = talent.CostAt(save.level);
    view_.talentCostText->SetText(CostText(cost));
    view_.remainingTimeText->SetText(isMaxLevel ? "" : TalentTimeText(cost.researchTime));
    // For a running research this replaces the full duration just written with the time that is
    // left, without waiting for the next tick.
    HandleTimeBasedFileds();

    // Start is hidden while the research runs, at the top level and while a prerequisite is unmet.
    // A lack of coal, rubies or a free queue does not hide it, so a click can still explain what
    // is in the way.
    view_.startResearchButton->node().SetActive(!save.isResearching && !isMaxLevel &&
                                                talents.Record().IsAllPrerequisitesMet(talent));
    view_.startResearchButton->SetAffordable(talents.CanResearchTalent(talent));
    for (const auto& button : {view_.rewardedSkipButton, view_.finishResearchButton}) {
        button->node().SetActive(save.isResearching);
        button->SetAffordable(talents.CanHasten(talent));
    }
}

void TalentResearchConfirmationPanel::ClosePanel() {
    view_.popup.Hide();
    modal_.Leave();
}

void TalentResearchConfirmationPanel::ShowValues(int level) {
    const TalentData& talent = *currentTalentData;
    const bool isMaxLevel = talent.IsMaxLevel(level);
    view_.popup.title->SetText(talent.talentName);
    view_.talentAttributeText->SetText(talent.talentAttributeName);
    view_.talentDescriptionText->SetText(talent.talentDescription);
    view_.valueChange->SetActive(!isMaxLevel);
    view_.talentCurrentValueText->SetText(talent.GetValueAtLevelText(level));
    // Saturating, because the next level is worked out at the top level too, where a plain
    // addition could overflow on an extreme stored level.
    view_.talentNextValueText->SetText(talent.GetValueAtLevelText(SaturatingAdd(level, 1)));
    view_.talentCurrentMaxValueText->SetText(isMaxLevel ? talent.GetValueAtLevelText(level) : "");

    view_.talentLabel->Init(talent);
    // Starts from nothing so that the tween below has something to grow; it also replays when the
    // open popup turns to another talent.
    view_.talentLabel->node().SetScale(0);
    Tween::Scale(view_.talentLabel, 1, 0.4f).SetEase(Ease::OutBack);
}

void TalentResearchConfirmationPanel::ShowPrerequisites(bool isMaxLevel, bool isResearching) {
    const TalentData& talent = *currentTalentData;
    // All or none: once one prerequisite is unmet the whole list is shown, the met ones included.
    int shown = isMaxLevel || TalentManager::Instance()->Record().IsAllPrerequisitesMet(talent)
                    ? 0
                    : Count(talent.prerequisites);
    if (shown > TalentData::MaxPrerequisites) {
        Log::Error("A talent has more than 2 prerequisites. This is not supported.");
        // Without labels the window keeps its usual height. The start button stays hidden all the
        // same, since OpenPanel asks the record and not this count.
        shown = 0;
    }
    for (int i = 0; i < Count(view_.prequisiteLabels); ++i) {
        view_.prequisiteLabels[i]->node().SetActive(i < shown);
        if (i < shown) view_.prequisiteLabels[i]->Init(&talent.prerequisites[i]);
    }
    // A research that goes on while they are unmet has its buttons where they would stand.
    const float raise = PlacePrerequisites(view_, isResearching && shown > 0);
    // With two prerequisites and a raise of 0 the window is 700 high, with one or none 600. At the
    // top level the raise is ignored and it is 500.
    const float height = (shown == TalentData::MaxPrerequisites ? TwoPrerequisitesHeight : UsualHeight) + raise;
    Node& window = *view_.popup.window;
    window.SetSize({window.Size().x, isMaxLevel ? MaxedHeight : height});
}

int TalentResearchConfirmationPanel::FinishPrice() const {
    return FinishGemCost(TalentManager::Instance()->GetRemainingSeconds(*currentTalentData), finishGemCostPerMinute);
}

void TalentResearchConfirmationPanel::HandleTimeBasedFileds() {
    TalentManager& talents = *TalentManager::Instance();
    // The open check comes first, so that a tick before the first OpenPanel does not reach for a
    // talent that has not been set.
    if (!IsPanelOpen() || !talents.GetTalentSaveData(*currentTalentData).isResearching) return;
    view_.fisishGemCostText->SetText(fmt::format("{} {}", SpriteTag(TextSprite::Gems), FinishPrice()));
    view_.remainingTimeText->SetText(TalentTimeText(talents.GetRemainingSeconds(*currentTalentData)));
}

void TalentResearchConfirmationPanel::HandleOnStartResearchButtonClicked() {
    TalentManager& talents = *TalentManager::Instance();
    const TalentData& talent = *currentTalentData;
    // Queues are checked before currency, so a player who lacks both hears about the queue first.
    // The second queue is offered only while it is still locked.
    if (!talents.IsAnyQueueAvailable()) {
        return talents.IsSecondQueueUnlocked() ? Toast("All queues are currently occupied") : OfferSecondTalentQueue();
    }
    if (!talents.CanAffordTalent(talent))
        return OfferOrExplain(PopupOfferType::GoToMinePopup, "Coal and rubies are dug up in the mine");

    // Paid first, so that the tree's badges count with what is left.
    const TalentUpgradeCosts& cost = talent.CostAt(talents.GetTalentSaveData(talent).level);
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Coal, cost.coal, "talent_research");
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Ruby, cost.ruby, "talent_research");
    talents.StartTalentResearch(talent);
    ClosePanel();
}

void TalentResearchConfirmationPanel::HandleOnRewardedSkipResearchTimeButtonClicked() {
    const TalentData& talent = *currentTalentData;
    // The research may have completed since the button was drawn, and then no advert should play
    // for it.
    if (!TalentManager::Instance()->CanHasten(talent)) return;
    // The callback keeps the talent of the click and does not read currentTalentData later, so the
    // reward reaches the right research even if the popup has turned to another one meanwhile.
    AdManager::Instance()->ShowRewarded({this, [this, &talent] { SkipResearchTime(talent); }}, {},
                                        RewardedAdType::ResearchTimeSkip);
}

void TalentResearchConfirmationPanel::SkipResearchTime(const TalentData& talent) {
    TalentManager::Instance()->Hasten(talent, SkipSeconds);
    HandleTimeBasedFileds();
}

void TalentResearchConfirmationPanel::HandleOnFinishResearchButtonClicked() {
    TalentManager& talents = *TalentManager::Instance();
    if (!talents.CanHasten(*currentTalentData)) return;
    // Taken before Hasten, which changes the remaining time that the price is worked out from.
    const int price = FinishPrice();
    CurrencyManager& currencies = *CurrencyManager::Instance();
    if (currencies.GetCurrencyCount(CurrencyType::Gems) < price)
        return OfferOrExplain(PopupOfferType::GemTopUpOffers, "You don't have enough " + SpriteTag(TextSprite::Gems));
    // The remaining time is an int, so MaxInt seconds covers whatever is left.
    talents.Hasten(*currentTalentData, MaxInt);
    currencies.SpendCurrency(CurrencyType::Gems, price, "talent_research_finish");
}

TalentResearchConfirmationPanel& BuildTalentResearchConfirmationPanel(Node& layer) {
    // The view is told minutes: 600 seconds become 10.
    const TalentConfirmationView view =
        BuildTalentConfirmationView(layer, TalentResearchConfirmationPanel::SkipSeconds / 60);
    return view.popup.root->Add<TalentResearchConfirmationPanel>(view);
}

}  // namespace qs
