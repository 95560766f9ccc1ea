/*
 * BuildEnvironment makes the manager, loads its default and tower data and lays the road; Init
 * then picks the data of the current era and hands it to SelectEnvironment. That method settles
 * which data counts, stores it, and applies it to the scenery, the camera and the ramps at the top
 * of the screen. The camera and the UIManager therefore have to exist before Init runs, though not
 * yet for BuildEnvironment.
 */
#include "game/run/environment/environment_manager.h"

#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/core/asset_kinds.h"
#include "game/core/game_mode.h"
#include "game/run/environment/environment_data.h"
#include "game/run/environment/era_look.h"
#include "game/run/environment/road_part.h"
#include "game/run/environment/scenery.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<EnvironmentData>("environments/")};

namespace {

/// Enough to reach into the fog from behind the longest wall.
constexpr int RoadPieces = 12;

void BuildRoadPart(Node& road, float z) {
    auto& part = road.AddChild("RoadPart", {0, 0, z}).Add<RoadPart>();
    part.meshRenderer = part.node().Add<Model>();
    part.raceFlags = SpawnModel(part.node(), "roads/race_flags").node();
    part.raceFlags->SetActive(false);
}

}  // namespace

void EnvironmentManager::Init() {
    const ChapterData* era = CurrentEra();
    SelectEnvironment(era ? GetEraLook(era->id).environment : defaultEnvironmentData);
}

void EnvironmentManager::SelectEnvironment(const EnvironmentData& environmentData) {
    // The tower's data wins over whatever was passed in.
    if (CurrentGameMode() == GameMode::Tower) {
        currentEnvironmentData = towerEnvironmentData;
    } else {
        // The bands alone decide: data with its own sky colours but no bands is replaced whole,
        // colours included.
        currentEnvironmentData =
            environmentData.environmentObject.bands.empty() ? defaultEnvironmentData : environmentData;
    }
    // Read from the member from here on, since the argument may have been overruled above.
    const EnvironmentData& data = currentEnvironmentData;

    // Without this a second selection would leave two sceneries standing; on the first there is
    // none to remove.
    if (scenery_) scenery_->Destroy();
    scenery_ = node().AddChild("Scenery");
    scenery_->Add<Scenery>(data.environmentObject, data.backgroundColor);

    // Assigns a whole new value, so a field not named here returns to its default.
    Scene::Find<Camera>()->environment = {.skyColor = data.skyColor,
                                          .fogColor = data.backgroundColor,
                                          .sunColor = data.sunColor,
                                          .ambientColor = data.ambientColor};
    // Takes over the fog's colour but keeps the ramp's own alpha.
    for (const Ref<Image>& ramp : UIManager::Instance()->topRamps)
        ramp->color = data.backgroundColor.WithAlpha(ramp->color.a);
}

void BuildEnvironment(Node& root) {
    auto& manager = root.AddChild("EnvironmentManager").Add<EnvironmentManager>();
    manager.defaultEnvironmentData = LoadAsset<EnvironmentData>("environments/default.json");
    manager.towerEnvironmentData = LoadAsset<EnvironmentData>("environments/tower.json");
    manager.currentEnvironmentData = manager.defaultEnvironmentData;

    Node& road = root.AddChild("Road");
    // Laid end to end from z = 0, the last starting at 11 lengths.
    for (int i = 0; i < RoadPieces; ++i) BuildRoadPart(road, RoadPart::Length * static_cast<float>(i));
}

}  // namespace qs
