/*
 * Measures each child by the chosen height source, adds up the column and hands the slots to
 * `Stack`. An empty column keeps its height, as `Arrange` returns before `Fit`.
 */
#include "game/ui/layout/vertical_self_size_stacker.h"

namespace qs {

void VerticalSelfSizeStacker::Arrange(const std::vector<Ref<Node>>& children) {
    if (children.empty()) return;
    std::vector<Slot> slots;
    float total = spacing * (Count(children) - 1) + padding.Vertical();
    for (const auto& child : children) total += slots.emplace_back(Slot{0, HeightOf(*child)}).height;
    // `Stack` reckons from the node's middle, so the height must be final before it runs. Three
    // children of 40 with a spacing of 8 and 20 of padding make 156.
    if (fitHeight == FitMode::Preferred) Fit(1, total);
    Stack(children, slots, spacing);
}

float VerticalSelfSizeStacker::HeightOf(const Node& child) const {
    if (heightSource == HeightSource::Rect) return child.Size().y;
    const SizeRequest request = WithDefaults(QueryLayout(child, 1), child, 1);
    return heightSource == HeightSource::LayoutMin ? request.min : std::max(request.preferred, request.min);
}

}  // namespace qs
