#include "game/ui/kit/containers.h"

#include "engine/ui/image.h"

namespace qs {
namespace {

/// Room at both ends of a list for the badges that stick out of its first and last items.
constexpr float ListEndRoom = 10;
/// How far they may stick out at its sides.
constexpr float Overhang = 16;

StackLayout& AddStack(Node& node, StackLayout::Direction direction, float spacing, TextAnchor alignment) {
    auto& stack = node.Add<StackLayout>(direction);
    stack.spacing = spacing;
    stack.alignment = alignment;
    return stack;
}

GridLayout& AddGrid(Node& node, Vec2 cellSize, int columns, float spacing) {
    auto& grid = node.Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.columns = columns;
    grid.spacing = Vec2(spacing);
    grid.alignment = TextAnchor::UpperCenter;
    return grid;
}

void FitContent(LayoutGroup& group) {
    group.fitContent = true;
    group.padding =
        group.GrowthAxis() == 0 ? Padding{ListEndRoom, ListEndRoom, 0, 0} : Padding{0, 0, ListEndRoom, ListEndRoom};
}

}  // namespace

Node& kit::Row(Parent parent, float spacing, At at, TextAnchor alignment) {
    return AddStack(Area(parent, "Row", at), StackLayout::Direction::Row, spacing, alignment).node();
}

Node& kit::Column(Parent parent, float spacing, At at, TextAnchor alignment) {
    return AddStack(Area(parent, "Column", at), StackLayout::Direction::Column, spacing, alignment).node();
}

Node& kit::Grid(Parent parent, Vec2 cellSize, int columns, float spacing, At at) {
    return AddGrid(Area(parent, "Grid", at), cellSize, columns, spacing).node();
}

Node& kit::Spacer(Parent parent, float length) { return Area(parent, "Spacer", At::Size(length, length)); }

ScrollView& kit::ScrollArea(Parent parent, At at) {
    Node& node = Area(parent, "Scroll", at);
    node.Add<ClipMask>().margin = {Overhang, 0};
    Image& catcher = node.Add<Image>();
    catcher.pictureOnly = true;
    catcher.raycastTarget = true;

    auto& view = node.Add<ScrollView>();
    view.content = Area(node, "Content", At::TopStrip(0));
    view.content->SetPivot({0.5f, 1});
    return view;
}

ScrollView& kit::ScrollList(Parent parent, float spacing, At at) {
    ScrollView& view = ScrollArea(parent, at);
    FitContent(AddStack(*view.content, StackLayout::Direction::Column, spacing, TextAnchor::UpperCenter));
    return view;
}

ScrollView& kit::ScrollRow(Parent parent, float spacing, At at) {
    ScrollView& view = ScrollArea(parent, at);
    view.node().Get<ClipMask>()->margin = {0, Overhang};
    view.horizontal = true;
    view.vertical = false;
    view.content->SetAnchors({0, 0}, {0, 1});
    view.content->SetPivot({0, 0.5f});
    FitContent(AddStack(*view.content, StackLayout::Direction::Row, spacing, TextAnchor::MiddleLeft));
    return view;
}

ScrollView& kit::ScrollGrid(Parent parent, Vec2 cellSize, int columns, float spacing, At at) {
    ScrollView& view = ScrollArea(parent, at);
    FitContent(AddGrid(*view.content, cellSize, columns, spacing));
    return view;
}

}  // namespace qs
