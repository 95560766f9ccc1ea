/*
 * Loads the art and checks that it is complete, distinct and cheap enough to draw. File names are
 * taken from the asset folders and eras from the data tables, so new ones are covered without a
 * change here. Models are held to triangle limits one by one, and whole environments by what a
 * camera draws of them.
 */
#include <set>

#include "engine/base/assets.h"
#include "engine/render/animation_graph.h"
#include "engine/render/baked_model.h"
#include "engine/render/camera.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/environment/era_look.h"
#include "game/run/environment/scenery.h"
#include "game/run/levels/chapter_data.h"
#include "support/engine_test.h"

namespace qs {
namespace {

class LooksTest : public EngineTest {
protected:
    /// The files of a folder as the game names them: without the folder and the extension.
    static std::vector<std::string> NamesIn(const std::string& folder) {
        std::vector<std::string> names;
        // In the folder "models", the path "models/troops/body.json" becomes "troops/body".
        for (const std::string& path : ListAssets(folder))
            names.push_back(path.substr(0, path.rfind('.')).substr(folder.size() + 1));
        // An empty folder would let the callers' loops pass without checking anything.
        EXPECT_FALSE(names.empty()) << folder;
        return names;
    }

    static void ExpectAtMost(int triangles, const std::vector<ModelSpec>& models) {
        for (const ModelSpec& model : models) EXPECT_LE(LoadModel(model).TriangleCount(), triangles) << model.model;
    }

    // Draws the scenery once from one camera position and counts the triangles. The lower bound
    // catches scenery that draws next to nothing. The root is destroyed at the end because DrawAll
    // would otherwise count this environment again in the next call.
    static void ExpectAffordable(const EnvironmentData& environment) {
        Node& root = NewNode();
        root.Add<Scenery>(environment.environmentObject, environment.backgroundColor);
        Camera& camera = root.AddChild("Eye", {0, 12, 50}).Add<Camera>();
        DrawList list;
        list.Begin(camera.GetView());
        Drawable::DrawAll(list);
        list.End();
        EXPECT_GT(list.TriangleCount(), 1000);
        EXPECT_LE(list.TriangleCount(), 9000);
        ExpectAtMost(900, {environment.roadMaterial});
        root.Destroy();
    }
};

TEST_F(LooksTest, EveryModelAnimationAndEffectLoads) {
    // What is worn may use the colours of the figure that wears it.
    Palette bodyColors = LoadAsset<ModelData>("models/troops/body.json").palette;
    bodyColors.insert({{"hat", {}}, {"rank", {}}});
    for (const std::string& name : NamesIn("models"))
        EXPECT_GT(LoadModel({name, bodyColors}).TriangleCount(), 0) << name;
    for (const std::string& name : NamesIn("animations")) EXPECT_FALSE(LoadAnimation(name).layers.empty()) << name;
    for (const std::string& name : NamesIn("effects")) {
        auto& effect = NewNode().Add<ParticleSystem>(name);
        // An effect may start late: it gets up to 120 frames, and the loop ends at its first
        // particle.
        for (int frame = 0; frame < 120 && effect.ParticleCount() == 0; ++frame) RunFrames(1);
        EXPECT_GT(effect.ParticleCount(), 0) << name;
    }
}

TEST_F(LooksTest, EveryEraHasAWholeLookOfItsOwnWithinItsShareOfTheFrame) {
    std::set<std::vector<std::string>> outfits;
    for (const char* table : {"data/eras.json", "data/race_eras.json"}) {
        for (const ChapterData& era : LoadAsset<std::vector<ChapterData>>(table)) {
            SCOPED_TRACE(era.id);
            const EraLook& look = GetEraLook(era.id);
            EXPECT_EQ(look.weapons.size(), era.weaponDatas.size());
            EXPECT_GE(look.troops.size(), era.weaponDatas.size());
            EXPECT_EQ(look.walls.size(), 5u);
            // The set outlives both tables, so the insertion fails if two eras, even from
            // different tables, give their first troop the same extras.
            EXPECT_TRUE(outfits.insert(look.Troop(0).extras).second);
            ExpectAtMost(430, look.troops);
            ExpectAtMost(60, look.weapons);
            ExpectAtMost(60, look.projectiles);
            ExpectAtMost(90, look.walls);
            ExpectAffordable(look.environment);
        }
    }
    for (const std::string& path : ListAssets("environments")) ExpectAffordable(LoadAsset<EnvironmentData>(path));
}

TEST_F(LooksTest, LaunchedEffectsRemoveThemselvesAndExplosionsAreReused) {
    auto& manager = NewNode().Add<ParticleManager>();
    manager.Init();
    for (int index = 0; index < Count(manager.particleEffects); ++index) EXPECT_TRUE(manager.Launch(index, {}, 2));
    // Indexes just outside both ends are refused, not wrapped or clamped.
    for (int index : {-1, Count(manager.particleEffects)}) EXPECT_FALSE(manager.Launch(index, {}, 1));
    for (int round = 0; round < 3; ++round) {
        manager.LaunchFireExplosion({}, 8);
        manager.LaunchFireExplosion({}, 8);
        RunSeconds(1);
    }
    // Six explosions in pairs leave two nodes: the first pair served the later rounds too, and the
    // effects launched above are gone.
    EXPECT_EQ(manager.node().ChildCount(), 2);
}

}  // namespace
}  // namespace qs
