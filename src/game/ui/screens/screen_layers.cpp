/*
 * Creates the canvas's tree of layers and records its parts in the `UIManager`. Sibling layers
 * draw in the order of their creation, so moving a line among them changes what covers what.
 * Layers that fade as a whole get a canvas group, shown or hidden from the start, while the others
 * are plain areas. The stacks, the dimmer and the guidance come last because they need layers that
 * already exist.
 */
#include "game/ui/screens/screen_layers.h"

#include "game/ui/guidance/dialogue_target.h"
#include "game/ui/guidance/guidance_layout.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/banner_room.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

/// Leaves room for the captions that hang over the side buttons' lower edges.
constexpr float StackSpacing = 16;
/// High enough for three buttons to end above the weapon column, just under the balances.
constexpr float StackY = 175;

Node& FadingLayer(Node& parent, std::string name, bool shown) {
    Node& layer = kit::Area(parent, std::move(name));
    layer.Add<CanvasGroup>().SetShown(shown);
    return layer;
}

/// Keeps white text readable on a pale sky.
Image& TopRamp(Node& parent) {
    Image& ramp = kit::Named("TopRamp", kit::Box(parent, Theme::Blue.WithAlpha(0.35f), At::TopStrip(200)));
    // The same colour at alpha 0 makes the ramp fade out downwards without changing its hue.
    ramp.box.bottomColor = ramp.color.WithAlpha(0);
    return ramp;
}

Text& LevelLabel(Node& parent) {
    Node& holder = kit::Area(parent, "LevelLabel", At::Top(230, 64, 0, 16));
    // Lets touches through to whatever lies under the label.
    holder.Add<CanvasGroup>().blocksRaycasts = false;
    holder.Add<DialogueTarget>();
    // The top bar's level, which the finish panel shows too.
    holder.Add<KeepsBannersClear>();
    return kit::Label(holder, "", 46, At::Fill());
}

}  // namespace

At RoadsideTilePlace(bool right) {
    // A side stack spans 14 to 118 from its edge, so an inset of 132 leaves 14 between it and the
    // tile.
    constexpr float Size = 104, Inset = 132, Top = 225;
    return right ? At::TopRight(Size, Size, Inset, Top) : At::TopLeft(Size, Size, Inset, Top);
}

void BuildScreenLayers(Node& root) {
    Canvas& canvas = Canvas::AddScreen(root, "UI");
    auto& ui = canvas.node().Add<UIManager>();
    ui.canvas = canvas;

    Node& layers = FadingLayer(canvas.node(), "Layers", true);
    ui.uiCanvasGroup = layers.Require<CanvasGroup>();
    ui.topRamps = {TopRamp(layers)};
    ui.preGamePanel = FadingLayer(layers, "PreGame", true);
    ui.gamePanel = FadingLayer(layers, "InGame", false);
    // This is the text itself; its parent holds the canvas group, and `UIManager` fades and moves
    // that parent when a level starts.
    ui.levelText = LevelLabel(layers);
    ui.successPanel = FadingLayer(layers, "Finish", false);
    ui.panelsPanel = kit::Area(layers, "Panels");
    ui.navigationPanel = kit::Area(layers, "Navigation");
    ui.constantPanel = FadingLayer(layers, "Constant", true);
    ui.popupPanel = kit::Area(layers, "Popups");
    ui.UISpacePanel = kit::Area(layers, "UICameraSpace");
    ui.frontPanel = kit::Area(layers, "Front");
    ui.overlayPanel = kit::Area(layers, "Overlays");
    // Hangs from the canvas rather than from `layers`, so a fade of `uiCanvasGroup` leaves it as
    // it is.
    ui.levelTransitionPanel = kit::Area(canvas.node(), "Transition");

    ui.leftPreGameStack =
        kit::Named("LeftStack", kit::Column(ui.preGamePanel, StackSpacing, At::Left(104, 480, 14, StackY)));
    ui.rightPreGameStack =
        kit::Named("RightStack", kit::Column(ui.preGamePanel, StackSpacing, At::Right(104, 480, 14, StackY)));
    ui.hideRaceUIs = {ui.leftPreGameStack, ui.rightPreGameStack};
    ui.killTweenTransforms = {ui.leftPreGameStack, ui.rightPreGameStack, ui.panelsPanel};
    ui.frontPanelBackGround = kit::Named("Dimmer", kit::Box(ui.frontPanel, Color::Clear, At::Fill(-1)));
    BuildGuidance(*ui.overlayPanel);
}

}  // namespace qs
