/*
 * Runs one blessing's row: it shows the level, bonus and remaining duration, and takes the free,
 * gem or advert activation. The row keeps no progress of its own beyond the level on display; it
 * reads the rest from BlessingManager's save data each time. All three ways to pay end in
 * ActivateBlessing, which hands over to the manager. UpdateLabel then expects the save to hold the
 * new experience, towards which it moves the bar.
 */
#include "game/progression/blessings/blessing_label.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "game/ads/ad_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/free_button.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/shop_link.h"

namespace qs {
namespace {

constexpr float FillSeconds = 0.5f;
constexpr Color ActiveBackground = Color::Hex(0xfff3c4);
constexpr Color DiscountedPrice = Color::Hex(0xc8ff7a);

}  // namespace

BlessingLabel::BlessingLabel(const BlessingData& data, const BlessingLabelView& view)
    : blessingData(ConfigRow<BlessingData>::Of(&AllBlessings, &data)), view_(view) {
    view_.activateButton->onClickBound.Add(this, &BlessingLabel::OnActivateButtonClicked);
    view_.rewardedActivateButton->onClickBound.Add(this, &BlessingLabel::TryWatchAdForActivation);
}

// This is a reference to the manager's record, so a write through it, such as using up the free
// activation, changes the save data itself.
BlessingSaveData& BlessingLabel::Save() const {
    return BlessingManager::Instance()->GetBlessingSaveData(blessingData->blessingType);
}

void BlessingLabel::Init() {
    ShowExperience(Save().blessingProgression);
    ShowActiveState();
    HandleButtons();
}

void BlessingLabel::UpdateLabel() {
    ShowActiveState();
    // Running tweens are finished before the new ones start; after them, this call would end the
    // new punch and fill as well.
    Tween::CompleteAll(this);
    Tween::PunchScale(this, 0.2f, FillSeconds);
    SetSlider();
    HandleButtons();
}

void BlessingLabel::ShowActiveState() {
    const int remaining = Save().RemainingLevels(LevelManager::Instance()->levelNo);
    const bool isActive = remaining > 0;
    view_.remainingLevelsText->SetText(fmt::format("{} Levels", remaining));
    view_.backgroundImage->color = isActive ? ActiveBackground : Theme::White;
    view_.activeStateText->SetText(isActive ? "ACTIVE" : "Inactive");
    view_.activeStateText->color = isActive ? Theme::Gain : Theme::Red;
}

void BlessingLabel::HandleButtons() {
    using enum BlessingOffer;
    // Active shows the badge and Advert the advert button, while Free, Gems and DailyMax share the
    // activate button. With DailyMax that button stays visible but cannot be pressed.
    const BlessingOffer offer = OfferFor(*blessingData, Save(), LevelManager::Instance()->levelNo);
    view_.activeLabelImage->SetActive(offer == Active);
    view_.rewardedActivateButton->node().SetActive(offer == Advert);

    kit::TileButton& button = *view_.activateButton;
    button.node().SetActive(offer != Active && offer != Advert);
    button.interactable = offer != DailyMax;
    button.SetColor(offer == Free ? kit::FreeColor : Theme::Green);
    const BlessingCardPerks& perks = BlessingManager::Instance()->Perks();
    // The price is tinted only when a card changes it, so the player can tell a reduced price from
    // the normal one.
    button.label->color = offer == Gems && perks.PriceFactor() != 1 ? DiscountedPrice : Theme::White;
    if (offer == Gems) {
        button.SetText(fmt::format("{}{}", SpriteTag(TextSprite::Gems), GemPrice(*blessingData, Save(), perks)));
    } else {
        button.SetText(offer == Free ? "FREE" : "Daily Max");
    }
}

bool BlessingLabel::CanUseActivateButton() const {
    return view_.activateButton->node().IsActiveSelf() && view_.activateButton->interactable;
}

void BlessingLabel::OnActivateButtonClicked() {
    BlessingSaveData& save = Save();
    // Tests and uses up the free activation in one step, so a second press cannot find it still
    // there.
    if (std::exchange(save.isFreeAvailable, false)) return ActivateBlessing();
    // The offer is worked out again at the press, since the one last drawn may be out of date.
    if (OfferFor(*blessingData, save, LevelManager::Instance()->levelNo) != BlessingOffer::Gems) {
        return Toast("No activation limit reached.");
    }

    const int price = GemPrice(*blessingData, save, BlessingManager::Instance()->Perks());
    CurrencyManager& currencies = *CurrencyManager::Instance();
    if (currencies.GetCurrencyCount(CurrencyType::Gems) < price) {
        BlessingManager::Instance()->ClosePanel();
        return GoToShop(ShopSectionType::GemsSection);
    }
    // Payment comes before the activation, with the price already checked against the balance
    // above.
    currencies.SpendCurrency(CurrencyType::Gems, price,
                             fmt::format("blessing_activation_{}", EnumName(blessingData->blessingType)));
    ActivateBlessing();
}

void BlessingLabel::TryWatchAdForActivation() {
    // The press itself grants nothing; the activation is passed along as the callback for the
    // advert.
    AdManager::Instance()->ShowRewarded({this, &BlessingLabel::ActivateBlessing}, {},
                                        RewardedAdType::BlessingActivation);
}

void BlessingLabel::ActivateBlessing() { BlessingManager::Instance()->ActivateBlessing(*blessingData); }

void BlessingLabel::ShowExperience(int experience) {
    // Levels count from 0 here and from 1 on screen: level 0 reads as 1 and its next line as
    // "Level 2:". Experience below the first threshold is held at level 0.
    const int level = shownLevel_ = std::max(blessingData->LevelOf(experience), 0);
    const bool isMaxed = blessingData->IsMaxLevel(level);
    view_.levelText->SetText(std::to_string(level + 1));
    view_.givenBonusText->SetText(blessingData->ValueText(level));
    view_.nextLevelText->SetText(isMaxed ? "MAX" : fmt::format("Level {}:", level + 2));
    view_.nextGivenBonusText->SetText(isMaxed ? "" : blessingData->ValueText(level + 1));

    kit::ProgressBar& bar = *view_.levelSlider;
    // The last level has no next threshold, so this must return before level + 1 is read.
    if (isMaxed) {
        bar.SetCount(1, 1);
        return bar.label->SetText("MAXED");
    }
    // The bar works in total experience while its text counts within the level. With thresholds 0,
    // 10 and 30, an experience of 18 puts the bar at 18 between 10 and 30, and the text reads
    // 8/20.
    bar.SetRange(static_cast<float>(blessingData->levelTresholds[level]),
                 static_cast<float>(blessingData->levelTresholds[level + 1]));
    bar.SetValue(static_cast<float>(experience));
    ShowProgressionText(experience);
}

void BlessingLabel::ShowProgressionText(int experience) {
    // Must not be called at the last level, where at() would throw for the next threshold; both
    // callers return before that.
    const int from = blessingData->levelTresholds.at(shownLevel_);
    view_.levelSlider->label->SetText(
        fmt::format("{}/{}", experience - from, blessingData->levelTresholds.at(shownLevel_ + 1) - from));
}

void BlessingLabel::SetSlider() {
    if (blessingData->IsMaxLevel(shownLevel_)) return;
    const int experience = Save().blessingProgression;
    const int level = blessingData->LevelOf(experience);
    const Ref<kit::ProgressBar> bar = view_.levelSlider;
    // The fill stops at the end of the displayed level, even when the experience goes beyond it.
    const float target = std::min(static_cast<float>(experience), bar->MaxValue());

    fill_.Kill();
    fill_ = Tween::Value(this, bar->Value(), target, FillSeconds, [bar](float value) {
                bar->SetValue(value);
            }).SetEase(Ease::OutCubic);
    Tween::PunchScale(bar->label, 0.1f, FillSeconds);
    if (level <= shownLevel_) return ShowProgressionText(experience);

    // After a level gain the row switches to the new level's start and fills the rest in a second
    // run. With thresholds 0, 10 and 30, going from 8 to 18 fills to 10, shows 0/20, then fills on
    // to 18. A gain of several levels goes straight to the last one reached, so two runs are
    // enough.
    fill_.OnComplete(this, [this, level, experience] {
        const int levelStart = blessingData->levelTresholds[level];
        ShowExperience(levelStart);
        if (levelStart < experience) SetSlider();
    });
}

}  // namespace qs
