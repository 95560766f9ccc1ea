#include "game/ui/kit/containers.h"

#include <algorithm>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/screen.h"
#include "game/ui/kit/surfaces.h"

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

/// Shows each fade as far as content lies beyond its end.
class EndFades final : public Component {
public:
    struct End {
        Ref<Image> fade;
        float length = 0;
    };

    EndFades(Ref<ScrollView> view, Color ground, End top, End bottom)
        : view_(view), ground_(ground), top_(top), bottom_(bottom) {}

private:
    void LateUpdate() override {
        if (!view_ || !view_->content) return;
        const Rect shown = Screen::RectOf(view_->node());
        const Rect all = Screen::RectOf(*view_->content);
        Show(top_, all.max.y - shown.max.y);
        Show(bottom_, shown.min.y - all.min.y);
    }

    void Show(const End& end, float beyond) const {
        if (end.fade) end.fade->color = ground_.WithAlpha(ground_.a * std::clamp(beyond / end.length, 0.f, 1.f));
    }

    Ref<ScrollView> view_;
    Color ground_;
    End top_, bottom_;
};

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

namespace {

/// The clip reaches `margin` beyond the area, across the way it scrolls, so that shadows and badges are not cut.
ScrollView& Scroll(kit::Parent parent, At at, Vec2 margin) {
    Node& node = kit::Area(parent, "Scroll", at);
    node.Add<ClipMask>().margin = margin;
    Image& catcher = node.Add<Image>();
    catcher.pictureOnly = true;
    catcher.raycastTarget = true;

    auto& view = node.Add<ScrollView>();
    view.content = kit::Area(node, "Content", At::TopStrip(0));
    view.content->SetPivot({0.5f, 1});
    return view;
}

}  // namespace

ScrollView& kit::ScrollArea(Parent parent, At at) { return Scroll(parent, at, {Overhang, 0}); }

void kit::FadeEnds(ScrollView& view, Color ground, float topLength, float bottomLength) {
    // Each runs from the ground at its end to nothing; the lower one is an upper one turned over.
    const auto fade = [&](float length, bool atBottom) -> Ref<Image> {
        if (length <= 0) return {};
        Image& image = Box(view, ground.WithAlpha(0), atBottom ? At::BottomStrip(length) : At::TopStrip(length));
        image.box.bottomColor = ground.WithAlpha(0);
        if (atBottom) image.node().SetEuler({0, 0, 180});
        return image;
    };
    view.node().Add<EndFades>(view, ground, EndFades::End{fade(topLength, false), topLength},
                              EndFades::End{fade(bottomLength, true), bottomLength});
}

ScrollView& kit::ScrollList(Parent parent, float spacing, At at) {
    ScrollView& view = ScrollArea(parent, at);
    FitContent(AddStack(*view.content, StackLayout::Direction::Column, spacing, TextAnchor::UpperCenter));
    return view;
}

ScrollView& kit::ScrollRow(Parent parent, float spacing, At at) {
    ScrollView& view = Scroll(parent, at, {0, Overhang});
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

// A list's items grow as a grid's rows do, each to the same height.
void kit::FitRows(ScrollView& list, float least) {
    /// How much taller than its least a grid's cell may grow: further, its picture and price would drift apart. A
    /// list's item, as wide as the list, has the room to lay out what it gains and may grow further.
    constexpr float MostCellStretch = 1.6f, MostItemStretch = 2;
    Node& content = *list.content;
    auto* grid = content.Get<GridLayout>();
    auto* column = grid ? nullptr : content.Get<StackLayout>();
    const float mostStretch = grid ? MostCellStretch : MostItemStretch;
    if (grid ? grid->columns <= 0 : !column || column->GrowthAxis() != 1) return;
    std::vector<Node*> shown;
    for (int i = 0; i < content.ChildCount(); ++i) {
        if (content.Child(i).IsActiveSelf()) shown.push_back(&content.Child(i));
    }
    if (shown.empty()) return;
    const int rows = (Count(shown) - 1) / (grid ? grid->columns : 1) + 1;
    LayoutGroup& group = grid ? static_cast<LayoutGroup&>(*grid) : *column;
    // The top's padding is the bottom's, and half of what the rows leave once they have grown their most: a tall
    // screen shows the grid in the middle of the list rather than an empty band under it.
    const float edge = group.padding.bottom;
    const float spacing = grid ? grid->spacing.y : column->spacing;
    const float room = list.node().Size().y - 2 * edge - spacing * static_cast<float>(rows - 1);
    const float height = std::clamp(room / static_cast<float>(rows), least, least * mostStretch);
    if (grid) {
        grid->cellSize.y = height;
    } else {
        for (Node* item : shown) item->SetSize({item->Size().x, height});
    }
    group.padding.top = edge + std::max(0.0f, room - height * static_cast<float>(rows)) / 2;
    RebuildLayout(content);
}

}  // namespace qs
