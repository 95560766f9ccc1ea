/*
 * Builds the tile's parts on one square node, with most measures as shares of its size, and stores
 * the references that `Setup` and `SetCheckMark` use. The layout therefore has to run before
 * either of them.
 */
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {

void InventoryItemBox::BuildLayout(float size) {
    Node& box = node();
    box.SetSize(Vec2(size));
    canvasGroup = box.Add<CanvasGroup>();

    rarityBackground = kit::Tile(box, Theme::Grey);
    rarityBackground->box.radius = size * 0.2f;
    rarityBackground->box.lip = size * 0.06f;
    kit::Tappable(box).onClickBound.Add(this, &InventoryItemBox::OnItemClicked);

    // The glow keeps an icon readable on a background of its own colour.
    kit::Glow(box, Theme::White, At::Center(size * 0.98f, size * 0.98f, 0, size * 0.04f));
    itemImage = kit::Icon(box, {}, At::Center(size * 0.64f, size * 0.64f, 0, size * 0.08f));
    // In a small box the share would be too small to read, so `LeastSize` is the floor. At size
    // 112 the share is 30.24.
    const float fontSize = std::max(Theme::LeastSize, size * 0.27f);
    quantityText = kit::Label(box, "", fontSize, At::BottomStrip(fontSize * 1.3f, size * 0.04f, 4, 4));

    // Uses the background's corner radius, so the shade follows the tile's shape.
    Image& cover = kit::Named("CheckMark", kit::Box(box, Theme::Ink.WithAlpha(0.55f), At::Fill(), size * 0.2f));
    kit::Icon(cover, "check", At::Fill(size * 0.2f)).color = Theme::Green;
    checkMarkGo = cover.node();
    SetCheckMark(false);
}

InventoryItemBox& BuildInventoryItemBox(Node& parent, float size) {
    auto& box = parent.AddChild("InventoryItemBox").Add<InventoryItemBox>();
    box.BuildLayout(size);
    return box;
}

}  // namespace qs
