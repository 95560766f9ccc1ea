#pragma once

#include <array>

#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "game/ui/kit/panels.h"

namespace qs {

struct TimelineKnobView {
    Ref<Node> knob;
    Ref<Text> text;
};

struct ChapterPanelView {
    kit::PanelView page;
    Ref<Node> container;
    /// The previous, the shown and the next timeline.
    std::array<TimelineKnobView, 3> timelines;
    Ref<UiParticles> confetti;
};

ChapterPanelView BuildChapterPanelView(Node& layer);

}  // namespace qs
