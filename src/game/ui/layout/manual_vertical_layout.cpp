/*
 * Distribute measures the children on one axis, fits the node there if asked and returns the
 * lengths. Arrange runs it for widths and heights, hands offsets and heights to the inherited
 * Stack, and then sizes the children on the axes it controls. The fit changes the node, so the
 * inner size is read only afterwards.
 */
#include "game/ui/layout/manual_vertical_layout.h"

namespace qs {

ManualVerticalLayout::ManualVerticalLayout() {
    // These fields are inherited, so their defaults are set here.
    padding = Padding::All(8);
    spacing = 6;
}

void ManualVerticalLayout::Arrange(const std::vector<Ref<Node>>& children) {
    if (children.empty()) {
        // Without children the fitted length is 0, padding not included.
        if (horizontalFit != FitMode::None) Fit(0, 0);
        if (verticalFit != FitMode::None) Fit(1, 0);
        return;
    }
    const std::vector<float> widths = Distribute(children, 0);
    const std::vector<float> heights = Distribute(children, 1);
    const float innerWidth = std::max(0.f, node().Size().x - padding.Horizontal());

    std::vector<Slot> slots;
    for (int i = 0; i < Count(children); ++i) {
        // With an inner width of 300, a centred child of 100 starts at 100.
        slots.push_back({GetHorizontalAlignOffset(innerWidth, widths[i], childAlignment), heights[i]});
    }
    Stack(children, slots, Gap());
    for (int i = 0; i < Count(children); ++i) {
        if (childControlWidth) SetLength(*children[i], 0, widths[i]);
        if (childControlHeight) SetLength(*children[i], 1, heights[i]);
    }
}

std::vector<float> ManualVerticalLayout::Distribute(const std::vector<Ref<Node>>& children, int axis) const {
    const bool isHeight = axis == 1;
    const bool controls = isHeight ? childControlHeight : childControlWidth;
    const bool expands = isHeight ? childForceExpandHeight : childForceExpandWidth;

    // Heights add up; of the widths the largest counts.
    const auto combine = [isHeight](float total, float each) {
        return isHeight ? total + each : std::max(total, each);
    };
    const float gaps = isHeight ? Gap() * (Count(children) - 1) : 0;
    SizeRequest total{gaps, gaps, 0};
    std::vector<SizeRequest> requests;
    for (const auto& child : children) {
        const SizeRequest& each = requests.emplace_back(WithDefaults(QueryLayout(*child, axis), *child, axis));
        // A preferred size below the least one counts as the least.
        total = {combine(total.min, each.min), combine(total.preferred, std::max(each.preferred, each.min)),
                 total.flexible + each.flexible};
    }
    if (const FitMode fit = isHeight ? verticalFit : horizontalFit; fit != FitMode::None) {
        Fit(axis, (fit == FitMode::MinSize ? total.min : total.preferred) + padding.Total()[axis]);
    }

    const float inner = std::max(0.f, node().Size()[axis] - padding.Total()[axis]);
    // Widths that are not controlled get no extra.
    const float extra = isHeight || controls ? std::max(0.f, inner - total.preferred) : 0;
    std::vector<float> lengths;
    for (int i = 0; i < Count(children); ++i) {
        float share = total.flexible > 0 ? requests[i].flexible / total.flexible : 0;
        if (expands) share = total.flexible > 0 ? 1 : 1.f / Count(children);
        const float length = (controls ? requests[i].preferred : children[i]->Size()[axis]) + extra * share;
        // A width is cut to the inner width but never below its least: preferred 400 in 300 gives
        // 300, or 350 if that is the least. Heights are not cut.
        lengths.push_back(std::max(isHeight ? length : std::min(length, inner), requests[i].min));
    }
    return lengths;
}

}  // namespace qs
