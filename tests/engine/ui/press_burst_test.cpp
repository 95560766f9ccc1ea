#include <gtest/gtest.h>

#include "engine/ui/press_burst.h"

namespace qs {
namespace {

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
        EXPECT_EQ(WithPress(burst, Later, pressAt).began.frame, goesOn ? First.frame : Later.frame) << pressAt;
        EXPECT_EQ(WithPress(burst, Later, pressAt).lastPressAt, pressAt) << pressAt;
    }
    EXPECT_EQ(WithPress(std::nullopt, Later, 5).began.scene, Later.scene) << "the first press begins one";
}

TEST(BurstRules, HoweverLongABurstLastsItBeganWithItsFirstPress) {
    std::optional<PressBurst> burst;
    for (int i = 0; i < 100; ++i) burst = WithPress(burst, {1, i}, i * 0.2);
    EXPECT_EQ(burst->began.frame, 0);
    EXPECT_EQ(WithPress(burst, {1, 100}, 99 * 0.2 + LookSeconds).began.frame, 100) << "until it pauses";
}

}  // namespace
}  // namespace qs
