/*
 * Builds each control from an image surface, a control component on the same node, and labels or
 * icons as children. The tile buttons go through `BareButton`; `AddControl` also serves the
 * switch, the dropdown and `Tappable`, while the text field and the drag bar set up their input
 * themselves. References are wired before the first value or state is set. Text and icon sizes
 * come from `at.size`, which is a true length only on an axis that is not stretched.
 */
#include "game/ui/kit/controls.h"

#include "engine/ui/markup.h"
#include "game/ui/kit/containers.h"
#include "game/ui/kit/free_button.h"
#include "game/ui/kit/labels.h"
#include "game/ui/widgets/button_behaviour.h"

namespace qs {
namespace {

/// Faces sit this much above the middle of a tile, because of its lip.
constexpr float FaceLift = 4;

// Tags are stripped before the blanks, so "Play now" gives "Playnow"; a text with nothing left
// gives "Button".
std::string NameFor(const std::string& text) {
    std::string name = StripMarkup(text);
    std::erase_if(name, [](char letter) { return letter == ' ' || letter == '\n'; });
    return name.empty() ? "Button" : name;
}

// A height of 0 or less belongs to a side that the layout fills or that is stretched, so no real
// height is known here and `BodySize` stands in. A height of 120 would give 51.6 and is held at
// 48.
float LabelSizeFor(const At& at) {
    return at.size.y > 0 ? std::clamp(at.size.y * 0.43f, Theme::SmallSize, 48.f) : Theme::BodySize;
}

// The bottom margin exceeds the top one by twice `FaceLift`, because a filled piece moves by half
// the difference: (14 - 6) / 2 = 4 up.
At Face(float left, float right) { return At::Fill(left, right, 6, 6 + 2 * FaceLift); }

template <class Control>
Control& AddControl(Image& image) {
    image.raycastTarget = true;
    auto& control = image.node().Add<Control>();
    image.node().Add<ButtonBehaviour>();
    return control;
}

kit::TileButton& BareButton(kit::Parent parent, std::string name, Color color, At at) {
    Image& tile = kit::Named(std::move(name), kit::Tile(parent, color, at));
    auto& button = AddControl<kit::TileButton>(tile);
    button.image = tile;
    // Button and image refer to each other; `SetColor` and `SetAffordable` work through
    // `button.image`.
    tile.control = button;
    return button;
}

class SwitchToggle final : public Toggle {
public:
    Ref<Image> track;
    Ref<Node> knob;

private:
    // Uses both references unchecked, so they must be set before this first runs. The knob keeps
    // its own width as its side and is only pinned to the other end.
    void Show() override {
        track->color = IsOn() ? Theme::Green : Theme::Grey;
        const float side = knob->Size().x;
        (IsOn() ? At::Right(side, side) : At::Left(side, side)).ApplyTo(*knob);
    }
};

}  // namespace

kit::TileButton& kit::Button(Parent parent, std::string text, Color color, At at) {
    TileButton& button = BareButton(parent, NameFor(text), color, at);
    button.label = Label(button, std::move(text), LabelSizeFor(at), Face(14, 14));
    return button;
}

kit::TileButton& kit::FreeButton(Parent parent, std::string text, At at) {
    return Button(parent, std::move(text), FreeColor, at);
}

kit::TileButton& kit::PriceButton(Parent parent, Sprite currency, std::string price, At at) {
    TileButton& button = BareButton(parent, "Buy", Theme::Green, at);
    // The label starts 4 after the icon: on a 120 tall button the text size is 48 and the side 60,
    // so the icon covers 16 to 76 and the label begins at 80.
    const float side = LabelSizeFor(at) * 1.25f;
    button.icon = Icon(button, std::move(currency), At::Left(side, side, 16, FaceLift));
    button.label = Label(button, std::move(price), LabelSizeFor(at), Face(side + 20, 14));
    return button;
}

kit::TileButton& kit::IconButton(Parent parent, Sprite icon, Color color, At at) {
    // The name is copied here, before the next line moves the sprite away.
    TileButton& button = BareButton(parent, icon.name, color, at);
    // Anchored by fractions with no extra size, the icon keeps 66% of the tile's width and height
    // when a layout resizes it.
    button.icon = Icon(button, std::move(icon), {{0.17f, 0.17f}, {0.83f, 0.83f}, {0, FaceLift}, {}});
    return button;
}

kit::TileButton& kit::CloseButton(Parent parent, At at) {
    TileButton& button = Named("Close", IconButton(parent, "close", Theme::Red, at));
    button.icon->node().SetScale(0.8f);
    return button;
}

kit::TileButton& kit::SideButton(Parent parent, Sprite icon, std::string caption, At at) {
    TileButton& button = Named(NameFor(caption), IconButton(parent, std::move(icon), Theme::Paper, at));
    // Replaces the `FaceLift` offset that `IconButton` gave, to raise the icon clear of the
    // caption. The caption's negative margins let it hang 10 below the tile and 8 past each side.
    button.icon->node().SetAnchoredPosition({0, 9});
    button.label = Label(button, std::move(caption), 26, At::BottomStrip(32, -10, -8, -8));
    return button;
}

// An image already on the node is reused; otherwise one without a sprite is added to take the
// touches. Inside these functions plain `Button` means the builder `kit::Button`, hence
// `qs::Button` for the class.
Button& kit::Tappable(Parent piece) {
    auto* image = piece.node.Get<Image>();
    if (!image) {
        image = &piece.node.Add<Image>();
        image->pictureOnly = true;
    }
    auto& button = AddControl<qs::Button>(*image);
    button.image = image;
    return button;
}

Toggle& kit::Switch(Parent parent, At at) {
    Image& track = Named("Switch", Card(parent, Theme::Grey, at));
    // The knob is a square of the switch's height, so `at` needs a fixed height.
    Image& knob = Tile(track, Theme::Paper, At::Size(at.size.y, at.size.y));
    track.box.radius = knob.box.radius = Image::Round;
    knob.box.lip = 5;

    auto& toggle = AddControl<SwitchToggle>(track);
    toggle.track = track;
    toggle.knob = knob.node();
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

Dropdown& kit::Dropdown(Parent parent, std::vector<std::string> options, At at) {
    Image& tile = Named("Dropdown", Tile(parent, Theme::Blue, at));
    Icon(tile, "arrow_down", At::Right(32, 32, 16, FaceLift));

    auto& dropdown = AddControl<qs::Dropdown>(tile);
    dropdown.image = tile;
    // The right margin of 52 clears the arrow, which takes 16 + 32 = 48.
    dropdown.caption = Label(tile, "", LabelSizeFor(at), Face(14, 52));
    // `at` is captured by value because the callback outlives this call. The options take the size
    // of the closed dropdown, so a stretched `at` would not give them a real one.
    dropdown.buildOption = [at](Node& list, const std::string& option, bool isChosen) -> qs::Button& {
        return Button(list, option, isChosen ? Theme::Gold : Theme::Indigo, At::Size(at.size.x, at.size.y));
    };
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

InputField& kit::TextField(Parent parent, std::string placeholder, At at) {
    constexpr float Size = 34;
    Image& card = Named("TextField", Card(parent, Theme::White, at));
    // This does not go through `AddControl`, so the card is made touchable by hand and gets no
    // `ButtonBehaviour`.
    card.raycastTarget = true;

    Node& inside = Area(card, "Inside", At::Fill(12, 12, 4, 4));
    inside.Add<ClipMask>();
    auto& field = card.node().Add<InputField>();
    field.placeholder = Note(inside, std::move(placeholder), Size, At::Fill(8), Align::Left).node();
    field.label = InkLabel(inside, "", Size, At::Fill(8), Align::Left);
    // Typed tags must show as plain characters rather than style the text.
    field.label->richText = false;
    field.caret = Box(field.label, Theme::Blue, At::Size(3, Size));
    return field;
}

kit::ProgressBar& kit::DragBar(Parent parent, Color color, At at) {
    ProgressBar& bar = Bar(parent, color, at);
    Image& knob = Tile(bar, Theme::Paper, At::Size(64, 64));
    knob.box.radius = Image::Round;
    // Both take touches, since the 64 knob stands out above and below a bar of the default height
    // of 36.
    knob.raycastTarget = bar.track->raycastTarget = true;
    bar.handle = knob.node();
    bar.SetEnabled(true);
    // `Bar` set this value before there was a handle, so it is set again now.
    bar.SetValue(0);
    return bar;
}

// An index without a button is still stored and leaves every tab unlit.
void kit::TabBar::Select(int index) {
    selected_ = index;
    for (int i = 0; i < Count(buttons); ++i) buttons[i]->SetColor(i == index ? litColor : Theme::Navy);
}

kit::TabBar& kit::Tabs(Parent parent, const std::vector<std::string>& titles, At at, Color litColor) {
    auto& tabs = Named("Tabs", Row(parent, 8, at)).Add<TabBar>();
    tabs.litColor = litColor;
    for (int i = 0; i < Count(titles); ++i) {
        TileButton& button = Button(tabs, titles[i], Theme::Navy, At::Size(0, at.size.y));
        button.node().name += "Tab";
        // `i` is captured by value, as the loop variable is gone by the time of a tap. Selecting
        // comes first, so listeners already see the new `Selected()`; tapping the lit tab raises
        // the event again.
        button.onClickBound.Add(tabs, [&tabs, i] {
            tabs.Select(i);
            tabs.onSelected.Invoke(i);
        });
        tabs.buttons.push_back(button);
    }
    tabs.Select(0);
    return tabs;
}

}  // namespace qs
