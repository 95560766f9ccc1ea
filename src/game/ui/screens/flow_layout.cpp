/*
 * Builds two full-screen views out of kit pieces: the loading screen and the cover for
 * transitions. The loading screen is put together from back to front, with the landscape first and
 * the title and progress bar after it, so that the later parts draw on top. The `LoadingScreen`
 * component then receives references to the label and the bar that show its progress.
 */
#include "game/ui/screens/flow_layout.h"

#include "engine/tween/tween.h"
#include "game/core/flow/level_transition_panel.h"
#include "game/core/flow/loading_screen.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr Color SkyTop = Color::Hex(0x3fa5f5);
constexpr Color SkyBottom = Color::Hex(0xd6efff);
constexpr Color FarHill = Color::Hex(0x8fd98a);
constexpr Color NearHill = Color::Hex(0x62c25b);

void BuildLandscape(Node& screen) {
    kit::Box(screen, SkyTop).box.bottomColor = SkyBottom;
    kit::Rays(screen, Theme::White.WithAlpha(0.4f), At::Center(1100, 1100, 0, 170));
    kit::Box(screen, FarHill, At::Bottom(1000, 1000, -290, -560), Image::Round);
    kit::Box(screen, FarHill, At::Bottom(900, 900, 330, -490), Image::Round);
    kit::Box(screen, NearHill, At::Bottom(1800, 1800, 0, -1460), Image::Round);
}

/// The name, over weapons from the first era to the last.
void BuildTitle(Node& screen) {
    kit::Label(screen, "Quillstone", 132, At::Strip(170, 270, 20, 20)).color = Theme::Yellow;
    kit::Label(screen, "March through the ages", 38, At::Strip(52, 160));

    const std::pair<const char*, Color> weapons[] = {
        {"spear", Theme::Orange}, {"crossbow", Theme::Green}, {"cannon", Theme::Red}, {"ray_gun", Theme::Purple}};
    for (int i = 0; i < Count(weapons); ++i) {
        // Tiles 120 wide at a pitch of 140 leave gaps of 20, and the four centres, -210, -70, 70
        // and 210, are even about the middle.
        const At place = At::Center(120, 120, -210.f + 140.f * static_cast<float>(i), 10);
        const auto tile = kit::IconTile(screen, weapons[i].first, weapons[i].second, place);
        // Each tile starts 0.12 s after the one to its left, so the endless bobbing runs along the
        // row as a wave.
        Tween::AnchoredMoveY(tile.node, 18, 0.4f)
            .Relative()
            .SetDelay(0.12f * static_cast<float>(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(Forever, Loop::Yoyo);
    }
}

}  // namespace

LoadingScreen& BuildLoadingScreen(Node& root) {
    Node& screen = Canvas::AddScreen(root, "LoadingScreen").node();
    BuildLandscape(screen);
    BuildTitle(screen);

    auto& loading = screen.Add<LoadingScreen>();
    // Set from the left, so that the word stands still while its dots come and go.
    loading.loadingText = kit::Label(screen, "", Theme::HeadingSize, At::Bottom(240, 56, 46, 196), Align::Left);
    kit::ProgressBar& bar = kit::Bar(screen, Theme::Gold, At::Bottom(540, 52, 0, 130));
    loading.progressSlider = bar;
    loading.percentageText = bar.label;
    return loading;
}

Node& BuildTransitionCover(Node& layer) {
    Image& cover = kit::Named("Transition", kit::Box(layer, Color::Black));
    // Makes the cover take touches that would otherwise reach the screen beneath, as far as its
    // group lets it.
    cover.raycastTarget = true;
    cover.node().Add<CanvasGroup>();
    return cover.node();
}

}  // namespace qs
