#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "game/ui/kit/surfaces.h"

// Pieces that are tapped. All of them give the press feedback of `ButtonBehaviour`.
namespace qs::kit {

/// A raised button. It looks grey while it is not `interactable`.
class TileButton final : public qs::Button {
public:
    /// Either may be missing, depending on the kind of button.
    Ref<Text> label;
    Ref<Image> icon;

    void SetText(std::string text) { label->SetText(std::move(text)); }
    void SetColor(Color color) { image->color = color; }
    /// Greys it while it still takes taps, for a purchase that answers with a refusal.
    void SetAffordable(bool affordable) { image->greyed = !affordable; }
};

/// Its node is named after its text, without tags and blanks.
TileButton& Button(Parent parent, std::string text, Color color = Theme::Gold, At at = At::Size(340, 104));

/// Green, with a currency's icon before the price.
TileButton& PriceButton(Parent parent, Sprite currency, std::string price = "", At at = At::Size(164, 80));

TileButton& IconButton(Parent parent, Sprite icon, Color color = Theme::Indigo, At at = At::Size(84, 84));

/// The red cross; its node is "Close".
TileButton& CloseButton(Parent parent, At at = At::TopRight(74, 74, -10, -24));

/// A paper tile with an icon and a caption over its lower edge, as at the sides of the pre-run screen.
TileButton& SideButton(Parent parent, Sprite icon, std::string caption, At at = At::Size(100, 100));

/// Makes the whole rectangle of any piece a button, without changing its look.
qs::Button& Tappable(Parent piece);

/// An on and off switch.
Toggle& Switch(Parent parent, At at = At::Size(120, 64));

qs::Dropdown& Dropdown(Parent parent, std::vector<std::string> options, At at = At::Size(240, 72));

InputField& TextField(Parent parent, std::string placeholder, At at = At::Strip(80));

/// A bar with a knob to drag.
ProgressBar& DragBar(Parent parent, Color color = Theme::Blue, At at = At::Strip(36));

/// A row of buttons of which one is lit.
class TabBar final : public Component {
public:
    /// A tab was tapped; it is lit already.
    Event<int> onSelected;
    std::vector<Ref<TileButton>> buttons;
    Color litColor = Theme::Gold;

    int Selected() const { return selected_; }
    /// Lights a tab without raising the event.
    void Select(int index);

private:
    int selected_ = 0;
};
TabBar& Tabs(Parent parent, const std::vector<std::string>& titles, At at = At::TopStrip(76),
             Color litColor = Theme::Gold);

}  // namespace qs::kit
