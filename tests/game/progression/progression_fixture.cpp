/*
 * Switches a launched game to race mode and keeps GameManager's definition out of the fixture's
 * header.
 */
#include "game/progression/progression_fixture.h"

#include "game/core/game_manager.h"

namespace qs {

void ProgressionFixture::SwitchToRace() {
    GameplaySaveScopeStorage::CaptureRaceEventScope(1, 0);
    Game().gameMode = GameMode::Race;
}

GameManager& ProgressionFixture::Game() { return *GameManager::Instance(); }

}  // namespace qs
