#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

#include "game/ui/screens/banner_room.h"

namespace qs {
namespace {

// A banner 140 high resting at 1000 to 1140 on a screen 1280 high, 8 apart from what it leaves in view.
const Rect Screen{{0, 0}, {720, 1280}};
const Rect Banner{{16, 1000}, {436, 1140}};

struct Case {
    const char* what;
    std::vector<Rect> labels;
    std::vector<Rect> keepClear;
    std::optional<float> shift;
};

void ExpectShifts(std::span<const Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(BannerShift(Banner, c.keepClear, c.labels, Screen, 8), c.shift) << c.what;
}

TEST(BannerShift, ABannerRisesAboveWhatItWouldCoverOrWaitsWhenTheScreenHasNoRoom) {
    const Rect heading{{20, 960}, {700, 1068}};
    const Case cases[] = {
        {"nothing to keep clear", {}, {}, 0.f},
        {"a heading beside it", {}, {{{500, 1000}, {700, 1100}}}, 0.f},
        {"a heading well below it", {}, {{{20, 800}, {700, 900}}}, 0.f},
        {"a heading within the gap below it", {}, {{{20, 900}, {700, 995}}}, 3.f},
        {"a heading under its lower part", {}, {heading}, 76.f},
        {"a heading and, above it, a label that it rises onto", {}, {heading, {{30, 1220}, {260, 1250}}}, std::nullopt},
        {"a heading and a label that leaves it room", {}, {heading, {{30, 1240}, {260, 1270}}}, 76.f},
        {"a heading above it, which it cannot rise past", {}, {{{20, 1100}, {700, 1200}}}, std::nullopt},
        {"a reveal over the whole screen", {}, {Screen}, std::nullopt},
    };
    ExpectShifts(cases);
}

// The same banner among the labels of tabs and buttons, as the pre-run screen's side buttons or the shop's tabs: it
// moves up or down to the nearest spot that covers none, off what is kept clear only up.
TEST(BannerShift, ABannerRestsWhereItCoversNoLabelOfATabOrAButton) {
    const Rect tab{{40, 1015}, {290, 1065}};
    const Case cases[] = {
        {"a label beside it", {{{460, 1015}, {700, 1065}}}, {}, 0.f},
        {"a tab's label under its lower part, nearer its foot", {tab}, {}, 73.f},
        {"a tab's label under its upper part, nearer its head", {{{40, 1100}, {290, 1130}}}, {}, -48.f},
        {"a label that its top edge clips", {{{40, 1135}, {290, 1165}}}, {}, -13.f},
        {"labels above and below, too close for it", {{{40, 1145}, {290, 1175}}, {{40, 965}, {290, 995}}}, {}, -183.f},
        {"a column of side buttons, each too close to the next",
         {{{20, 1160}, {110, 1190}}, {{20, 1060}, {110, 1090}}, {{20, 960}, {110, 990}}, {{20, 860}, {110, 890}}},
         {},
         -288.f},
        {"a label under it and the top bar's level above it", {tab}, {{{250, 1205}, {480, 1269}}}, -133.f},
        {"a label under it and a heading below, off which it rises", {tab}, {{{20, 900}, {700, 1008}}}, 73.f},
        {"a label under it, a heading below and a label above",
         {tab, {{40, 1190}, {290, 1220}}},
         {{{20, 900}, {700, 1008}}},
         std::nullopt},
        {"labels from the top of the screen to its foot", {{{20, 0}, {700, 1280}}}, {}, std::nullopt},
    };
    ExpectShifts(cases);
}

}  // namespace
}  // namespace qs
