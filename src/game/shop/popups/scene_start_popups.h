#pragma once

#include <vector>

#include "game/core/time/race_event_window.h"
#include "game/shop/popups/popup_offer_manager.h"

namespace qs {

/// What decides the popups that greet the player outside a race.
struct SceneStartFacts {
    int era = 0;
    /// In that era.
    int playedLevels = 0;
    bool ownsStarterPack = false;
    /// The player knows the season pass, but has not been told of this season.
    bool isSeasonNew = false;
    /// A race is under way that the player may enter and has not.
    bool canJoinRace = false;
};

/// In the order in which they show.
std::vector<PopupOfferType> SceneStartPopups(const SceneStartFacts& facts);

/// Once for each race, on its last day.
bool IsLastSprintDue(const RaceEventWindow& race, DateTime now, int lastShownCycle);

/// Queues the popups that greet the player once the tutorials are done: outside a race those above, in one the last
/// sprint.
void QueueSceneStartPopups();

}  // namespace qs
