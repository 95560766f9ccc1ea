#include "engine/render/draw_list.h"

#include <gmock/gmock.h>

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
    // Merged or not, each shows only the side that faces the camera.
    EXPECT_EQ(list.TriangleCount(), 100 * 2);
    EXPECT_EQ(list.Merged().TriangleCount(), (100 - static_cast<int>(DrawList::MaxBatches)) * 2);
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

/// A strip of road, as a piece of it is built: flat squares, each a unit long, from z = 0 to z = `length`.
MeshPtr RoadMesh(int length) {
    auto road = std::make_shared<Mesh>();
    const Geometry square = BuildShape(Shape::Quad);
    for (int z = 0; z < length; ++z)
        road->solid.Append(square, Compose({0, 0, static_cast<float>(z) + 0.5f}, Quat{1, 0, 0, 0}, Vec3{1}), {});
    road->Finish();
    return road;
}

TEST_F(DrawListTest, OfALargeMeshEachCopyShowsOnlyWhatIsOnTheScreenAndShortOfTheFog) {
    const Environment air;
    const int length = 2 * static_cast<int>(DrawList::LargeRadius) + 20;
    const auto addRoad = [&](float z, bool fogged = true) {
        MeshRenderer& road = AddShape(Scene::Root(), Shape::None, {}, {0, -2, z});
        road.mesh = RoadMesh(length);
        road.fogged = fogged;
        return Count(road.mesh->solid.indices) / 3;
    };
    const auto squaresShown = [&] {
        Gather();
        std::vector<int> squares;
        for (const Batch* batch : list.Batches()) {
            EXPECT_EQ(batch->instances.size(), 1u);
            squares.push_back(Count(batch->indices) / 6);
        }
        return squares;
    };

    // Those under the camera are below the screen.
    addRoad(0);
    const std::vector<int> near = squaresShown();
    ASSERT_EQ(near.size(), 1u);
    EXPECT_GT(near[0], length / 2);
    EXPECT_LT(near[0], length);

    // Reaching into the fog, a copy is cut where it is lost in it: each square is about a unit deep.
    const float intoFog = air.fogEnd - length / 2.f;
    addRoad(intoFog);
    EXPECT_THAT(squaresShown(), testing::UnorderedElementsAre(
                                    near[0], testing::AllOf(testing::Ge(length / 2 - 1), testing::Le(length / 2 + 1))));
    // One that is not fogged shows all that is on the screen.
    addRoad(intoFog + length, false);
    EXPECT_THAT(squaresShown(), testing::Contains(length));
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
