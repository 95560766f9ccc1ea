/*
 * Fills and lays out the reward box that mounts and pets share. `LayOutCompanionBox` creates the
 * parts and stores them in the box's fields, so it has to run before `Show`, which writes straight
 * to the picture, tile and amount. A tap goes through `HandleOnButtonClicked` to whichever action
 * was set last.
 */
#include "game/companions/companion_box.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/item_description_popup.h"

namespace qs {

void CompanionBox::HandleOnButtonClicked() {
    // Before the first `Show` there may be no action, and calling an empty std::function throws.
    if (buttonClickedAction_) buttonClickedAction_();
}

void CompanionBox::SetCheckMark(bool isActive) {
    if (checkMarkGo) checkMarkGo->SetActive(isActive);
}

void CompanionBox::Show(const std::string& icon, Color rarityColor, std::string amount, std::string description) {
    itemImage->sprite = icon;
    rarityBackground->color = rarityColor;
    // Tested before the next line moves the text away.
    amountText->node().SetActive(!amount.empty());
    amountText->SetText(std::move(amount));
    if (exclamationMark) exclamationMark->ToggleExlamation(false);
    description_ = std::move(description);
    buttonClickedAction_ = [this] { ShowDescriptionPopup(); };
}

void CompanionBox::ShowDescriptionPopup() const {
    // Without a popup instance the tap does nothing.
    if (const Ref<ItemDescriptionPopup> popup = ItemDescriptionPopup::Instance())
        popup->ShowPopup(description_, node().Position());
}

void LayOutCompanionBox(CompanionBox& box, const char* placeholderIcon) {
    Node& node = box.node();
    constexpr float Size = 112;
    node.SetSize(Vec2(Size));
    Image& tile = kit::Tile(node, Theme::Grey);
    box.rarityBackground = tile;
    box.itemImage = kit::Icon(tile, placeholderIcon, At{{0.14f, 0.17f}, {0.86f, 0.89f}, {}, {}});
    box.amountText = kit::Label(tile, "", 26, At::BottomStrip(30, 6, 6, 10), Align::Right);
    kit::Tappable(node).onClickBound.Add(box, &CompanionBox::HandleOnButtonClicked);
    box.exclamationMark = kit::Badge(node);
    box.exclamationMark->ToggleExlamation(false);

    Image& cover = kit::Named("CheckMark", kit::Box(node, Theme::Ink.WithAlpha(0.55f), At::Fill(), Size * 0.2f));
    kit::Icon(cover, "check", At::Fill(Size * 0.2f)).color = Theme::Green;
    // The mark is the whole cover, so `SetCheckMark` switches the dimming and the tick together.
    box.checkMarkGo = cover.node();
    box.SetCheckMark(false);
}

}  // namespace qs
