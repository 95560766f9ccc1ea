/*
 * Lays out the era map's page: a strip of three timeline knobs, an empty area for the thumbnails,
 * and confetti. ChapterPanel fills in the texts and thumbnails later and hides knobs that have no
 * timeline.
 */
#include "game/progression/eras/chapter_panel_layout.h"

#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// `side` is -1, 0 or 1. A neighbour's knob brings its link to the middle with it.
TimelineKnobView BuildKnob(Node& strip, int side) {
    constexpr float Pitch = 230;
    const bool isShown = side == 0;
    const float size = isShown ? 46 : 30;
    Node& knob = kit::Area(strip, "Knob", At::Center(size, size, side * Pitch));
    // Being a child of the knob, the link is hidden along with it. For side 1 the knob sits at 230
    // and the link is centered 115 back, so it spans 0 to 230.
    if (!isShown) kit::Box(knob, Theme::Track, At::Center(Pitch, 10, -side * Pitch / 2));
    kit::Card(knob, isShown ? Theme::Gold : Theme::Grey).box.radius = Image::Round;
    Text& text = kit::Label(knob, "", isShown ? Theme::HeadingSize : 26, At::Center(220, 50, 0, isShown ? 52 : 42));
    if (isShown) text.color = Theme::Yellow;
    return {knob, text};
}

}  // namespace

ChapterPanelView BuildChapterPanelView(Node& layer) {
    ChapterPanelView view{.page = kit::Page(layer, "Eras")};
    At::TopStrip(70, 24, 110, 110).ApplyTo(view.page.title->node());
    Node& root = *view.page.root;

    Node& strip = kit::Area(root, "Timelines", At::Center(660, 46, 0, 436));
    view.timelines[0] = BuildKnob(strip, -1);
    view.timelines[2] = BuildKnob(strip, 1);
    // Added after its neighbours, so that it covers the ends of their links. The array slots still
    // run from left to right, as the panel expects.
    view.timelines[1] = BuildKnob(strip, 0);
    view.container = kit::Area(root, "Eras", At::Center(660, 950, 0, -96));
    view.confetti = kit::Confetti(root, At::Center(560, 20, 0, 100));
    return view;
}

}  // namespace qs
