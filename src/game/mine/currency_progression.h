#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/mine/mine_stream.h"

namespace qs {

/// A run of values: `start`, `start + increment`, ... `repeat` of them, and at least one.
struct CurrencyStep {
    int start = 0;
    int increment = 0;
    int repeat = 1;
};
BOOST_DESCRIBE_STRUCT(CurrencyStep, (), (start, increment, repeat))

/// What follows the last step: it repeats, the loop starts again, or every step starts higher.
enum class CurrencyTrackMode { Manual, Loop, Scaling };
BOOST_DESCRIBE_ENUM(CurrencyTrackMode, Manual, Loop, Scaling)

/// Where a track stands; stored.
struct CurrencyTrackState {
    int stepIndex = 0;
    int repeatCounter = 0;
    int loopCount = 0;
    bool operator==(const CurrencyTrackState&) const = default;
};
BOOST_DESCRIBE_STRUCT(CurrencyTrackState, (), (stepIndex, repeatCounter, loopCount))

/// The amounts handed out, one after the other, for one kind of cell.
struct CurrencyTrack {
    GridType type = GridType::Empty;
    CurrencyTrackMode mode = CurrencyTrackMode::Manual;
    std::vector<CurrencyStep> steps;
    int loopStartIndex = 0;
    /// Added to every step's start after each pass, while the game runs.
    int scalingIncrement = 1;

    /// 0 without steps.
    int GetNextValue();
    int PeekCurrentValue() const;
    CurrencyTrackState GetState() const { return {currentStepIndex, repeatCounter, loopCount}; }
    /// Clamped into the steps.
    void SetState(const CurrencyTrackState& state);
    void Reset() { SetState({}); }

    int currentStepIndex = 0;
    int repeatCounter = 0;
    int loopCount = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyTrack, (), (type, mode, steps, loopStartIndex, scalingIncrement))

/// The cursors of every track, by the type of cell.
struct CurrencyProgressionState {
    std::map<GridType, CurrencyTrackState> states;
};
BOOST_DESCRIBE_STRUCT(CurrencyProgressionState, (), (states))

/// Amounts for each kind of cell, of which the mine has two: "SingleCell" and "Treasure".
struct CurrencyProgression {
    std::string name;
    std::vector<CurrencyTrack> tracks;

    /// The first of that type, or none.
    CurrencyTrack* GetTrack(GridType type);
    /// Nothing in the game reads a track through a constant progression yet.
    const CurrencyTrack* GetTrack(GridType type) const;
    CurrencyProgressionState GetAllState() const;
    /// Tracks that it does not name keep their place.
    void SetAllState(const CurrencyProgressionState& all);
    void ResetAll();
};
BOOST_DESCRIBE_STRUCT(CurrencyProgression, (), (name, tracks))

}  // namespace qs
