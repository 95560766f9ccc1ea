#pragma once

#include "engine/scene/node.h"
#include "game/core/currency/currency_type.h"
#include "game/core/time/timed_offer_rules.h"
#include "game/ui/kit/controls.h"

namespace qs {

class Image;
class Text;

/// One item of a timed shop: an amount of a currency that may be taken a few times in each day, week or month.
// TODO(shop/offers): packs, and the three ways of taking an item (for gems, free and then for an advert, or as an
// offer); until then an item shows itself and what is left of its period, and its button takes nothing.
class TimedItemPurchaseLabel : public Component {
public:
    TimePeriod timePeriod{};
    CurrencyType itemType{};
    int itemAmount = 0;
    /// Takes in each period.
    int maxAmount = 3;
    /// Taken in the current period; the shop hands it over when it opens.
    int currentAmount = 0;

    Ref<Image> itemTypeImage;
    Ref<Text> itemAmountText;
    Ref<Text> itemTypeText;
    Ref<kit::TileButton> button;

    virtual void InitLabel(int count);
    virtual void HandleLabel();
    void HandleItemTypeText();
};

/// An item card, for a shop's list.
TimedItemPurchaseLabel& BuildTimedItemPurchaseLabel(Node& parent, TimePeriod period, CurrencyType type, int amount);

}  // namespace qs
