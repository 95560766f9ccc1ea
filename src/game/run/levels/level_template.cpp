/*
 * Turns a level file into a tree of nodes under one root. Each object's kind name is looked up for
 * the function that builds it, and the object's own numbers then decide how it moves. The root is
 * returned to the caller.
 */
#include "game/run/levels/level_template.h"

#include "engine/base/assets.h"
#include "engine/scene/scene.h"
#include "game/core/asset_kinds.h"
#include "game/core/game_config.h"
#include "game/run/levels/chapter_data.h"
#include "game/run/levels/passed_object.h"
#include "game/run/levels/road_object_kinds.h"
#include "game/run/obstacles/obstacle_layout.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<LevelTemplate>("levels/"),
                                AssetKind::List<ChapterData>(TablePath(&GameConfig::Chapters)),
                                AssetKind::List<ChapterData>(TablePath(&GameConfig::RaceChapters))};

const LevelTemplate& LoadLevelTemplate(const std::string& name) {
    return LoadAsset<LevelTemplate>("levels/" + name + ".json");
}

Node& PlaceLevel(const LevelTemplate& level) {
    const BuildScope scope;
    Node& root = Scene::Root().AddChild("Level");
    for (const RoadObject& object : level.objects) {
        const RoadObjectKind& kind = FindRoadObjectKind(object.kind);
        Node& node = root.AddChild(object.kind, {object.x, 0, object.z});
        // The node already stands in its place when its builder runs. A kind without a builder
        // still gets its node and its movers.
        if (kind.build) kind.build(node, object);
        AddMovers(node, object);
        if (kind.isTall) node.Add<PassedObject>();
    }
    return root;
}

Node& PlaceLevel(const std::string& name) { return PlaceLevel(LoadLevelTemplate(name)); }

}  // namespace qs
