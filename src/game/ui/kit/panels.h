#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/kit/controls.h"

namespace qs::kit {

/// A popup or a page. It starts hidden, with its nodes active and its group at alpha 0.
struct PanelView {
    /// Covers the layer; carries the canvas and the group.
    Ref<Node> root;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    /// Behind everything; it catches the touches that nothing else does.
    Ref<Image> backdrop;
    /// The popup's paper, or all of the page.
    Ref<Node> window;
    /// Where the contents go.
    Ref<Node> body;
    Ref<Text> title;
    /// Does nothing until you bind it. A tab page has none.
    Ref<TileButton> close;

    /// Switches its canvas on and fades it in; a popup also springs open.
    void Show() const;
    void Hide() const;
    bool IsShown() const { return group->blocksRaycasts; }
};

/// A full-screen node with a nested canvas and a hidden group, over a backdrop of that colour, and nothing else.
PanelView Overlay(Parent layer, std::string name, Color backdrop = Theme::Dimmer);

/// Paper under a coloured title ribbon, on the dimmed screen. The body is 48 narrower and 92 lower than `size`.
PanelView Popup(Parent layer, std::string title, Color color = Theme::Gold, Vec2 size = {660, 900});

/// An opaque screen with a title under the currency bar and a close button at the top left.
PanelView Page(Parent layer, std::string title, Color color = Theme::Indigo);

/// A page of the tab bar: no close button, and its body ends `bottomRoom` above the screen's edge.
PanelView TabPage(Parent layer, std::string title, Color color = Theme::Indigo, float bottomRoom = 160);

/// A page of the tab bar that also closes by a button of its own at the top left.
PanelView ClosableTabPage(Parent layer, std::string title, Color color = Theme::Indigo, float bottomRoom = 160);

/// A coloured plate with a title on it.
Text& Ribbon(Parent parent, std::string title, Color color, At at = At::Top(420, 94, 0, -44));

}  // namespace qs::kit
