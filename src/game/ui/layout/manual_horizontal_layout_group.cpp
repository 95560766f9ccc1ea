/*
 * Lays a row out in three steps: Measure collects each child's wishes and their totals, Apply
 * turns them into sizes and walks a cursor along the row, and Place writes them to the child.
 * Rebuild runs these and may then fit the node itself, whereas SpaceEvenly applies without
 * fitting. A Measurement does not contain the spacing, so that can change between measuring and
 * applying.
 */
#include "game/ui/layout/manual_horizontal_layout_group.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace qs {

void ManualHorizontalLayoutGroup::SetSpacing(float value) {
    spacing = value;
    RebuildNow();
}

void ManualHorizontalLayoutGroup::SetPadding(float left, float right, float top, float bottom) {
    padding = {left, right, top, bottom};
    RebuildNow();
}

void ManualHorizontalLayoutGroup::SpaceEvenly() {
    const Measurement all = Measure(includeInactive);
    if (Count(all.entries) < 2) return;
    const float spare = node().Size().x - padding.Horizontal() - all.totalWidth.preferred;
    // Width 500 without padding and three children preferring 100 leave 200 for two gaps, so 100
    // each; children that are too wide get 0.
    spacing = std::max(0.f, spare / (Count(all.entries) - 1));
    Apply(all);
}

void ManualHorizontalLayoutGroup::SortChildrenByName() {
    auto children = node().Children();
    std::ranges::stable_sort(children, {}, [](const Ref<Node>& child) { return child->name; });
    // Sending each to the end in sorted order leaves all of them sorted. Nothing is laid out again
    // here.
    for (const auto& child : children) child->SetAsLastSibling();
}

void ManualHorizontalLayoutGroup::ValidateChildrenLog() const {
    const auto text = [](float value) { return NumberText(value, "0.##"); };
    int index = 0;
    for (const auto& [child, width, height] : Measure(includeInactive).entries) {
        Log::Info("[MHLG] {}: {} minW={} prefW={} flexW={} minH={} prefH={} flexH={}", index++, child->name,
                  text(width.min), text(width.preferred), text(width.flexible), text(height.min),
                  text(height.preferred), text(height.flexible));
    }
}

void ManualHorizontalLayoutGroup::Rebuild(bool withInactive, bool fitWidth, bool fitHeight) {
    const Measurement all = Measure(withInactive);
    Apply(all);
    // An empty row has no gaps, rather than minus one, and so fits to its padding alone.
    const float gaps = spacing * std::max(0, Count(all.entries) - 1);
    // Fitted after placing, so the widths were shared out from the node's earlier size.
    if (fitWidth) SetLength(node(), 0, all.totalWidth.preferred + gaps + padding.Horizontal());
    if (fitHeight) SetLength(node(), 1, all.tallest + padding.Vertical());
}

ManualHorizontalLayoutGroup::Measurement ManualHorizontalLayoutGroup::Measure(bool withInactive) const {
    Measurement all;
    for (const auto& child : LayoutChildren(node(), withInactive, useLayoutElement)) {
        const auto* element = useLayoutElement ? child->Get<LayoutElement>() : nullptr;
        const auto read = [&](int axis) {
            // Without an element the child's own size becomes its preferred one, and it has no
            // flexible share.
            return WithDefaults(element ? RequestOf(*element, axis) : SizeRequest{}, *child, axis);
        };
        const Entry& entry = all.entries.emplace_back(Entry{child, read(0), read(1)});
        all.totalWidth.min += entry.width.min;
        all.totalWidth.preferred += entry.width.preferred;
        all.totalWidth.flexible += entry.width.flexible;
        all.tallest = std::max(all.tallest, entry.height.preferred);
    }
    return all;
}

float ManualHorizontalLayoutGroup::WidthOf(const Entry& entry, const Measurement& all) const {
    const SizeRequest& total = all.totalWidth;
    const float inner = std::max(0.f, node().Size().x - padding.Horizontal());
    const float spare = std::max(0.f, inner - spacing * (Count(all.entries) - 1)) - total.preferred;

    float width = entry.width.preferred;
    if (spare < 0) {
        // Shrinks towards the least width in proportion to the shortage: two children of preferred
        // 100 and least 50 in a room of 150 lack 50 of the 100 they can give, so each gets 75. The
        // epsilon avoids dividing by zero.
        width = Lerp(width, entry.width.min, -spare / std::max(LayoutEpsilon, total.preferred - total.min));
    } else if (total.flexible > 0) {
        width += spare * entry.width.flexible / total.flexible;
    } else if (childForceExpandWidth) {
        width += spare / Count(all.entries);
    }
    const float scale = entry.node->Scale().x;
    // Scaling multiplies the size, so dividing first makes the scaled child fill its width; a
    // scale of 0 or less is left out.
    return childScaleWidth && scale > 0 ? width / scale : width;
}

float ManualHorizontalLayoutGroup::HeightOf(const Entry& entry, float room) const {
    // A child that asks for more than the room ends up capped to it, expanded or not, unless it is scaled.
    const bool keepsOwn = !childForceExpandHeight || (entry.height.flexible <= 0 && entry.height.preferred > room);
    float height = std::max(entry.height.min, keepsOwn ? entry.height.preferred : room);
    if (const float scale = entry.node->Scale().y; childScaleHeight && scale > 0) height /= scale;
    // The cap comes last, so even the least height yields to the room.
    return std::min(height, std::max(room, LayoutEpsilon));
}

void ManualHorizontalLayoutGroup::Apply(const Measurement& all) const {
    const float room = std::max(0.f, node().Size().y - padding.Vertical());
    float cursor = reverseArrangement ? node().Size().x - padding.Horizontal() : 0;
    for (int step = 0; step < Count(all.entries); ++step) {
        // Reversed, the last child goes first and the cursor runs left from the right end, so the
        // children keep their order and are packed to the right.
        const Entry& entry = all.entries[reverseArrangement ? Count(all.entries) - 1 - step : step];
        const Vec2 size{WidthOf(entry, all), HeightOf(entry, room)};
        const float top = padding.top + (room - size.y) * AlignmentShares(childAlignment).y;
        Place(*entry.node, {reverseArrangement ? cursor - size.x : cursor, top}, size);
        cursor += (size.x + spacing) * (reverseArrangement ? -1 : 1);
    }
}

void ManualHorizontalLayoutGroup::Place(Node& child, Vec2 corner, Vec2 size) const {
    const Vec2 own = child.Size();
    child.SetAnchoredPosition(
        {corner.x + (size.x - own.x) * child.Pivot().x, -corner.y - (1 - child.Pivot().y) * own.y});
    // On a controlled axis this replaces the position just set; on the other the child keeps its
    // length.
    if (childControlWidth) SetInsetAndLength(child, 0, corner.x, size.x);
    if (childControlHeight) SetInsetAndLength(child, 1, corner.y, size.y);
}

}  // namespace qs
