/*
 * Runs a script against the fixture's game, printing to standard output.
 */
#include "support/game_test.h"

#include <iostream>

#include "playtest/script.h"

namespace qs {

void GameTest::Play(std::string_view script) { Script(script).Run(game, std::cout); }

}  // namespace qs
