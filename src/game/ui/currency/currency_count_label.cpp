/*
 * Dresses a label for a currency and switches its plus sign, its touch target and its tap handler
 * together. `Initialize` ends by taking the action away, so `SetAction` has to come after it.
 */
#include "game/ui/currency/currency_count_label.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/util/texts.h"
#include "game/ui/guidance/dialogue_target.h"

namespace qs {

void CurrencyCountLabel::Initialize(CurrencyType type, Sprite currencySprite) {
    currencyType = type;
    currencyImage->sprite = currencySprite;
    node().GetOrAdd<DialogueTarget>().picture = std::move(currencySprite);
    node().name = CurrencyName(type) + "Label";
    ShowAction(false);
}

void CurrencyCountLabel::SetAction(Callback<> action) {
    ShowAction(true);
    button->onClick.Add(this, [action] { action(); });
}

void CurrencyCountLabel::ShowCount(int count) { countText->SetText(Extentions::ToStringShortenedNumber(count)); }

void CurrencyCountLabel::ShowAction(bool shown) {
    // Labels are reused, so an old handler left here would run beside the new one.
    button->onClick.Clear();
    button->image->raycastTarget = shown;
    plusImage->SetActive(shown);
}

}  // namespace qs
