/*
 * Defines the accessor that needs GameManager's full definition, which the header merely declares.
 */
#include "game/run/crowd/crowd_fixture.h"

#include "game/core/game_manager.h"

namespace qs {

GameManager& CrowdFixture::Game() { return *GameManager::Instance(); }

}  // namespace qs
