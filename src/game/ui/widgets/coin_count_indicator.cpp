/*
 * Builds and drives a coin counter that is shown and hidden by scale alone: its node starts at 0,
 * Show grows it to 1 and Hide shrinks it back. The label is empty until SetCoinCount is called.
 */
#include "game/ui/widgets/coin_count_indicator.h"

#include "engine/tween/tween.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

void CoinCountIndicator::SetCoinCount(int count) {
    coinCountText->SetText(SpriteTag(TextSprite::Coins) + " " + std::to_string(count));
}

void CoinCountIndicator::Show() { Tween::Scale(this, 1, 0.5f).SetEase(Ease::OutBack); }

void CoinCountIndicator::Hide() { Tween::Scale(this, 0, 0.5f).SetEase(Ease::InBack); }

void CoinCountIndicator::IndicateRed() {
    // A blink that began halfway through another would end on a pink of its own.
    Tween::CompleteAll(coinCountText);
    // Ten legs of 0.2 seconds, to red and back, make five blinks in 2 seconds. The even number of
    // legs brings the text back to its starting colour.
    Tween::Tint(coinCountText, Color::Red, 0.2f).SetLoops(10, Loop::Yoyo);
}

CoinCountIndicator& BuildCoinCountIndicator(Node& layer) {
    Node& node = kit::Named("CoinCountIndicator", kit::Pill(layer, At::Bottom(240, 84, 0, 150))).node();
    node.SetScale(0);
    auto& indicator = node.Add<CoinCountIndicator>();
    indicator.coinCountText = kit::Label(node, "", Theme::TitleSize, At::Fill(16, 16, 0, 0));
    return indicator;
}

}  // namespace qs
