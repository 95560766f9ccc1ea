#pragma once

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/core/currency/currency_type.h"

namespace qs {

class Button;
class Image;
class Text;

/// One balance on the currency bar.
class CurrencyCountLabel : public Component {
public:
    CurrencyType currencyType{};
    Ref<Button> button;
    Ref<Text> countText;
    Ref<Node> plusImage;
    Ref<Image> currencyImage;

    /// Gives it to a currency, without an action.
    void Initialize(CurrencyType type, Sprite currencySprite);
    /// Shows the "+" and makes a tap do something, until the bar next changes its set.
    /// Nothing in the game calls it yet; tests do.
    void SetAction(Callback<> action);
    void ShowCount(int count);

private:
    void ShowAction(bool shown);
};

CurrencyCountLabel& BuildCurrencyCountLabel(Node& parent);

}  // namespace qs
