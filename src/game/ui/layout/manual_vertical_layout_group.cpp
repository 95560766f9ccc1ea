/*
 * Stacks a node's children from the top down and shares its height among them by their min,
 * preferred and flexible sizes. `ApplyLayout` refreshes the list of children when it is dirty,
 * compares a snapshot of the inputs with the last one, and on a difference runs `Arrange`. That
 * turns the children's requests into slot heights with `ShareOf` and lets `Place` set each
 * rectangle. Slot heights have the child's scale multiplied in, so `Place` divides it out again.
 */
#include "game/ui/layout/manual_vertical_layout_group.h"

namespace qs {
namespace {

SizeRequest Sum(const std::vector<SizeRequest>& requests) {
    SizeRequest total{0, 0, 0};
    for (const SizeRequest& each : requests) {
        total = {total.min + each.min, total.preferred + each.preferred, total.flexible + each.flexible};
    }
    return total;
}

/// Spare room goes to the flexible children; a shortage is taken from each as far as it can give.
float ShareOf(const SizeRequest& request, const SizeRequest& total, float available) {
    const float spare = available - total.preferred;
    if (spare >= 0) {
        // Without flexible children the spare room is not handed out; `Arrange` then shifts the
        // whole stack by it, according to the alignment.
        const bool grows = total.flexible > LayoutEpsilon && spare > LayoutEpsilon;
        return request.preferred + (grows ? spare * request.flexible / total.flexible : 0);
    }
    const float give = total.preferred - total.min;
    if (available <= total.min || give <= LayoutEpsilon) return request.min;
    // `spare` is negative here, and each child gives in proportion to the distance between its
    // preferred and min size. With 70 available and totals of min 40 and preferred 100, a child of
    // min 20 and preferred 60 gets 60 - 30 * 40 / 60 = 40, and its sibling of 20 and 40 gets 30.
    return std::max(request.min, request.preferred + spare * (request.preferred - request.min) / give);
}

}  // namespace

void ManualVerticalLayoutGroup::RebuildCacheAndApply() {
    MarkCacheDirty();
    ApplyLayout();
}

void ManualVerticalLayoutGroup::ApplyLayout() {
    if (std::exchange(cacheDirty, false)) children_ = LayoutChildren(node(), !ignoreInactive);
    std::erase(children_, nullptr);
    if (children_.empty()) {
        lastHeight_ = {0, 0, 0};
        // An emptied snapshot equals no later one, so children that come back unchanged are still
        // laid out.
        lastInputs_.clear();
        if (autoSizeHeight) SetLength(node(), 1, 0);
        if (autoSizeWidth) SetLength(node(), 0, 0);
        return;
    }
    // `std::exchange` stores the new snapshot and returns the old one for the comparison. The
    // snapshot predates `Arrange`, so child sizes that the pass itself changes count as a
    // difference at the next call.
    if (const auto inputs = Inputs(); std::exchange(lastInputs_, inputs) != inputs || !skipIfUnchanged) Arrange();
}

std::vector<double> ManualVerticalLayoutGroup::Inputs() const {
    std::vector<double> inputs;
    const auto add = [&inputs](auto... values) { (inputs.push_back(static_cast<double>(values)), ...); };
    add(node().Size().x, node().Size().y, padding.left, padding.right, padding.top, padding.bottom, spacing,
        childAlignment, reverseArrangement, controlChildWidth, controlChildHeight, forceExpandWidth, forceExpandHeight,
        autoSizeHeight, autoSizeWidth);
    for (const auto& child : children_) {
        // The handle makes a replaced or reordered child count as a change even when its sizes are
        // the same.
        add(child.GetHandle().index, child.GetHandle().generation, child->IsActiveSelf());
        for (int axis = 0; axis < 2; ++axis) {
            const SizeRequest request = Read(*child, axis);
            add(child->Size()[axis], request.min, request.preferred, request.flexible);
        }
    }
    return inputs;
}

float ManualVerticalLayoutGroup::ScaleOf(const Node& child, int axis) const {
    const float scale = (axis == 0 ? useChildScaleWidth : useChildScaleHeight) ? std::abs(child.Scale()[axis]) : 1;
    // `Place` divides by this value, so a scale near zero counts as 1.
    return scale < LayoutEpsilon ? 1 : scale;
}

SizeRequest ManualVerticalLayoutGroup::Read(const Node& child, int axis) const {
    SizeRequest request;
    if (axis == 0 ? controlChildWidth : controlChildHeight) {
        const auto* element = child.Get<LayoutElement>();
        if (queryMode == LayoutElementQueryMode::LayoutElementFull) request = QueryLayout(child, axis);
        if (queryMode == LayoutElementQueryMode::LayoutElementFast && element) request = RequestOf(*element, axis);
    }
    // A negative min counts as not given, and the child's present length stands in for it.
    if (request.min < 0) request.min = child.Size()[axis];
    request = WithDefaults(request, child, axis);
    const float scale = ScaleOf(child, axis);
    // Preferred is raised to at least min, which keeps the shrinking in `ShareOf` from working
    // with a negative range. Flexible is a weight, not a length, so it is not scaled.
    return {request.min * scale, std::max(request.preferred, request.min) * scale,
            std::max(request.flexible, axis == 1 && forceExpandHeight ? 1.f : 0.f)};
}

void ManualVerticalLayoutGroup::Arrange() {
    const Vec2 room = glm::max(node().Size() - padding.Total(), Vec2(0));
    const float gap = std::max(0.f, spacing);
    const float gaps = gap * (Count(children_) - 1);

    std::vector<SizeRequest> requests;
    for (const auto& child : children_) requests.push_back(Read(*child, 1));
    const SizeRequest total = Sum(requests);
    std::vector<float> heights;
    for (const SizeRequest& request : requests)
        heights.push_back(ShareOf(request, total, std::max(0.f, room.y - gaps)));
    const float used = std::accumulate(heights.begin(), heights.end(), gaps);

    // A stack that is taller than the room starts at the top padding. With a room of 100, 60 used
    // and an alignment share of 0.5, it starts 20 lower.
    float top = padding.top + std::max(0.f, room.y - used) * AlignmentShares(childAlignment).y;
    for (int step = 0; step < Count(children_); ++step) {
        const int i = reverseArrangement ? Count(children_) - 1 - step : step;
        Place(*children_[i], top, heights[i]);
        top += heights[i] + gap;
    }

    const float extra = gaps + padding.Vertical();
    lastHeight_ = {total.min + extra, total.preferred + extra, total.flexible};
    if (autoSizeHeight) SetLength(node(), 1, std::max(0.f, used + padding.Vertical()));
    if (autoSizeWidth) SetLength(node(), 0, room.x + padding.Horizontal());
}

void ManualVerticalLayoutGroup::Place(Node& child, float top, float height) const {
    if (controlChildWidth) {
        const float room = std::max(0.f, node().Size().x - padding.Horizontal());
        const SizeRequest request = Read(child, 0);
        // Min wins over the room: with preferred 300, min 250 and a room of 200 the width is 250,
        // and the child sticks out on the right.
        const float width = forceExpandWidth ? room : std::max(std::min(request.preferred, room), request.min);
        const float left = padding.left + std::max(0.f, room - width) * AlignmentShares(childAlignment).x;
        SetInsetAndLength(child, 0, left, width / ScaleOf(child, 0));
    }
    // A child whose height is not controlled keeps its own, even if its slot has grown.
    SetInsetAndLength(child, 1, top, controlChildHeight ? height / ScaleOf(child, 1) : child.Size().y);
}

}  // namespace qs
