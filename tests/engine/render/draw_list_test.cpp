#include "engine/render/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace qs {
namespace {

class DrawListTest : public EngineTest {
protected:
    MeshRenderer& AddBox(Vec3 position, Color color = {}) {
        return AddShape(Scene::Root(), Shape::Box, color, position);
    }
    void Gather() {
        list.Begin(NewNode().Add<Camera>().GetView());
        Drawable::DrawAll(list);
        list.End();
    }

    DrawList list;
};

TEST_F(DrawListTest, CopiesShareABatchAndTheUnseenAreLeftOut) {
    for (Vec3 position : {Vec3{0, 0, 10}, {1, 0, 20}, {0, 0, -10}, {50, 0, 10}, {0, 0, 500}}) AddBox(position);
    AddBox({0, 0, 10}).node().SetActive(false);
    AddBox({0, 0, 10}).node().SetScale(0);
    AddBox({0, 0, 10}).node().Destroy();
    Gather();
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0]->instances.size(), 2u);
}

TEST_F(DrawListTest, VarietyCostsNoDrawCallsAndLosesNothing) {
    for (int i = 0; i < 100; ++i) AddBox({0, 0, 10}).mesh = std::make_shared<Mesh>(*ShapeMesh(Shape::Box));
    Gather();
    EXPECT_EQ(list.Batches().size(), DrawList::MaxBatches);
    // Those that are not merged show only the side that faces the camera.
    constexpr int Unmerged = DrawList::MaxBatches;
    EXPECT_EQ(list.TriangleCount(), (100 - Unmerged) * 12 + Unmerged * 2);
}

TEST_F(DrawListTest, ASideIsDrawnIfAnyCopyTurnsItToTheCamera) {
    const auto sides = [this] {
        Gather();
        return Count(list.Batches()[0]->indices) / 6;
    };
    Node& box = AddBox({0, 0, 10}).node();
    EXPECT_EQ(sides(), 1);
    box.SetScale({3, 0.5f, 2});
    EXPECT_EQ(sides(), 1);
    AddBox({2, -2, 10});
    EXPECT_EQ(sides(), 3);
    AddBox({0, 0, 20}).node().SetLocalEuler({0, 180, 0});
    EXPECT_EQ(sides(), 4);
}

TEST_F(DrawListTest, TranslucentThingsGoFromFarToNear) {
    for (float z : {20.f, 10.f, 30.f}) AddBox({0, 0, z}, Color::White.WithAlpha(0.5f));
    Gather();
    const Geometry& glass = list.Translucent();
    ASSERT_EQ(glass.TriangleCount(), 3 * 12);
    for (int box = 0; box < 3; ++box) EXPECT_NEAR(glass.vertices[glass.indices[box * 36]].position.z, 30 - 10 * box, 1);
}

}  // namespace
}  // namespace qs
