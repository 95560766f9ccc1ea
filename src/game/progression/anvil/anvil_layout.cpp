/*
 * Dresses the shared pre-run card as the anvil. It moves the card's own icon and level text to new
 * places, then adds the hammer, the progress bar, two small item boxes and the particles.
 * Everything that the anvil later animates or rewrites comes back as references in one view.
 */
#include "game/progression/anvil/anvil_layout.h"

#include "game/run/weapons/item_box.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

ItemBox& Preview(Node& parent, At at) {
    ItemBox& box = BuildItemBox(kit::Area(parent, "Preview", at));
    // The box keeps its built size and is shrunk as a whole, so its inner layout stays in
    // proportion. Only the width counts, so the area should be square, as 38 by 38 is.
    box.node().SetScale(at.size.x / ItemBox::Size);
    box.levelText->node().SetActive(false);
    return box;
}

UiParticles& Sparks(Image& anvil) {
    auto& sparks = kit::Area(anvil, "Sparks", At::Top(20, 4, 0, 20)).Add<UiParticles>();
    sparks.sprite = "sparkle";
    sparks.colors = {Theme::Yellow, Theme::White};
    sparks.burst = 14;
    sparks.lifetime = {0.25f, 0.5f};
    sparks.direction = {15, 165};
    return sparks;
}

}  // namespace

AnvilView BuildAnvilView(Node& row) {
    const PreRunCardView card = BuildPreRunCard(row, PreRunCardSlot::Middle, "Craft", "anvil", Theme::Orange);
    Node& face = card.button->node();
    At::TopLeft(74, 74, 14, 50).ApplyTo(card.icon->node());

    Image& plate = kit::Card(face, Theme::Grey, At::TopRight(82, 42, 12, 58));
    plate.box.radius = 14;
    // The card's existing text is moved rather than copied, so whoever writes card.levelText still
    // writes the one on the plate.
    card.levelText->node().SetParent(plate.node());
    At::Fill(7, 7, 2, 2).ApplyTo(card.levelText->node());

    kit::ProgressBar& progress = kit::Bar(card.detail, Theme::Yellow, At::Strip(28, 0, 24, 24));
    progress.label->fontSize = 26;

    Node& hammer = kit::Icon(kit::Area(face, "Grip", At::TopLeft(0, 0, 108, 82)), "🔨", At::Size(48, 48)).node();
    // The grip area holds the offset from the face, which leaves the hammer's own position free
    // for animation.
    hammer.SetPivot({0.9f, 0.1f});

    return {.card = card,
            .hammerTransform = hammer,
            .anvilLevelBackgroundImage = plate,
            .craftingProgress = progress,
            .currentItemBox = Preview(*card.detail, At::Left(38, 38, -2, 2)),
            .nextItemBox = Preview(*card.detail, At::Right(38, 38, -2, 2)),
            .sparks = Sparks(*card.icon),
            .levelUpBurst = kit::Confetti(face)};
}

}  // namespace qs
