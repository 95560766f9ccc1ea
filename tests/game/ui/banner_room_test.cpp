#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/ui/screens/banner_room.h"

namespace qs {
namespace {

// A banner 140 high resting at 1000 to 1140 on a screen 1280 high, 8 apart from what it leaves in view.
TEST(BannerRise, ABannerRisesAboveWhatItWouldCoverOrWaitsWhenTheScreenHasNoRoom) {
    const Rect screen{{0, 0}, {720, 1280}};
    const Rect banner{{16, 1000}, {436, 1140}};
    const Rect heading{{20, 960}, {700, 1068}};
    struct Case {
        const char* what;
        std::vector<Rect> keepClear;
        std::optional<float> rise;
    };
    const Case cases[] = {
        {"nothing to keep clear", {}, 0.f},
        {"a heading beside it", {{{500, 1000}, {700, 1100}}}, 0.f},
        {"a heading well below it", {{{20, 800}, {700, 900}}}, 0.f},
        {"a heading within the gap below it", {{{20, 900}, {700, 995}}}, 3.f},
        {"a heading under its lower part", {heading}, 76.f},
        {"a heading and, above it, a label that it rises onto", {heading, {{30, 1220}, {260, 1250}}}, std::nullopt},
        {"a heading and a label that leaves it room", {heading, {{30, 1240}, {260, 1270}}}, 76.f},
        {"a heading above it, which it cannot rise past", {{{20, 1100}, {700, 1200}}}, std::nullopt},
        {"a reveal over the whole screen", {screen}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(BannerRise(banner, c.keepClear, screen, 8), c.rise) << c.what;
}

}  // namespace
}  // namespace qs
