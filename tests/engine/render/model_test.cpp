/*
 * Model files written inline are baked into joints and meshes, and the tests count triangles and
 * check winding, colours and errors. Hidden faces are dropped during baking, so the triangle
 * counts show exactly which were judged invisible. The last test instead spawns a model from the
 * game's assets and dresses it anew.
 */
#include "engine/render/model.h"

#include "engine/base/assets.h"
#include "engine/render/baked_model.h"
#include "support/engine_test.h"

namespace qs {
namespace {

class ModelTest : public EngineTest {
protected:
    // Parses the texts into the fixture's map and hands the baker a lookup into it. The lookup
    // returns references, which stay valid because a std::map does not move its elements. A name
    // that was not supplied throws std::out_of_range, which is no AssetError.
    BakedModel Bake(const ModelSpec& spec, std::map<std::string, std::string> texts) {
        for (const auto& [name, text] : texts) files_[name] = FromJson<ModelData>(Json::Parse(text), JsonStyle::Asset);
        return BakeModel(spec, [this](const std::string& name) -> const ModelData& { return files_.at(name); });
    }

    /// Each triangle is wound to face the way its normal points; one that is not would be culled.
    static void ExpectWoundLikeNormals(const Geometry& geometry) {
        ASSERT_FALSE(geometry.IsEmpty());
        for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
            const auto corner = [&](int k) { return geometry.vertices[geometry.indices[i + k]]; };
            const Vec3 face =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            const auto normal = corner(0).normal;
            // Only the sign matters, so neither the size of the triangle nor the scale in which
            // the normal is stored plays a part.
            ASSERT_GT(glm::dot(face, Vec3(normal[0], normal[1], normal[2])), 0);
        }
    }

private:
    std::map<std::string, ModelData> files_;
};

TEST_F(ModelTest, SolidShapesFaceOutwards) {
    for (Shape shape : EnumValues<Shape>()) {
        if (shape == Shape::None) continue;
        SCOPED_TRACE(EnumName(shape));
        const Geometry geometry = BuildShape(shape);
        ExpectWoundLikeNormals(geometry);
        // A flat shape encloses nothing; it must face up.
        float volume = 0, flatArea = 0;
        for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
            const auto at = [&](int k) { return geometry.vertices[geometry.indices[i + k]].position; };
            // Summed over a closed shape, this is six times its signed volume, positive when the
            // faces point outwards. A flat shape through the origin sums to zero, and the upward
            // part of its area is judged instead.
            volume += glm::dot(at(0), glm::cross(at(1), at(2)));
            flatArea += glm::cross(at(1) - at(0), at(2) - at(0)).y;
        }
        EXPECT_GT(volume == 0 ? flatArea : volume, 0);
    }
}

TEST_F(ModelTest, MirroredAndRepeatedPartsShareOneMesh) {
    const BakedModel model = Bake({"fence"}, {{"fence", R"({"parts": [
        {"shape": "box", "at": [2, 0, 0], "mirror": true, "repeat": {"count": 3, "step": [0, 0, 4]}}]})"}});
    ASSERT_EQ(model.joints.size(), 1u);
    // The mirror adds a box at x = -2 and the repeat sets each pair at z = 0, 4 and 8: six boxes
    // of 12 triangles, centred on x = 0 and z = 4.
    EXPECT_EQ(model.TriangleCount(), 6 * 12);
    EXPECT_LT(glm::distance(model.joints[0].mesh->center, Vec3(0, 0, 4)), 1e-4f);
    ExpectWoundLikeNormals(model.joints[0].mesh->solid);
}

TEST_F(ModelTest, OnlyFacesThatNobodyCanSeeAreLeftOut) {
    // Each part joins a unit box of 12 triangles. A larger box swallows it whole (12), two
    // touching boxes lose both faces between them (24 - 4 = 20), and a box covering only its top
    // hides that one face (22). A small quad on top hides nothing (14). A translucent box can be
    // seen through, and a part on another joint can move away, so both keep all 24.
    const std::pair<std::string, int> cases[] = {
        {R"("shape": "box", "size": [3, 3, 3])", 12},
        {R"("shape": "box", "at": [0, 1, 0])", 20},
        {R"("shape": "box", "at": [0, 0.3, 0], "size": [2, 1, 2])", 22},
        {R"("shape": "quad", "at": [0, 0.5, 0], "size": [0.5, 1, 0.5])", 14},
        {R"("shape": "box", "size": [3, 3, 3], "color": "#ffffff80")", 24},
        {R"("shape": "box", "size": [3, 3, 3], "joint": "Lid")", 24},
    };
    for (const auto& [other, triangles] : cases) {
        const std::string file = R"({"parts": [{"shape": "box"}, {)" + other + "}]}";
        EXPECT_EQ(Bake({other}, {{other, file}}).TriangleCount(), triangles) << other;
    }
}

TEST_F(ModelTest, OutfitsJoinTheBodysJointsInTheCallersColours) {
    // The hat gives its joint no position and still lands on the body's Head at y = 2. Its own
    // palette says red, but the caller's green wins, and the nested quad inherits it from the part
    // around it.
    const BakedModel model = Bake(
        {"body", {{"cloth", Color::Green}}, {"hat"}},
        {{"body", R"({"parts": [{"joint": "Head", "at": [0, 2, 0], "shape": "box", "color": "#ffffff80"}]})"},
         {"hat",
          R"({"palette": {"cloth": "#ff0000"}, "parts": [{"joint": "Head", "color": "cloth", "parts": [{"shape": "quad", "at": [0, 1, 0]}]}]})"}});
    ASSERT_EQ(model.joints.size(), 2u);
    const BakedJoint& head = model.joints[1];
    EXPECT_EQ(head.position, Vec3(0, 2, 0));
    EXPECT_EQ(head.mesh->translucent.TriangleCount(), 12);
    ASSERT_EQ(head.mesh->solid.TriangleCount(), 2);
    EXPECT_EQ(head.mesh->solid.vertices[0].position.y, 1);
    EXPECT_EQ(ColorOf(head.mesh->solid.vertices[0]), Color::Green);
}

TEST_F(ModelTest, FaultsNameTheFile) {
    // An unknown colour name, a model that contains itself, and a mirrored part that is a joint.
    for (const char* part :
         {R"({"shape": "box", "color": "mauve"})", R"({"model": "bad"})", R"({"joint": "Arm", "mirror": true})"}) {
        try {
            Bake({"bad"}, {{"bad", fmt::format(R"({{"parts": [{}]}})", part)}});
            ADD_FAILURE() << part;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("models/bad.json")) << error.what();
        }
    }
}

TEST_F(ModelTest, NewClothesKeepWhatHangsOnTheJoints) {
    Model& troop = SpawnModel(NewNode(), "troops/body");
    const Ref<Node> held = troop.Joint("Hand").AddChild("Held");
    // Counted before Show, which gives the head another mesh; the joint nodes must stay, or
    // whatever hangs on them would be lost.
    const int bareHead = troop.Renderer("Head").mesh->TriangleCount();
    troop.Show({"troops/body", {}, {"outfits/stetson"}});
    EXPECT_EQ(held->Parent(), &troop.Joint("Hand"));
    EXPECT_GT(troop.Renderer("Head").mesh->TriangleCount(), bareHead);
    EXPECT_THROW(troop.Joint("Tail"), MissingObject);
}

}  // namespace
}  // namespace qs
