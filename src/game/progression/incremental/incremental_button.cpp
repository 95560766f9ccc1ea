/*
 * Fills and animates the card of one upgrade, and builds it on top of the shared pre-run card. The
 * builder adds the component to the card's own node and keeps the card's references in it, so the
 * methods write straight to the widgets. Prices and level are set from outside, and the
 * affordability depends on both. A purchase that gains a level ends in the arrow animation.
 */
#include "game/progression/incremental/incremental_button.h"

#include "engine/base/number_text.h"
#include "engine/tween/tween.h"
#include "game/ui/kit/kit.h"

namespace qs {

// The text's parent is the red tag made in the builder, so the tag and its text vanish together at
// zero. A discount of 15 reads %15.
void IncrementalButton::SetDiscountText(float discount) {
    discountText->node().Parent()->SetActive(discount > 0);
    discountText->SetText("%" + NumberText(discount, "0"));
}

void IncrementalButton::ShowAffordability(bool canPay, Color affordableColor) {
    // A maxed card stays disabled even when the balance would cover its clamped price, and its
    // price colour is overwritten below.
    const bool canBuy = canPay && !IsMaxed();
    card.button->interactable = canBuy;
    card.priceLabel->greyed = !canBuy;
    card.upArrow->SetActive(canBuy);
    card.priceText->color = canPay ? affordableColor : CardUnaffordableTextColor;
    if (!IsMaxed()) return;
    card.priceText->SetText("MAX");
    card.priceText->color = Theme::White;
}

void IncrementalButton::PlayArrowAnimation() {
    Image& face = *card.button->image;
    // Finish earlier tweens before reading the colour and the position. A second purchase within
    // 0.2 seconds would otherwise take a half-tinted face and a half-risen arrow for the resting
    // state.
    Tween::CompleteAll(face);
    Tween::CompleteAll(UpgradeArrows);
    // The exchange turns the face green at once and hands its former colour to the tween as the
    // target.
    Tween::Tint(face, std::exchange(face.color, Color::Green), 0.2f);

    const Vec3 rest = UpgradeArrows->node().LocalPosition();
    Tween::Fade(UpgradeArrows, 1, 0.05f);
    // The fade-out runs from 0.15 to 0.2 seconds, so the arrows are gone when the move ends and
    // the jump back to rest is not seen.
    Tween::Fade(UpgradeArrows, 0, 0.05f).SetDelay(0.15f);
    Tween::LocalMoveY(UpgradeArrows, 175, 0.2f).SetEase(Ease::Linear).OnComplete(this, [this, rest] {
        UpgradeArrows->node().SetLocalPosition(rest);
    });
}

IncrementalButton& BuildIncrementalButton(Node& row, PreRunCardSlot slot, const std::string& name,
                                          const std::string& icon, Color color) {
    const PreRunCardView card = BuildPreRunCard(row, slot, name, icon, color);
    auto& button = card.button->node().Add<IncrementalButton>();
    button.IncrementalName = name;
    button.card = card;

    kit::Icon(card.detail, "arrow_right", At::Center(20, 20));
    button.IncrementalCurrentValueText = kit::Label(card.detail, "", 24, At::Left(80, 30), Align::Right);
    button.IncrementalNextValueText = kit::Label(card.detail, "", 24, At::Right(80, 30), Align::Left);
    button.IncrementalNextValueText->color = Theme::Yellow;

    // Set on the card's corner, below its top edge: above it lies the foot of the evolution bar, and beside it the
    // card's title and its neighbour.
    Image& discount = kit::Card(button, Theme::Red, At::TopLeft(58, 34, -10, 0));
    discount.node().SetLocalEuler({0, 0, 12});
    button.discountText = kit::Label(discount, "", 22, At::Fill(4));

    button.UpgradeArrows = kit::Icon(button, "upgrade", At::Center(96, 96));
    // Transparent until PlayArrowAnimation fades them in.
    button.UpgradeArrows->color.a = 0;
    return button;
}

}  // namespace qs
