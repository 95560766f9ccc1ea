/*
 * Builds a badge from kit pieces on the given screen and starts its animations together: the badge
 * moves into place, its plate widens from a 100 by 100 square to 360 by 100, the letters hop and
 * the distance counts up.
 */
#include "game/ui/screens/new_best_badge.h"

#include "engine/base/number_text.h"
#include "engine/tween/tween.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

const Vec2 BadgeSize{360, 100};
constexpr float BadgeY = 160;
constexpr float HopSeconds = 0.6f;
constexpr float HopHeight = 50;
constexpr float LetterLag = 0.001f;

/// Up and down again as `t` runs from 0 to 1.
float Hump(float t) { return std::sin(Pi * Clamp01(t)); }

void HopLetters(Text& label) {
    // Runs evenly from 0 to 0.6 over 0.6 s, so `now` is the elapsed time in seconds.
    Tween::Value(label, 0, HopSeconds, HopSeconds, [&label](float now) {
        label.glyphEffect = [now](int index) {
            const float time = now - LetterLag * static_cast<float>(index);
            // The jump lasts 0.3 s but the swelling 0.6 s: at 0.15 s a letter is at its full
            // height of 50, about 1.35 times its size and 0.75 white.
            return GlyphPose{.offset = {0, HopHeight * Hump(time / 0.3f)},
                             .scale = 1 + 0.5f * Hump(time / HopSeconds),
                             .whiteness = Clamp01(time / 0.2f)};
        };
    }).SetEase(Ease::Linear);
}

}  // namespace

void LaunchNewBestBadge(Node& screen, float highScore) {
    Node& badge = kit::Area(screen, "NewBest", At::Size(BadgeSize.x, BadgeSize.y));
    Image& plate = kit::Tile(badge, Theme::Purple, At::Size(BadgeSize.y, BadgeSize.y));
    Text& label = kit::Heading(badge, "New Best!", At::Fill(20, 20, 0, 8));
    Text& distance = kit::Label(badge, "", Theme::TitleSize, At::BottomStrip(64, -70));
    label.color = Theme::Yellow;

    Tween::AnchoredMoveY(badge, BadgeY, 0.3f);
    Tween::SizeDelta(plate, BadgeSize, 0.5f).SetEase(Ease::OutBack);
    Tween::PunchScale(plate, 0.2f, 0.5f);
    HopLetters(label);
    Tween::Value(distance, 0, highScore, 1, [&distance](float feet) {
        distance.SetText("<color=yellow>" + NumberText(feet, "0.0") + "</color> <size=40>ft</size>");
    }).SetEase(Ease::OutSine);
}

}  // namespace qs
