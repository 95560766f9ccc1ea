/*
 * Takes the level's money when the level finishes and, when the success panel opens, counts up to
 * it and then on to the multiplied amount. `OnLevelFinished` must come before
 * `OnSuccessPanelOpened`, since the second handler reads what the first one stored.
 * `currencyAmountToDisplay_` also follows the number on the screen while the count runs, so it
 * doesn't keep the level's amount.
 */
#include "game/run/finish/ui_success_panel_currency_count.h"

#include "engine/base/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/util/extentions.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

void UISuccessPanelCurrencyCount::Init() {
    LevelEvents& events = TheEvents<LevelEvents>();
    events.OnLevelFinished.Add(this, &UISuccessPanelCurrencyCount::AssignCurrencyAmountToDisplay);
    events.OnSuccessPanelOpened.Add(this, &UISuccessPanelCurrencyCount::AssignCurrencyCount);
}

void UISuccessPanelCurrencyCount::AssignCurrencyAmountToDisplay() {
    currencyAmountToDisplay_ = CurrencyManager::Instance()->GetCurrencyCountCollectedInLevel(CurrencyType::Money);
}

void UISuccessPanelCurrencyCount::AssignCurrencyCount() {
    const float multiplier = CurrencyManager::Instance()->GetMultiplierAmount();
    if (multiplierText) multiplierText->SetText("x" + NumberText(multiplier, "0.#"));
    if (multiplierCanvasGroup) {
        multiplierCanvasGroup->node().SetScale(0);
        multiplierCanvasGroup->alpha = 0;
        // Without a multiplier above 1 the badge stays at scale 0 and the amount keeps its colour.
        if (multiplier > 1) StartRoutine(StampMultiplier());
    }

    node().SetScale(0.7f);
    Tween::Scale(node(), 1, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack).OnComplete(this, Haptics::Success);

    // Must be read before `ShowAmount(0)`, which overwrites the field.
    const float money = currencyAmountToDisplay_;
    ShowAmount(0);
    Tween::Value(this, 0, money, 0.4f, &UISuccessPanelCurrencyCount::ShowAmount).SetDelay(0.2f);
    // With 40 money and a multiplier of 1.5, the first count runs from 0 to 40 between 0.2 s and
    // 0.6 s, and this one from 40 to 60 between 1 s and 1.4 s. A multiplier of 1 leaves the number
    // standing.
    Tween::Value(this, money, money * multiplier, 0.4f, &UISuccessPanelCurrencyCount::ShowAmount).SetDelay(1);
}

void UISuccessPanelCurrencyCount::ShowAmount(float amount) {
    currencyAmountToDisplay_ = amount;
    currencyCountText->SetText(SpriteTag(TextSprite::Money) + " " + NumberText(amount, "0.0"));
}

Task UISuccessPanelCurrencyCount::StampMultiplier() {
    // The badge grows unseen, as its alpha is still 0, and fades in while it shrinks to its normal
    // size. The delay and both scalings add up to 0.3 + 0.3 + 0.4 = 1 s, so the text turns yellow
    // just as the second count starts.
    co_await Tween::Scale(multiplierCanvasGroup, 2.5f, 0.3f).SetDelay(0.3f).SetEase(Ease::OutBack);
    Tween::Fade(multiplierCanvasGroup, 1, 0.4f).SetEase(Ease::OutCubic);
    co_await Tween::Scale(multiplierCanvasGroup, 1, 0.4f).SetEase(Ease::InBack);
    currencyCountText->color = Color::Yellow;
    if (!multiplierRingBlastImage) co_return;
    Tween::Scale(multiplierRingBlastImage, 7, 0.7f).SetEase(Ease::OutCubic);
    Tween::Fade(multiplierRingBlastImage, 0, 0.7f).SetEase(Ease::InCubic);
}

void UISuccessPanelCurrencyCount::UpdateCurrencyCount(float newCurrencyCount) {
    Tween::PunchScale(node(), -0.15f, 0.2f);
    // Writing the field at each step lets a later call count on from the number last shown.
    Tween::Value(this, currencyAmountToDisplay_, newCurrencyCount, 0.65f, [this](float amount) {
        currencyAmountToDisplay_ = amount;
        currencyCountText->SetText(SpriteTag(TextSprite::Money) + Extentions::ToStringShortenedNumber(amount, "0.0"));
    });
}

void UISuccessPanelCurrencyCount::AssignCurrencyCountTexture(Sprite picture) const {
    if (currencyCountImage) currencyCountImage->sprite = std::move(picture);
}

}  // namespace qs
