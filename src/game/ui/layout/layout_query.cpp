/*
 * Gathers the sizes that nodes ask for and writes places and lengths back to them, for the layouts
 * of this folder. A request keeps its unset values until WithDefaults fills them, so QueryLayout
 * can tell a wish for 0 from no wish.
 */
#include "game/ui/layout/layout_query.h"

#include "game/ui/layout/manual_vertical_layout_group.h"

namespace qs {

SizeRequest RequestOf(const LayoutElement& element, int axis) {
    return {element.minSize[axis], element.preferredSize[axis], element.flexibleSize[axis]};
}

SizeRequest QueryLayout(const Node& node, int axis) {
    std::vector<std::pair<int, SizeRequest>> sources;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component* component = &node.ComponentAt(i);
        if (const auto* element = dynamic_cast<const LayoutElement*>(component)) {
            sources.emplace_back(element->layoutPriority, RequestOf(*element, axis));
        } else if (const auto* group = dynamic_cast<const ManualVerticalLayoutGroup*>(component)) {
            sources.emplace_back(ManualVerticalLayoutGroup::LayoutPriority, group->ReportedSize(axis));
        }
    }
    // Ascending and stable, so the loop below lets higher priorities, and later components among
    // equals, overwrite earlier ones.
    std::ranges::stable_sort(sources, {}, [](const auto& source) { return source.first; });

    SizeRequest winning;
    for (const auto& [priority, request] : sources) {
        for (const auto value : {&SizeRequest::min, &SizeRequest::preferred, &SizeRequest::flexible}) {
            // Each value is settled by itself: if priority 0 sets min 50 and preferred 80, and
            // priority 1 only preferred 120, the result is 50 and 120.
            if (request.*value >= 0) winning.*value = request.*value;
        }
    }
    return winning;
}

SizeRequest WithDefaults(SizeRequest request, const Node& node, int axis) {
    return {std::max(0.f, request.min), request.preferred < 0 ? node.Size()[axis] : request.preferred,
            std::max(0.f, request.flexible)};
}

std::vector<Ref<Node>> LayoutChildren(const Node& parent, bool includeInactive, bool respectIgnoreLayout) {
    std::vector<Ref<Node>> children = parent.Children();
    std::erase_if(children, [&](const Ref<Node>& child) {
        // Without respectIgnoreLayout the element is not even looked up, so flagged children stay
        // in.
        const auto* element = respectIgnoreLayout ? child->Get<LayoutElement>() : nullptr;
        return (element && element->ignoreLayout) || !(includeInactive || child->IsActiveSelf());
    });
    return children;
}

void SetLength(Node& node, int axis, float length) {
    Vec2 size = node.Size();
    size[axis] = length;
    node.SetSize(size);
}

void SetInsetAndLength(Node& child, int axis, float inset, float length) {
    Vec2 min = child.AnchorMin(), max = child.AnchorMax(), position = child.AnchoredPosition();
    min[axis] = max[axis] = axis == 0 ? 0 : 1;
    // Positions count upwards, so an inset from the top is negative: inset 10, height 40 and pivot
    // 0.5 give -10 - 20 = -30.
    position[axis] = axis == 0 ? inset + child.Pivot().x * length : -inset - (1 - child.Pivot().y) * length;
    child.SetAnchors(min, max);
    child.SetAnchoredPosition(position);
    SetLength(child, axis, length);
}

}  // namespace qs
