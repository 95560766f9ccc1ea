/*
 * Starts the level with the runner at a chosen distance and the troops' shooting stopped.
 */
#include "game/run/road_test.h"

#include "game/core/game_manager.h"

namespace qs {

void RoadTest::RunFrom(float z) {
    Runner().node().SetPosition(z * Axis::Forward);
    GameManager::Instance()->StartLevel();
    Runner().SetEnabled(true);
    TroopManager::Instance()->StopAllTroopShooters();
}

}  // namespace qs
