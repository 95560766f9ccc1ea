#pragma once

namespace qs {

/// One group of the game's events (`LevelEvents`, `CurrencyEvents`, ... of this folder), held by the scene's game
/// manager, which must stand. Include the group's header beside this one.
template <class Group>
Group& TheEvents();

/// The same, or null when the scene has no game manager, as when a listener ends after it.
template <class Group>
Group* FindEvents();

}  // namespace qs
