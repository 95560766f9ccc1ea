/*
 * Builds small screens and worlds out of nodes and checks what the interface code collects from
 * them: visible texts, world sheets in drawing order, clipped geometry and settled layouts. One
 * camera view serves for all tests that look into the world. Screen coordinates start at the
 * bottom left, with y pointing up. Nothing is compared with stored pictures; the tests read the
 * collected lists, vertices and rectangles instead.
 */
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/canvas_group.h"
#include "engine/ui/icons.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_mesh.h"
#include "support/ui_test.h"

namespace qs {
namespace {

class CanvasTest : public UiTest {
protected:
    // Every text gets the same rectangle within its parent, so texts on the screen lie on top of
    // each other unless a test moves one.
    static Text& AddText(Node& parent, std::string words) {
        Text& text = AddRect(parent, {{100, 100}, {300, 150}}).Add<Text>();
        text.SetText(std::move(words));
        return text;
    }
    std::vector<std::string> Seen() const {
        std::vector<std::string> words;
        for (const VisibleText& each : VisibleTexts(view)) words.push_back(each.text);
        return words;
    }

    // The aspect of 0.5625 is that of a 720 by 1280 screen.
    UiView view{.projection = glm::perspective(1.f, 0.5625f, 1.f, 900.f)};
};

TEST_F(CanvasTest, FollowsTheWindowWithinItsLimits) {
    Screen::FitTo({540, 1200});
    // The width is fixed at 720 and the height follows the window: 1200 * 720 / 540 = 1600.
    EXPECT_EQ(Screen::RectOf(screen).max, Vec2(720, 1600));
    Screen::FitTo({1920, 960});
    EXPECT_EQ(Screen::RectOf(screen).max, Vec2(720, 1280));
    // In a window this wide the screen stays at 720 by 1280. At a height of 960 it is 540 wide,
    // which leaves (1920 - 540) / 2 = 690 on each side.
    EXPECT_EQ(Screen::Viewport({1920, 960}).min, Vec2(690, 0));
}

TEST_F(CanvasTest, ListsOnlyTheTextsThatCanBeSeen) {
    AddWorldText(Scene::Root(), "ahead", {0, 0, 10}, 1);
    AddWorldText(Scene::Root(), "behind", {0, 0, -10}, 1);
    // Closer than the far plane at 900, so it is the fog and not the projection that hides it.
    AddWorldText(Scene::Root(), "in the fog", {0, 0, 500}, 10);
    AddText(screen, "<sprite=1> <b>shown");
    AddText(screen, "faded").node().Add<CanvasGroup>().alpha = 0;
    AddText(screen, "shrunk").node().SetScale(0);
    AddText(screen, "away").node().Translate({-900, 0, 0});
    // The mask covers 0 to 50, and the text in it starts at 100.
    AddText(AddRect(screen, {{0, 0}, {50, 50}}).Add<ClipMask>().node(), "clipped");
    // Added after the other texts and as large as the screen, so while opaque it hides them and
    // the world behind. At an alpha of 0.7 they count as seen again.
    Image& page = *AddPlate(screen, Screen::Bounds()).Get<Image>();
    AddText(screen, "on the page");

    EXPECT_THAT(Seen(), testing::ElementsAre("on the page"));
    page.color.a = 0.7f;
    EXPECT_THAT(Seen(), testing::ElementsAre("ahead", "shown", "on the page"));
}

TEST_F(CanvasTest, WorldLabelsShareOneBatchAndMasksCutTheGeometry) {
    Atlas atlas;
    UiMesh mesh;
    for (int i = 0; i < 300; ++i) AddWorldText(Scene::Root(), fmt::format("{}<sprite=1>", i), {0, 0, 5 + i * 0.1f}, 1);
    mesh.Begin(atlas, view.pixelSize);
    for (const WorldSheet& sheet : CollectWorldSheets(view)) mesh.AddWorldSheet(sheet);
    // Numbers and sprites of all 300 labels must fit one batch, without a new one at each change
    // between text and picture.
    EXPECT_EQ(mesh.batches.size(), 1u);

    Node& mask = AddRect(screen, {{0, 0}, {360, 640}}).Add<ClipMask>().node();
    // Turned and lying across the mask's corner at the middle of the screen, so the cut cannot
    // follow the plate's own edges. The middle is 0 in vertex positions, and nothing may reach
    // beyond it to the right or above.
    AddPlate(mask, {{300, 500}, {500, 700}}).SetLocalEuler({0, 0, 30});
    mesh.Begin(atlas, view.pixelSize);
    for (const UiItem& item : CollectScreenItems(WalkFor::Drawing)) mesh.AddScreenItem(item);
    // Without any vertices the loop below would pass without having checked anything.
    ASSERT_FALSE(mesh.vertices.empty());
    for (const UiVertex& vertex : mesh.vertices) EXPECT_LE(std::max(vertex.position[0], vertex.position[1]), 1e-4f);
}

TEST_F(CanvasTest, AWorldSheetOnTopCoversWhatIsJustInFrontButNotAPanelWellNearer) {
    const auto sheet = [](Vec3 place, bool onTop) {
        Canvas& canvas = *AddWorldText(Scene::Root(), "8", place, 1).node().Get<Canvas>();
        canvas.alwaysOnTop = onTop;
        return &canvas;
    };
    const Canvas* plane = sheet({0, 0, 40}, false);
    const Canvas* number = sheet({0, 0, 41}, true);
    const Canvas* readout = sheet({0, 0, 39}, true);
    const Canvas* board = sheet({0, 0, 20}, false);
    const Canvas* label = sheet({0, 0, 21}, true);

    std::vector<const Canvas*> order;
    for (const WorldSheet& each : CollectWorldSheets(view)) order.push_back(each.canvas);
    // Sheets are drawn from far to near, except that one on top comes after a plain sheet slightly
    // nearer: the number at 41 follows the plane at 40, and the label at 21 the board at 20. The
    // board, about 20 units nearer, still covers number and readout.
    EXPECT_THAT(order, testing::ElementsAre(plane, number, readout, board, label));
}

TEST_F(CanvasTest, AWorldSheetNeverShowsItsBack) {
    // Each reads left to right and bottom to top on screen, however its node is turned or scaled.
    const std::pair<const char*, std::function<void(Canvas&)>> cases[] = {
        {"facing the camera", [](Canvas&) {}},
        {"seen from behind", [](Canvas& canvas) { canvas.node().SetLocalEuler({0, 180, 0}); }},
        {"seen from behind at a slant", [](Canvas& canvas) { canvas.node().SetLocalEuler({20, 150, 10}); }},
        {"mirrored by its scale", [](Canvas& canvas) { canvas.node().SetScale({-1, 1, 1}); }},
        {"turning to the camera under a mirrored parent",
         [](Canvas& canvas) { canvas.faceCamera = true, canvas.node().Parent()->SetScale({-1, 1, 1}); }},
    };
    for (const auto& [name, shape] : cases) {
        SCOPED_TRACE(name);
        Node& parent = Scene::Root().AddChild("Holder", {2, 1, 20});
        Canvas& canvas = *AddWorldText(parent, "42", {}, 1).node().Get<Canvas>();
        // Turned off for every case, so that the canvas keeps the rotation a case gives it; only
        // the last case turns it on again.
        canvas.faceCamera = false;
        shape(canvas);

        const std::vector<WorldSheet> sheets = CollectWorldSheets(view);
        ASSERT_EQ(sheets.size(), 1u);
        const Mat4 toClip = sheets[0].toClip * canvas.node().WorldMatrix();
        const auto onScreen = [&](Vec2 local) {
            const Vec4 clip = toClip * Vec4(local, 0, 1);
            // The division by w is needed as the view is in perspective; without it, points at
            // different depths could not be compared.
            return Vec2(clip) / clip.w;
        };
        const Vec2 origin = onScreen({0, 0});
        EXPECT_GT(onScreen({1, 0}).x, origin.x) << "its words run to the right";
        EXPECT_GT(onScreen({0, 1}).y, origin.y) << "its lines stand upright";
        parent.Destroy();
        // Lets the destroyed holder go before the next case, which expects to find exactly one
        // sheet.
        RunFrames(1);
    }
}

TEST_F(CanvasTest, NestedStacksSettleInOneFrameAndShareLeftoverRoom) {
    auto& outer = AddRect(screen, {{0, 0}, {400, 500}}).Add<StackLayout>(StackLayout::Direction::Column);
    auto& inner = outer.node().AddChild("Inner").Add<StackLayout>(StackLayout::Direction::Column);
    inner.fitContent = true;
    inner.spacing = 10;
    Node& rest = outer.node().AddChild("Rest");
    AddRect(inner.node(), {{}, {0, 100}});
    RunFrames(1);
    Node& second = AddRect(inner.node(), {{}, {0, 100}});
    RunFrames(1);
    // Measured from the top of 500: the first child takes 100 and the spacing 10, so the second
    // one's upper edge is at 390. The inner stack is 210 high in all and leaves 290 for the rest.
    EXPECT_EQ(Screen::RectOf(second).max, Vec2(400, 390));
    EXPECT_EQ(rest.Size(), Vec2(400, 290));

    second.SetActive(false);
    RunFrames(1);
    // A hidden child gives up its height and its spacing, so the inner stack shrinks to 100.
    EXPECT_EQ(rest.Size(), Vec2(400, 400));
}

TEST_F(CanvasTest, EveryIconDrawsSomethingAndAnUnknownOneIsReportedOnce) {
    for (const auto& [name, icon] : Slot<Icons>().All()) {
        EXPECT_GT(std::ranges::max(Slot<Icons>().Render(name, 24).bytes), 0) << name;
    }
    Atlas atlas;
    EXPECT_TRUE(IsEmpty(atlas.Picture("no_such_icon", 40, false).bounds));
    EXPECT_TRUE(ClaimError("no_such_icon"));
    // Asked for again after its error has been claimed, the unknown icon must not cause another
    // report.
    atlas.Picture("no_such_icon", 40, false);
}

}  // namespace
}  // namespace qs
