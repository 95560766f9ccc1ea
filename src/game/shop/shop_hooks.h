#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "game/core/time/race_event_window.h"

namespace qs {

/// What the shop asks of the features above it, which it does not name: the energy that it sells and pays, the mine
/// and the levels of its and the tower's funds, the timed event's reward track and the race that is under way. Each
/// feature answers its own from its scene builder; unanswered, each answers as though that feature were absent.
struct ShopHooks {
    /// Grants points of the energy that levels cost; they may go beyond its capacity.
    void (*addEnergy)(int amount, const std::string& source) = [](int, const std::string&) {};
    /// Shows the energy's counter anew, once a card has changed what it holds.
    void (*refreshEnergyCounter)() = [] {};
    /// The energy's capacity and the seconds that a point takes to come back, with every bonus that applies now;
    /// none without the energy.
    std::optional<int> (*energyCapacity)() = [] { return std::optional<int>(); };
    std::optional<float> (*energyRechargeSeconds)() = [] { return std::optional<float>(); };
    /// How far the mine has been dug, and the tower's difficulty: what their funds count.
    int (*mineFundLevel)() = [] { return 0; };
    int (*towerFundLevel)() = [] { return 0; };
    /// Opens the mine, where a player short of coal or rubies is sent.
    void (*openMine)() = [] {};
    /// Claims all that the timed event's reward track has ready.
    void (*claimTimedEventTrack)() = [] {};
    /// The race that is under way at `now`, and whether the player has yet to enter it.
    std::optional<RaceEventWindow> (*runningRace)(DateTime now) = [](DateTime) {
        return std::optional<RaceEventWindow>();
    };
    bool (*isFirstRaceEntry)(const RaceEventWindow& race) = [](const RaceEventWindow&) { return true; };
};

ShopHooks& ShopAnswers();

}  // namespace qs
