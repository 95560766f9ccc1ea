/*
 * Moves a cursor down through the active children in sibling order, by each height plus the
 * spacing, and keeps each anchored x.
 */
#include "game/ui/layout/content_arranger.h"

#include "game/ui/layout/layout_query.h"

namespace qs {

void ContentArranger::ArrangeContent() {
    // Children whose LayoutElement says to ignore layout are stacked too, as the last argument is
    // false.
    const auto children = LayoutChildren(node(), false, false);
    float total = spacing * (node().ChildCount() - 1);
    for (const auto& child : children) total += child->Size().y;

    const float half = node().Size().y / 2;
    float cursor = alignment == Alignment::Middle ? -total / 2 : (alignment == Alignment::TopToBottom ? -half : half);
    for (const auto& child : children) {
        const float height = child->Size().y;
        child->SetAnchoredPosition({child->AnchoredPosition().x, cursor + (child->Pivot().y - 0.5f) * height});
        cursor -= height + spacing;
    }
}

}  // namespace qs
