/*
 * Checks each layout component by building a container of plain child nodes, running the layout
 * and comparing the resulting places with numbers worked out by hand. Most tests go through Make,
 * which leaves its node in the shared container member, and read the outcome with Corners. Some
 * layouts act when called, while the column and the stacker are given frames with RunFrames and
 * pick up changes by themselves. The expected numbers rest on the components' own default spacing,
 * padding and cell size wherever a test sets none.
 */
#include <gmock/gmock.h>

#include "engine/ui/screen.h"
#include "game/ui/kit/containers.h"
#include "game/ui/layout/content_arranger.h"
#include "game/ui/layout/manual_grid_layout.h"
#include "game/ui/layout/manual_horizontal_layout_group.h"
#include "game/ui/layout/manual_vertical_layout.h"
#include "game/ui/layout/manual_vertical_layout_group.h"
#include "game/ui/layout/one_time_grid_layout.h"
#include "game/ui/layout/reference_holder.h"
#include "game/ui/layout/vertical_self_size_stacker.h"
#include "support/ui_test.h"

namespace qs {
namespace {

using testing::ElementsAre;

class LayoutsTest : public UiTest {
protected:
    // Builds a fresh container under the screen, gives it its children first and adds the layout
    // last, so the component finds them already there. Each call repoints container, which Corners
    // and AskForHeight then use.
    template <class Layout>
    Layout& Make(Vec2 size, int childCount, Vec2 childSize = {50, 40}) {
        container = AddRect(screen, {{0, 0}, size});
        for (int i = 0; i < childCount; ++i) container->AddChild("Child").SetSizeDelta(childSize);
        return container->Add<Layout>();
    }
    /// Each child's top left corner, rightwards and downwards from the container's.
    std::vector<Vec2> Corners() const {
        std::vector<Vec2> corners;
        const Rect frame = Screen::RectOf(*container);
        for (const auto& child : container->Children()) {
            const Rect rect = Screen::RectOf(*child);
            // Rects have y growing upwards, so the downward offset is taken between the two top
            // edges, as max.y less max.y.
            corners.push_back({rect.min.x - frame.min.x, frame.max.y - rect.max.y});
        }
        return corners;
    }
    void AskForHeight(int child, float min, float preferred) {
        auto& element = container->Child(child).Add<LayoutElement>();
        element.minSize.y = min;
        element.preferredSize.y = preferred;
    }

    Ref<Node> container;
};

TEST_F(LayoutsTest, TheVerticalGroupShrinksAndExpandsItsChildren) {
    auto& group = Make<ManualVerticalLayoutGroup>({200, 100}, 2);
    AskForHeight(0, 40, 100);
    AskForHeight(1, 20, 50);
    group.spacing = 10;
    group.forceExpandHeight = true;
    // Each entry is the container's height, then the two children's. With the gap of 10, 100
    // leaves 90: the minimums take 60 and the other 30 is a third of the way to the preferred 150,
    // hence 40 + 20 and 20 + 10. At 200 the surplus of 40 is split evenly, and at 30 the children
    // overflow at their minimums.
    for (const Vec3& heights : {Vec3(100, 60, 30), Vec3(200, 120, 70), Vec3(30, 40, 20)}) {
        container->SetSize({200, heights[0]});
        group.ApplyLayout();
        EXPECT_EQ(container->Child(0).Size(), Vec2(200, heights[1]));
        EXPECT_EQ(container->Child(1).Size(), Vec2(200, heights[2]));
    }
    EXPECT_EQ(QueryLayout(*container, 1).preferred, 160);

    // ApplyLayout works from a cached list of children: it must cope with a destroyed one and does
    // not see a new one until RebuildCacheAndApply.
    Node& late = container->AddChild("Late");
    container->Child(0).Destroy();
    group.ApplyLayout();
    EXPECT_EQ(late.Size().x, 0);
    group.RebuildCacheAndApply();
    EXPECT_EQ(late.Size().x, 200);
}

TEST_F(LayoutsTest, TheHorizontalGroupIgnoresLeftPaddingForItsFirstChild) {
    auto& group = Make<ManualHorizontalLayoutGroup>({400, 110}, 3);
    group.spacing = 5;
    group.childAlignment = TextAnchor::LowerLeft;
    group.SetPadding(20, 0, 10, 0);
    EXPECT_THAT(Corners(), ElementsAre(Vec2(0, 70), Vec2(55, 70), Vec2(110, 70)));
    // The left padding of 20 still counts in the width, 3 * 50 + 2 * 5 + 20 = 180, although the
    // first child stands at 0.
    EXPECT_EQ(container->Size().x, 180);

    container->SetSize({370, 110});
    group.reverseArrangement = true;
    // The free width is 370 - 20 - 150 = 200, so each of the two gaps becomes 100 and the children
    // step by 150.
    group.SpaceEvenly();
    EXPECT_THAT(Corners(), ElementsAre(Vec2(0, 70), Vec2(150, 70), Vec2(300, 70)));
}

TEST_F(LayoutsTest, TheManualGridCentresFewMirrorsCornersAndKeepsToItsPlan) {
    auto& grid = Make<ManualGridLayout>({250, 300}, 5);
    // Two cells of 100 make a block 200 wide and 100 high, centred in 250 by 300 at 25 from the
    // left and 100 from the top.
    EXPECT_THAT(grid.GetPlannedChildAnchoredPositionsForCount(2), ElementsAre(Vec2(25, -100), Vec2(125, -100)));
    EXPECT_TRUE(grid.GetPlannedChildAnchoredPositionsForCount(0).empty());

    grid.startCorner = GridCorner::LowerRight;
    // Taken before LayoutNow on purpose: the plan has to foretell where the child will really be
    // put.
    const Vec2 planned = grid.GetPlannedChildAnchoredPositions()[1];
    grid.LayoutNow();
    EXPECT_THAT(Corners(), ElementsAre(Vec2(100, 200), Vec2(0, 200), Vec2(100, 100), Vec2(0, 100), Vec2(100, 0)));
    EXPECT_EQ(container->Child(1).AnchoredPosition(), planned);
    EXPECT_EQ(grid.GetCellRect(*container, 1).min, Vec2(0, 200));
    EXPECT_TRUE(IsEmpty(grid.GetCellRect(*container, 5)));
}

TEST_F(LayoutsTest, TheOneTimeGridMovesItsBlockAndHasAtLeastOneRowAndColumn) {
    auto& grid = Make<OneTimeGridLayout>({250, 300}, 2);
    grid.startCorner = GridCorner::UpperRight;
    grid.ArrangeChildren();
    // The whole block goes to the right edge, 250 - 210 = 40, but the children keep their left to
    // right order, unlike in the manual grid, which mirrors it.
    EXPECT_THAT(Corners(), ElementsAre(Vec2(40, 0), Vec2(150, 0)));

    grid.constraint = GridConstraint::FixedColumnCount;
    // A count of 0 is treated as one column, so the second child goes below the first by a cell of
    // 100 and a gap of 10.
    grid.constraintCount = 0;
    grid.ArrangeChildren();
    EXPECT_THAT(Corners(), ElementsAre(Vec2(150, 0), Vec2(150, 110)));

    grid.constraint = GridConstraint::Flexible;
    // Cells and gaps of no size would make the number of columns that fit a division by zero; both
    // children end up at the right edge instead.
    grid.cellSize = grid.spacing = {};
    grid.ArrangeChildren();
    EXPECT_THAT(Corners(), ElementsAre(Vec2(250, 0), Vec2(250, 0)));
}

TEST_F(LayoutsTest, TheArrangerCountsGapsForInactiveChildrenToo) {
    auto& arranger = Make<ContentArranger>({100, 300}, 3);
    arranger.alignment = ContentArranger::Alignment::Middle;
    container->Child(1).SetActive(false);
    arranger.ArrangeContent();
    // The inactive child takes no height but keeps its gap: 2 * 40 + 2 * 10 = 100, half of which
    // is the 50. The next child follows by one height and one gap.
    EXPECT_EQ(container->Child(0).AnchoredPosition().y, -50);
    EXPECT_EQ(container->Child(2).AnchoredPosition().y, -100);
}

TEST_F(LayoutsTest, TheSelfUpdatingColumnFitsAndFillsItsSlotsAfterAChange) {
    auto& column = Make<ManualVerticalLayout>({216, 10}, 2);
    column.overrideChildAnchors = false;
    column.childAlignment = TextAnchor::UpperRight;
    column.verticalFit = ManualVerticalLayout::FitMode::PreferredSize;
    for (const auto& child : container->Children()) child->SetPivot({0, 0});
    RunFrames(1);
    // The padding is 8 and the gap 6: 216 - 8 - 50 = 158 across, and 8 + 40 + 6 = 54 down to the
    // second child.
    EXPECT_THAT(Corners(), ElementsAre(Vec2(158, 8), Vec2(158, 54)));

    column.AddSpacer(16);
    RunFrames(1);
    // The spacer adds its own 16 and one more gap: 8 + 40 + 6 + 40 + 6 + 16 + 8 = 124. Destroying
    // a child then takes away 40 + 6.
    EXPECT_EQ(container->Size().y, 124);
    container->Child(0).Destroy();
    RunFrames(1);
    EXPECT_EQ(container->Size().y, 78);
}

TEST_F(LayoutsTest, TheStackerRoundsHalvesToEvenAndLeavesAnEmptyContainerAlone) {
    auto& stacker = Make<VerticalSelfSizeStacker>({100, 105}, 1);
    // Both odd heights leave the child on a half. Rounding to even sends one down and the other
    // up, so 2 more units of height move it by 2, not by 1.
    for (const Vec2& heightAndY : {Vec2(105, 12), Vec2(107, 14)}) {
        container->SetSize({100, heightAndY.x});
        RunFrames(1);
        EXPECT_EQ(container->Child(0).AnchoredPosition().y, heightAndY.y);
    }
    stacker.fitHeight = VerticalSelfSizeStacker::FitMode::Preferred;
    container->DestroyChildren();
    stacker.RebuildNow();
    EXPECT_EQ(container->Size().y, 107);
}

TEST_F(LayoutsTest, TheFirstReferenceOfANameWins) {
    auto& holder = Make<ReferenceHolder>({}, 2);
    Image& first = container->Child(0).Add<Image>();
    // The null entry does not claim the name, the later image does not replace the first, and the
    // entry without a name is left out of the keys.
    holder.references = {{"Icon", nullptr}, {"Icon", first}, {"Icon", container->Child(1).Add<Image>()}, {"", first}};
    holder.InitializeCache();
    EXPECT_EQ(holder.GetReference<Image>("Icon").Get(), &first);
    EXPECT_FALSE(holder.GetReference<Canvas>("Icon"));
    EXPECT_THAT(holder.GetAllReferenceKeys(), ElementsAre("Icon"));
}

TEST_F(LayoutsTest, AShortScrollGridFillsItsListAndALongOneKeepsItsCells) {
    // A list 500 tall, less the grid's ends of 10 each and gaps of 10: rows share 480 less their gaps.
    ScrollView& list = kit::ScrollGrid(AddRect(screen, {{0, 0}, {320, 500}}), {100, 100}, 3, 10);
    // Only ever adds cells, so a shorter list is made by switching cells off, and asking for 0
    // merely fits the rows again.
    const auto cellHeightWith = [&](int cells) {
        while (list.content->ChildCount() < cells) AddRect(*list.content, {});
        kit::FitRows(list, 100);
        return list.content->Child(0).Size().y;
    };
    EXPECT_FLOAT_EQ(cellHeightWith(7), 460.f / 3);
    EXPECT_NEAR(Screen::RectOf(list.content->Child(6)).min.y, 10, 0.01);
    // One row would grow past its most: it stands in the middle instead.
    for (int i = 3; i < 7; ++i) list.content->Child(i).SetActive(false);
    EXPECT_FLOAT_EQ(cellHeightWith(0), 160);
    EXPECT_NEAR(Screen::RectOf(list.content->Child(0)).max.y, 500 - 10 - (480 - 160) / 2, 0.01);
    // Six rows overflow the list, which scrolls.
    for (int i = 3; i < 7; ++i) list.content->Child(i).SetActive(true);
    // Sharing would give (480 - 50) / 6, about 72, which is below the 100 passed to FitRows, so
    // the cells stay at 100.
    EXPECT_FLOAT_EQ(cellHeightWith(18), 100);
}

}  // namespace
}  // namespace qs
