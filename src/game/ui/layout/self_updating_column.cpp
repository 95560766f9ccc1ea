/*
 * Decides once per `Update` whether the column needs a new layout, and offers subclasses the tools
 * for it. `RebuildNow` hands the children to the subclass's `Arrange`, which may call `Fit` and
 * then `Stack`.
 */
#include "game/ui/layout/self_updating_column.h"

namespace qs {

void SelfUpdatingColumn::RebuildNow() {
    Arrange(LayoutChildren(node(), includeInactive));
    dirty = false;
    // Recorded after `Arrange`, so that a size set by `Fit` is not taken for a change in the next
    // frame.
    lastChildren_ = node().Children();
    lastSize_ = node().Size();
}

void SelfUpdatingColumn::AddSpacer(float height) {
    auto& element = node().AddChild("Spacer").Add<LayoutElement>();
    // The height goes into both the layout element and the rectangle, so a column that reads
    // either one sees it.
    element.minSize.y = element.preferredSize.y = height;
    element.node().SetSizeDelta({0, height});
    RequestRebuild();
}

void SelfUpdatingColumn::Update() {
    if (dirty || (liveUpdate && HasChanged())) RebuildNow();
}

bool SelfUpdatingColumn::HasChanged() const {
    // Equal counts are settled first, which keeps the indexing below in range. The loop compares
    // which children there are and their order, not their sizes.
    if (node().Size() != lastSize_ || node().ChildCount() != Count(lastChildren_)) return true;
    for (int i = 0; i < node().ChildCount(); ++i) {
        if (lastChildren_[i].Get() != &node().Child(i)) return true;
    }
    return false;
}

void SelfUpdatingColumn::Fit(int axis, float length) const {
    const float spanned = node().Size()[axis] - node().SizeDelta()[axis];
    SetLength(node(), axis, std::max(length, spanned));
}

void SelfUpdatingColumn::Stack(const std::vector<Ref<Node>>& children, const std::vector<Slot>& slots,
                               float gap) const {
    const auto snapped = [this](float value) { return pixelPerfect ? RoundHalfToEven(value) : value; };
    const Vec2 half = node().Size() / 2.f;
    float cursor = reverseArrangement ? padding.bottom - half.y : half.y - padding.top;
    for (int step = 0; step < Count(children); ++step) {
        const int i = reverseArrangement ? Count(children) - 1 - step : step;
        if (overrideChildAnchors) {
            children[i]->SetAnchor({0, 1});
            children[i]->SetPivot({children[i]->Pivot().x, 1});
        }
        // Going down, the cursor drops by the slot's height to reach its bottom edge. In a column
        // 400 high with a top padding of 10 and a gap of 8, slots of 50 and 30 get their bottoms
        // at 140 and 102.
        cursor = snapped(reverseArrangement ? cursor : cursor - slots[i].height);
        children[i]->SetAnchoredPosition({snapped(slots[i].indent + padding.left - half.x), cursor});
        cursor += reverseArrangement ? slots[i].height + gap : -gap;
    }
}

}  // namespace qs
