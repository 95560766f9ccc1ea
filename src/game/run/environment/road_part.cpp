#include "game/run/environment/road_part.h"

#include "game/core/game_manager.h"
#include "game/run/environment/environment_manager.h"

namespace qs {

void RoadPart::Start() {
    meshRenderer->Show(EnvironmentManager::Instance()->currentEnvironmentData.roadMaterial);
    if (raceFlags && GameManager::Instance()->IsRaceGameMode()) raceFlags->SetActive(true);
}

}  // namespace qs
