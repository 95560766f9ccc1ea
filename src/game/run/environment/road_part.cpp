#include "game/run/environment/road_part.h"

#include "game/core/game_mode.h"
#include "game/run/effects/material_tiling_manager.h"
#include "game/run/environment/environment_manager.h"

namespace qs {
namespace {

/// The strip of water or lava along the shore, in the eras that have one.
constexpr std::string_view CurrentJoint = "Current";

void LetFlow(MeshRenderer& current) {
    constexpr Vec2 RipplesPerUnit{0.5f, 0.25f};
    constexpr Vec2 RipplesPerSecond{0, -0.4f};
    current.texture = Texture::Chevrons;
    current.tiling = RipplesPerUnit;
    MaterialTilingManager::Instance()->Add(current, RipplesPerSecond);
}

}  // namespace

void RoadPart::Start() {
    meshRenderer->Show(EnvironmentManager::Instance()->currentEnvironmentData.roadMaterial);
    if (meshRenderer->HasJoint(CurrentJoint)) LetFlow(meshRenderer->Renderer(CurrentJoint));
    if (raceFlags && InRaceMode()) raceFlags->SetActive(true);
}

}  // namespace qs
