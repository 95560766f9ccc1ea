/*
 * Checks the tracks that hand out currency amounts one after another: what each mode does once its
 * steps are used up, and how the cursors are stored and restored. Track builds the shared two-step
 * track and Draw advances it, so a track remembers how far earlier draws took it.
 */
#include "game/mine/currency_progression.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

CurrencyTrack Track(CurrencyTrackMode mode, int loopStart = 0) {
    // The first step starts at 5, adds 2 and holds 3 values: 5, 7, 9. The second gives a single
    // 20.
    return {.type = GridType::Coal, .mode = mode, .steps = {{5, 2, 3}, {20, 0, 1}}, .loopStartIndex = loopStart};
}

std::vector<int> Draw(CurrencyTrack& track, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(track.GetNextValue());
    return values;
}

TEST(CurrencyProgression, EachModeGoesOnInItsOwnWayAfterTheLastStep) {
    struct Case {
        CurrencyTrackMode mode;
        int loopStart;
        std::vector<int> values;
    };
    // Loop starts over at the given step, but an index of 9 is beyond the two steps and the track
    // stays at 20. Scaling starts over with 1 added to every value: 6, 8, 10, 21.
    const Case cases[] = {
        {CurrencyTrackMode::Manual, 0, {5, 7, 9, 20, 20, 20}},
        {CurrencyTrackMode::Loop, 0, {5, 7, 9, 20, 5, 7, 9, 20, 5}},
        {CurrencyTrackMode::Loop, 9, {5, 7, 9, 20, 20, 20}},
        {CurrencyTrackMode::Scaling, 0, {5, 7, 9, 20, 6, 8, 10, 21}},
    };
    for (const Case& test : cases) {
        CurrencyTrack track = Track(test.mode, test.loopStart);
        // Peeking must not advance the track, as the draws that follow still begin with 5.
        EXPECT_EQ(track.PeekCurrentValue(), 5);
        EXPECT_EQ(Draw(track, static_cast<int>(test.values.size())), test.values) << static_cast<int>(test.mode);
    }
    CurrencyTrack scaling = Track(CurrencyTrackMode::Scaling);
    Draw(scaling, 8);
    // The eighth draw ends the second pass, and the loop is counted with that draw rather than
    // with the ninth.
    EXPECT_EQ(scaling.loopCount, 2);

    // A count of 0 still gives the start value, and a track without steps gives 0.
    CurrencyTrack once{.steps = {{4, 1, 0}}};
    EXPECT_EQ(Draw(once, 2), (std::vector{4, 4}));
    CurrencyTrack none;
    EXPECT_EQ(none.GetNextValue(), 0);
}

TEST(CurrencyProgression, CursorsRoundTripAndAreClamped) {
    CurrencyProgression progression{.tracks = {Track(CurrencyTrackMode::Manual), {.type = GridType::Gem}}};
    Draw(*progression.GetTrack(GridType::Coal), 2);
    const std::string text = ToJsonText(progression.GetAllState());

    CurrencyProgression restored{.tracks = {Track(CurrencyTrackMode::Manual), {.type = GridType::Gem}}};
    restored.SetAllState(ParseJson<CurrencyProgressionState>(text));
    EXPECT_EQ(restored.GetTrack(GridType::Coal)->GetNextValue(), 9);

    // Negative numbers go back to a fresh cursor. Step 9 of a two-step track becomes index 1, the
    // last, and a stored Ruby cursor does not create a track.
    restored.SetAllState({.states = {{GridType::Coal, {-3, -1, -2}}}});
    EXPECT_EQ(restored.GetTrack(GridType::Coal)->GetState(), (CurrencyTrackState{}));
    restored.SetAllState({.states = {{GridType::Coal, {9, 0, 0}}, {GridType::Ruby, {1, 1, 1}}}});
    EXPECT_EQ(restored.GetTrack(GridType::Coal)->GetState(), (CurrencyTrackState{1, 0, 0}));
    EXPECT_EQ(restored.GetTrack(GridType::Ruby), nullptr);
}

}  // namespace
}  // namespace qs
