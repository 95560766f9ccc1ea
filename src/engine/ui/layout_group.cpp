/*
 * Arranges the children of layout nodes as stacks or grids. LateUpdate compares a hash of sizes
 * and active children with the one stored after the last arrangement; a difference runs Rebuild,
 * which gathers the children and hands them to the subclass's Arrange. From there work spreads
 * both ways: Arrange rebuilds nested groups, and LateUpdate climbs to the parent's group. Sizes
 * have to be settled before positions, because Put works out a place from the child's size.
 */
#include "engine/ui/layout_group.h"

#include <bit>

namespace qs {
namespace {

/// On which axes a child of a stack is sized by it. A child that comes without a size is marked, to stay so.
Vec2 Flexibility(Node& child) {
    auto* element = child.Get<LayoutElement>();
    const Vec2 size = child.Size();
    const auto* group = child.Get<LayoutGroup>();
    for (int axis = 0; axis < 2; ++axis) {
        if (size[axis] > 0 || (group && group->fitContent && axis == group->GrowthAxis())) continue;
        // The mark has to outlive this pass: once stretched, the child has a size, and only the
        // stored weight still tells that it is flexible. A weight of 0 set beforehand is kept and
        // opts the child out.
        if (!element) element = &child.Add<LayoutElement>();
        if (element->flexibleSize[axis] < 0) element->flexibleSize[axis] = 1;
    }
    return element ? glm::max(element->flexibleSize, Vec2(0)) : Vec2(0);
}

void SetLength(Node& node, int axis, float length) {
    Vec2 size = node.Size();
    if (std::exchange(size[axis], length) != length) node.SetSize(size);
}

}  // namespace

void LayoutGroup::Rebuild() {
    std::vector<Node*> children;
    for (int i = 0; i < node().ChildCount(); ++i) {
        Node& child = node().Child(i);
        const auto* element = child.Get<LayoutElement>();
        if (!child.IsActiveSelf() || (element && element->ignoreLayout)) continue;
        child.SetAnchor({0, 1});
        children.push_back(&child);
    }
    Arrange(children);
    // Taken after Arrange, which may resize the children and this node; a hash from before would
    // differ again in the next frame.
    arranged_ = Fingerprint();
}

void LayoutGroup::Put(Node& child, Vec2 corner) {
    const Vec2 pivot = child.Pivot();
    // The anchor is the parent's top left and y points up, hence the minus signs. A 100 by 40
    // child with a centred pivot and corner (10, 20) lands at (60, -40).
    child.SetAnchoredPosition({corner.x + child.Size().x * pivot.x, -corner.y - child.Size().y * (1 - pivot.y)});
}

void LayoutGroup::LateUpdate() {
    // A group that has grown moves its siblings, so the change is carried upwards in the same frame.
    LayoutGroup* group = this;
    while (group && group->IsEnabled() && group->Fingerprint() != group->arranged_) {
        group->Rebuild();
        group = group->node().Parent() ? group->node().Parent()->Get<LayoutGroup>() : nullptr;
    }
}

// Positions are left out, so moving a child triggers nothing. The result depends on order, so
// swapped siblings count as a change.
std::size_t LayoutGroup::Fingerprint() const {
    std::size_t hash = 1;
    const auto mix = [&hash](auto word) { hash = (hash ^ std::bit_cast<std::uint32_t>(word)) * 1099511628211; };
    mix(node().Size().x);
    mix(node().Size().y);
    for (int i = 0; i < node().ChildCount(); ++i) {
        const Node& child = node().Child(i);
        if (!child.IsActiveSelf()) continue;
        mix(child.GetHandle().index);
        mix(child.GetHandle().generation);
        mix(child.SizeDelta().x);
        mix(child.SizeDelta().y);
    }
    return hash;
}

void StackLayout::Arrange(const std::vector<Node*>& children) {
    const int across = 1 - along_;
    const Vec2 room = glm::max(node().Size() - padding.Total(), Vec2(0));

    float length = spacing * std::max(0, Count(children) - 1);
    std::vector<float> weights;
    for (Node* child : children) {
        const Vec2 flexibility = Flexibility(*child);
        if (flexibility[across] > 0) SetLength(*child, across, room[across]);
        weights.push_back(fitContent ? 0 : flexibility[along_]);
        if (weights.back() > 0) continue;
        // A nested group may resize itself here, so this comes before its length is read.
        RebuildLayout(*child);
        length += child->Size()[along_];
    }
    if (fitContent) SetLength(node(), along_, length + padding.Total()[along_]);

    const float totalWeight = std::accumulate(weights.begin(), weights.end(), 0.f);
    const float spare = fitContent ? 0 : room[along_] - length;
    const Vec2 shares = AlignmentShares(alignment);
    const Vec2 inset{padding.left, padding.top};
    Vec2 corner = inset;
    if (totalWeight == 0) corner[along_] += spare * shares[along_];
    for (int i = 0; i < Count(children); ++i) {
        Node& child = *children[i];
        if (weights[i] > 0) {
            // With room 300, spacing 10, one fixed child of 80 and two of weights 1 and 2, length
            // is 100 and the spare 200 splits into about 67 and 133. When nothing is left over
            // they get 0.
            SetLength(child, along_, std::max(0.f, spare) * weights[i] / totalWeight);
            RebuildLayout(child);
        }
        corner[across] = inset[across] + (room[across] - child.Size()[across]) * shares[across];
        Put(child, corner);
        corner[along_] += child.Size()[along_] + spacing;
    }
}

void GridLayout::Arrange(const std::vector<Node*>& children) {
    const Vec2 pitch = cellSize + spacing;
    // A row of n cells has n - 1 gaps, so one spacing is added before dividing: width 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.01 keeps rounding from losing
    // a column.
    const int fitting = FloorToInt((node().Size().x - padding.Horizontal() + spacing.x + 0.01f) / pitch.x);
    const int perRow = std::max(1, columns > 0 ? columns : fitting);
    const int rows = children.empty() ? 0 : (Count(children) - 1) / perRow + 1;
    const Vec2 block = glm::max(Vec2(perRow, rows) * pitch - spacing, Vec2(0));
    // Set before the spare room is computed, which then comes out as 0 vertically.
    if (fitContent) SetLength(node(), 1, block.y + padding.Vertical());

    const Vec2 spare = node().Size() - padding.Total() - block;
    const Vec2 origin = Vec2(padding.left, padding.top) + spare * AlignmentShares(alignment);
    for (int i = 0; i < Count(children); ++i) {
        children[i]->SetSize(cellSize);
        Put(*children[i], origin + Vec2(i % perRow, i / perRow) * pitch);
        RebuildLayout(*children[i]);
    }
}

void RebuildLayout(Node& node) {
    auto* group = node.Get<LayoutGroup>();
    if (group && group->IsEnabled()) group->Rebuild();
}

}  // namespace qs
