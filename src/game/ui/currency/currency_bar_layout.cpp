/*
 * Builds the holder of the currency bar and, one at a time, the labels on it. `UICollectable`
 * makes its pool from the label builder, then fills in the currency and moves each label to its
 * place.
 */
#include "game/ui/currency/currency_bar_layout.h"

#include "game/ui/currency/currency_count_label.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/kit.h"

namespace qs {

void BuildCurrencyBar(Node& layer) { kit::Area(layer, "CurrencyBar", At::TopRight(0, 0, 16, 18)).Add<UICollectable>(); }

CurrencyCountLabel& BuildCurrencyCountLabel(Node& parent) {
    // Starts at the bar's first place, (-75, -25), from where the others glide out.
    Image& pill = kit::Pill(parent, At::Center(146, 40, -75, -25));
    // The rim sets it off from dark pages and dimmers.
    pill.box.outline = 2;
    pill.box.outlineColor = Theme::White.WithAlpha(0.3f);
    auto& label = pill.node().Add<CurrencyCountLabel>();
    label.button = pill.node().Add<Button>();
    label.button->image = pill;
    label.countText = kit::Label(pill, "", 28, At::Fill(32, 14, 0, 0), Align::Right);
    label.currencyImage = kit::Icon(pill, {}, At::Left(46, 46, -19));

    Image& plus = kit::Box(pill, Theme::Green, At::BottomLeft(24, 24, 10, -5), Image::Round);
    plus.box.outline = 2;
    kit::Icon(plus, "plus", At::Fill(5));
    // Keeps the node of the whole badge, so hiding it hides the disc and the plus sign together.
    label.plusImage = plus.node();
    return label;
}

}  // namespace qs
