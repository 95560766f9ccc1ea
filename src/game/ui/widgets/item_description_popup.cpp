/*
 * Shows one bubble beside a screen point, above or below it. `ShowPopup` hides the panel, sets the
 * text, places the bubble and then scales the panel up; the text has to come before `Place`, which
 * measures it. A press on the interface hides it again through `Update`.
 */
#include "game/ui/widgets/item_description_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float MaxWidth = 420;
constexpr float TextMargin = 22;
constexpr float ScreenMargin = 12;
/// From the middle of the item to the bubble's edge.
constexpr float Clearance = 66;
constexpr float TailSize = 40;

}  // namespace

void ItemDescriptionPopup::ShowPopup(std::string description, Vec2 position) {
    HidePopup();
    descriptionText->SetText(std::move(description));
    Place(position);
    Tween::Scale(popupPanel, 1, 0.3f).SetEase(Ease::OutBack).Unscaled();
}

void ItemDescriptionPopup::HidePopup() {
    Tween::KillAll(popupPanel);
    popupPanel->SetScale(0);
}

void ItemDescriptionPopup::Update() {
    if (Input::PointerDown() && Input::IsPointerOverUi()) HidePopup();
}

void ItemDescriptionPopup::Place(Vec2 position) {
    // The widest size goes in first, so that the text is measured with lines of at most 420 - 2 *
    // 22 = 376.
    bubble->SetSize({MaxWidth, 0});
    const Vec2 size = glm::max(descriptionText->PreferredSize() + 2 * TextMargin + 2.f, Vec2(160, 0));
    bubble->SetSize(size);

    // The bubble goes to the side of larger y if it fits there with its margin, otherwise to the
    // other. A height of 100 needs 66 + 100 + 12 = 178 beyond the item.
    const float side = position.y + Clearance + size.y + ScreenMargin <= Screen::Size().y ? 1 : -1;
    const float reach = size.x / 2 + ScreenMargin;
    // A shift relative to the item. A bubble 420 wide has a reach of 222, so an item at x = 100
    // moves it by 122, while the tail stays at the item.
    const float x = std::clamp(position.x, reach, Screen::Width - reach) - position.x;
    popupPanel->SetPosition(Vec3(position, 0));
    bubble->SetAnchoredPosition({x, side * (Clearance + size.y / 2)});
    tail->SetAnchoredPosition({0, side * (Clearance + Theme::Outline + 1 - TailSize / 2)});
    tail->SetScale({1, side, 1});
}

ItemDescriptionPopup& BuildItemDescriptionPopup(Node& layer) {
    auto& popup = kit::Area(layer, "ItemDescriptionPopup").Add<ItemDescriptionPopup>();
    popup.popupPanel = kit::Area(popup, "Panel", At::Size(0, 0));
    popup.popupPanel->SetScale(0);
    popup.bubble = kit::Card(popup.popupPanel, Theme::White, At::Size(MaxWidth, 0)).node();
    popup.tail = kit::Icon(popup.popupPanel, "bubble_tail", At::Size(TailSize, TailSize)).node();
    popup.descriptionText = kit::Paragraph(popup.bubble, "", 26, At::Fill(TextMargin));
    return popup;
}

}  // namespace qs
