/*
 * Fixes the clock and a zero zone offset before the game manager can read them.
 */
#include "game/core/core_test.h"

#include "game/core/game_manager.h"

namespace qs {

CoreTest::CoreTest() {
    Clock::Set(DateTime(2026, 3, 10, 12));
    Clock::SetZone(TimeSpan{});
    NewNode().Add<GameManager>();
}

GameManager& CoreTest::Game() { return *GameManager::Instance(); }

}  // namespace qs
