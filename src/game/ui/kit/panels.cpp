/*
 * Builds popups and pages on `Overlay`, which makes a hidden root with canvas, group and backdrop.
 * `Popup` and `TabPage` then put their own window, body and title in the view, and the other pages
 * add to `TabPage`. `window` tells the two kinds apart: it stays equal to `root` for a page, and
 * `Show` springs open only a window of its own. Whether a panel counts as shown rests on the
 * group's `blocksRaycasts` alone.
 */
#include "game/ui/kit/panels.h"

#include "engine/tween/tween.h"
#include "game/core/util/ui_tools.h"
#include "game/ui/kit/labels.h"

namespace qs {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float SpringSeconds = 0.25f;
constexpr float SpringStartScale = 0.85f;

/// The currency bar's two rows lie above this.
constexpr float PageTitleTop = 104;
constexpr float PageTitleHeight = 70;
constexpr float PageMargin = 20;

// Takes a copy, because the callers still need the title: "Daily Gift" with "Popup" gives
// "DailyGiftPopup".
std::string NameFor(std::string title, const char* kind) {
    std::erase(title, ' ');
    return title + kind;
}

}  // namespace

void kit::PanelView::Show() const {
    canvas->SetEnabled(true);
    canvas->receivesTouches = true;
    // The old value tells a fresh opening from a repeated call, which must not spring the window
    // again. `Hide` clears the flag at once, so reopening during the fade counts as fresh.
    const bool wasShown = std::exchange(group->blocksRaycasts, true);
    group->interactable = true;
    Tween::Fade(group, 1, FadeSeconds).SetEase(Ease::Linear).Unscaled();
    if (wasShown) return;
    Extentions::AppearOnScreen(*group, window == root ? FadeSeconds : std::max(FadeSeconds, SpringSeconds));
    if (window == root) return;
    window->SetScale(SpringStartScale);
    Tween::Scale(window, 1, SpringSeconds).SetEase(Ease::OutBack).Unscaled();
}

void kit::PanelView::Hide() const {
    // Touches stop and `IsShown` turns false right away, before the fade has ended.
    group->interactable = group->blocksRaycasts = false;
    Tween::Fade(group, 0, FadeSeconds).SetEase(Ease::Linear).Unscaled();
}

kit::PanelView kit::Overlay(Parent layer, std::string name, Color backdrop) {
    Node& root = Area(layer, std::move(name));
    PanelView panel{.root = root,
                    .canvas = root.Add<Canvas>(),
                    .group = root.Add<CanvasGroup>(),
                    .backdrop = Named("Backdrop", Box(root, backdrop, At::Fill(-4))),
                    .window = root,
                    .body = root};
    panel.group->SetShown(false);
    panel.backdrop->raycastTarget = true;
    return panel;
}

kit::PanelView kit::Popup(Parent layer, std::string title, Color color, Vec2 size) {
    PanelView panel = Overlay(layer, NameFor(title, "Popup"));
    Image& paper = Named("Window", Card(panel.root, Theme::Paper, At::Center(size.x, size.y, 0, -20)));
    paper.box.radius = 34;
    paper.raycastTarget = true;
    panel.window = paper.node();
    panel.body = Area(paper, "Body", At::Fill(24, 24, 68, 24));
    // The ribbon narrows with a small popup: a width of 500 leaves 330. It rises 44 above the
    // paper and reaches 50 into it, which ends 18 above the body's top at 68.
    panel.title = Ribbon(paper, std::move(title), color, At::Top(std::min(440.f, size.x - 170), 94, 0, -44));
    panel.close = CloseButton(paper);
    return panel;
}

kit::PanelView kit::TabPage(Parent layer, std::string title, Color color, float bottomRoom) {
    PanelView panel = Overlay(layer, NameFor(title, "Page"), Lerp(color, Theme::Ink, 0.12f));
    panel.backdrop->box.bottomColor = Lerp(color, Theme::Ink, 0.68f);
    // The title spans 104 to 174 from the top, and the body starts a `Gap` below that.
    const float bodyTop = PageTitleTop + PageTitleHeight + Theme::Gap;
    panel.body = Area(panel.root, "Body", At::Fill(PageMargin, PageMargin, bodyTop, bottomRoom));
    panel.title =
        Label(panel.root, std::move(title), Theme::TitleSize, At::TopStrip(PageTitleHeight, PageTitleTop, 110, 110));
    return panel;
}

kit::PanelView kit::ClosableTabPage(Parent layer, std::string title, Color color, float bottomRoom) {
    PanelView panel = TabPage(layer, std::move(title), color, bottomRoom);
    // Covers 20 to 100 from the top, so it ends just above the title at 104.
    panel.close = CloseButton(panel.root, At::TopLeft(80, 80, PageMargin, PageMargin));
    return panel;
}

kit::PanelView kit::Page(Parent layer, std::string title, Color color) {
    return ClosableTabPage(layer, std::move(title), color, PageMargin);
}

Text& kit::Ribbon(Parent parent, std::string title, Color color, At at) {
    Image& plate = Named("Ribbon", Tile(parent, color, at));
    plate.box.radius = 26;
    // The uneven margins raise the text by (12 - 4) / 2 = 4, to allow for the tile's lip.
    return Label(plate, std::move(title), std::min(Theme::TitleSize, at.size.y * 0.56f), At::Fill(20, 20, 4, 12));
}

}  // namespace qs
