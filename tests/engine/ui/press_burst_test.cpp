/*
 * Checks the rules for bursts of presses as plain functions, with made-up times and no scene or
 * Input. GoesOn decides by time alone whether a press belongs to a burst, WithPress gives the
 * burst as it stands after a press, and MayActOn decides by place and frame what the burst may
 * touch.
 */
#include <gtest/gtest.h>

#include "engine/ui/press_burst.h"

namespace qs {
namespace {

// The two differ in both scene and frame, so either field tells which beginning a burst has kept.
constexpr Input::Picture First{1, 10}, Later{2, 40};

TEST(BurstRules, APressGoesOnWithTheBurstUntilAPauseAsLongAsALook) {
    const PressBurst burst{First, 5};
    const std::pair<double, bool> cases[] = {
        {5, true},
        {5.05, true},
        {5 + LookSeconds - 0.01, true},
        {5 + LookSeconds + 0.01, false},
        {9, false},
        // SDL's clock wraps after 49 days: a press timed before the last one goes on with it.
        {4, true}};
    for (const auto [pressAt, goesOn] : cases) {
        EXPECT_EQ(GoesOn(burst, pressAt), goesOn) << pressAt;
        // A press that goes on with the burst keeps its first picture even though it was made at a
        // later one; lastPressAt moves in both cases.
        EXPECT_EQ(WithPress(burst, Later, pressAt).began.frame, goesOn ? First.frame : Later.frame) << pressAt;
        EXPECT_EQ(WithPress(burst, Later, pressAt).lastPressAt, pressAt) << pressAt;
    }
    EXPECT_EQ(WithPress(std::nullopt, Later, 5).began.scene, Later.scene) << "the first press begins one";
}

TEST(BurstRules, HoweverLongABurstLastsItBeganWithItsFirstPress) {
    std::optional<PressBurst> burst;
    // With 0.2 seconds between presses no gap is long enough to end the burst, though it lasts
    // 19.8 seconds in all.
    for (int i = 0; i < 100; ++i) burst = WithPress(burst, {1, i}, i * 0.2);
    EXPECT_EQ(burst->began.frame, 0);
    // A gap of just LookSeconds already counts as a pause.
    EXPECT_EQ(WithPress(burst, {1, 100}, 99 * 0.2 + LookSeconds).began.frame, 100) << "until it pauses";
}

TEST(BurstRules, WhatAPopupThatTheBurstClosedCoveredTakesNoneOfItsLaterPresses) {
    // Closed in frame 50; over a part of it lay a bar that the player saw.
    const PressBurst burst{First, 5, {{.area = {{0, 0}, {400, 400}}, .over = {{{0, 300}, {400, 400}}}, .on = 50}}};
    const struct {
        const char* what;
        Vec2 point;
        std::int64_t appearedOn;
        bool acts;
    } cases[] = {
        {"what it covered", {200, 100}, 0, false},
        {"what it covered, which appeared before it closed", {200, 100}, 49, false},
        {"what the closing press opened", {200, 100}, 50, true},
        {"what a later press opened", {200, 100}, 60, true},
        {"what lay over it", {200, 350}, 0, true},
        {"what lay beside it", {500, 100}, 0, true},
    };
    // Inside the covered area the frame decides: 49 is refused, while 50, the closing frame
    // itself, is allowed.
    for (const auto& each : cases) EXPECT_EQ(MayActOn(burst, each.point, each.appearedOn), each.acts) << each.what;
    EXPECT_TRUE(MayActOn(PressBurst{First, 5}, {200, 100}, 0)) << "a burst that closed nothing";

    EXPECT_EQ(WithPress(burst, Later, 5.1).closed.size(), 1u) << "the burst goes on";
    EXPECT_TRUE(WithPress(burst, Later, 5 + LookSeconds + 0.01).closed.empty()) << "the first press after a pause";
}

}  // namespace
}  // namespace qs
