#pragma once

namespace qs {

class GameManager;

/// Initialises the managers of the game scene. The order matters twice over: later ones read what earlier ones set up,
/// and listeners are called in the order in which they subscribed. Throws when a required manager is missing.
void InitializeManagers(GameManager& game);

/// Once a launch, before the first scene loads.
void RunBeforeFirstScene();

}  // namespace qs
