/*
 * Pays out amounts from a track's steps, one per call, and saves or restores the cursors that mark
 * how far each track has come. GetNextValue reads the amount through PeekCurrentValue, then moves
 * the step index and repeat counter on, and the track's mode decides what follows the last step.
 * The progression finds tracks by cell type and copies their cursors out and in as one state.
 */
#include "game/mine/currency_progression.h"

#include <algorithm>

namespace qs {

int CurrencyTrack::PeekCurrentValue() const {
    if (steps.empty()) return 0;
    const CurrencyStep& step = steps[std::clamp(currentStepIndex, 0, static_cast<int>(steps.size()) - 1)];
    // A step with start 10, increment 5 and repeat 3 gives 10, 15 and 20 as repeatCounter goes
    // from 0 to 2.
    return step.start + repeatCounter * step.increment;
}

int CurrencyTrack::GetNextValue() {
    if (steps.empty()) return 0;
    const int value = PeekCurrentValue();
    const int last = static_cast<int>(steps.size()) - 1;
    // Counting up before the comparison lets a step with a repeat of 0 still pay once before the
    // cursor moves on.
    if (++repeatCounter >= steps[std::clamp(currentStepIndex, 0, last)].repeat) {
        ++currentStepIndex;
        repeatCounter = 0;
    }
    if (currentStepIndex > last) {
        switch (mode) {
            case CurrencyTrackMode::Scaling:
                ++loopCount;
                for (CurrencyStep& step : steps) step.start += scalingIncrement;
                currentStepIndex = 0;
                break;
            case CurrencyTrackMode::Loop: currentStepIndex = std::clamp(loopStartIndex, 0, last); break;
            case CurrencyTrackMode::Manual: currentStepIndex = last; break;
        }
    }
    return value;
}

void CurrencyTrack::SetState(const CurrencyTrackState& state) {
    loopCount = std::max(state.loopCount, 0);
    // The upper bound is held at 0 or more, because std::clamp needs its bounds in order and an
    // empty track would give -1.
    currentStepIndex = std::clamp(state.stepIndex, 0, std::max(static_cast<int>(steps.size()) - 1, 0));
    repeatCounter = std::max(state.repeatCounter, 0);
}

CurrencyTrack* CurrencyProgression::GetTrack(GridType type) {
    const auto found = std::ranges::find(tracks, type, &CurrencyTrack::type);
    return found == tracks.end() ? nullptr : &*found;
}

const CurrencyTrack* CurrencyProgression::GetTrack(GridType type) const {
    return const_cast<CurrencyProgression*>(this)->GetTrack(type);
}

CurrencyProgressionState CurrencyProgression::GetAllState() const {
    CurrencyProgressionState all;
    for (const CurrencyTrack& track : tracks) all.states[track.type] = track.GetState();
    return all;
}

void CurrencyProgression::SetAllState(const CurrencyProgressionState& all) {
    for (CurrencyTrack& track : tracks) {
        if (const auto state = all.states.find(track.type); state != all.states.end()) track.SetState(state->second);
    }
}

void CurrencyProgression::ResetAll() {
    for (CurrencyTrack& track : tracks) track.Reset();
}

}  // namespace qs
