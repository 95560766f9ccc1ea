#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/text_anchor.h"

namespace qs {

/// Room left free inside a rectangle's edges.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float amount) { return {amount, amount, amount, amount}; }
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    Vec2 Total() const { return {Horizontal(), Vertical()}; }
};

/// What a child asks of the layout that places it. Negative values are unset.
class LayoutElement final : public Component {
public:
    Vec2 minSize{-1, -1};
    Vec2 preferredSize{-1, -1};
    /// Its share of the room that is left over.
    Vec2 flexibleSize{-1, -1};
    /// Among several on one node, the highest wins.
    int layoutPriority = 1;
    bool ignoreLayout = false;

private:
    void CopyTo(Node& clone) const override { clone.Add<LayoutElement>(*this); }
};

/// Places its node's active children, and does so again at the end of any frame in which they, their sizes or its own
/// size have changed. Between such changes the children are free to be moved.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Sizes its node to hold the children, in the direction in which they accumulate.
    bool fitContent = false;

    /// Places the children now, and theirs if they are groups too.
    void Rebuild();
    /// 0 when children accumulate to the right, 1 when downwards.
    virtual int GrowthAxis() const { return 1; }

protected:
    virtual void Arrange(const std::vector<Node*>& children) = 0;
    /// Puts a child's top left corner that far right of, and below, its own.
    static void Put(Node& child, Vec2 corner);

private:
    void LateUpdate() override;
    std::size_t Fingerprint() const;

    std::size_t arranged_ = 0;
};

/// A row or a column. A child with no size across the stack is stretched to it, and children with no size along it
/// share what the others leave.
class StackLayout final : public LayoutGroup {
public:
    enum class Direction { Row, Column };

    explicit StackLayout(Direction direction) : along_(direction == Direction::Row ? 0 : 1) {}

    float spacing = 0;

    int GrowthAxis() const override { return along_; }

private:
    void Arrange(const std::vector<Node*>& children) override;
    void CopyTo(Node& clone) const override { clone.Add<StackLayout>(*this); }

    int along_;
};

/// Equal cells, row by row.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// At 0, as many as fit.
    int columns = 0;

private:
    void Arrange(const std::vector<Node*>& children) override;
    void CopyTo(Node& clone) const override { clone.Add<GridLayout>(*this); }
};

/// Brings the layout of a node up to date now, for code that reads places in the frame in which it changed them.
void RebuildLayout(Node& node);

}  // namespace qs
