/*
 * Builds the two full-screen overlays of hero unlocking: one for cards being gained, one for a
 * hero becoming available. Both start from the same dimmed panel with glow and rays, add one or
 * two card faces at a shared height, and finish with the confetti. They only lay out nodes; the
 * returned views carry what an animation needs.
 */
#include "game/heroes/cards/unlock_overlay_layout.h"

#include <fmt/format.h>

#include "game/heroes/collection/hero_data.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/banner_room.h"

namespace qs {
namespace {

constexpr float CardY = 110;

UnlockOverlayView BuildOverlay(Node& layer, std::string name) {
    const kit::PanelView panel = kit::Overlay(layer, std::move(name), Theme::Dimmer.WithAlpha(0.95f));
    panel.root->Add<KeepsBannersClear>();
    kit::Glow(panel.root, Theme::Purple.WithAlpha(0.55f), At::Center(900, 900, 0, CardY));
    Image& shine = kit::Rays(panel.root, Theme::Yellow.WithAlpha(0.6f), At::Center(900, 900, 0, CardY));
    shine.spin = 0;
    return {.panel = panel, .shine = shine};
}

// The footer adds room for a slider, but the face stays centred, so it grows half up and half
// down. With 46 the face is 346 high: the name ends at 282 from the top and the slider, 40 high
// and 22 from the bottom, starts at 284. Without it the two would collide.
Node& BuildFace(Node& parent, const HeroData& hero, Color color, float footer = 0) {
    Image& face = kit::Named("Face", kit::Tile(parent, color, At::Center(250, 300 + footer, 0, CardY)));
    Image& back = kit::Box(face, Theme::Ink.WithAlpha(0.25f), At::TopStrip(210, 14, 14, 14), 14);
    kit::Icon(back, hero.Icon, At::Fill(14)).greyed = color == Theme::Grey;
    kit::Label(face, hero.Name, 38, At::TopStrip(54, 228, 10, 10));
    return face.node();
}

UiParticles& BuildBurst(Node& root) { return kit::Confetti(root, At::Center(300, 100, 0, CardY + 100)); }

}  // namespace

CardFillingView BuildCardFilling(Node& layer, const HeroData& hero, int amount) {
    // The helper's result fills only the base part; the burst and the other handles stay unset
    // until they are assigned below.
    CardFillingView view{BuildOverlay(layer, "HeroCardFilling")};
    Node& root = *view.panel.root;
    view.animateCardRect = BuildFace(root, hero, Theme::Purple, 46);
    view.animateCardSlider = kit::Bar(view.animateCardRect, Theme::Green, At::BottomStrip(40, 22, 16, 16));

    Node& owned = kit::Area(root, "Gained", At::Center(320, 120, 0, -240));
    kit::Icon(owned, "hero_unlock_card", At::Left(110, 110, 10));
    kit::Label(owned, fmt::format("+{}", amount), 72, At::Fill(130, 0, 0, 0), Align::Left).color = Theme::Yellow;
    view.ownedCardRect = owned;
    view.burst = BuildBurst(root);
    return view;
}

HeroCelebrationView BuildHeroCelebration(Node& layer, const HeroData& hero) {
    HeroCelebrationView view{BuildOverlay(layer, "HeroCelebration")};
    Node& root = *view.panel.root;
    view.heading = kit::Label(root, "", 72, At::Strip(96, CardY + 300, 20, 20));
    view.heading->color = Theme::Yellow;
    view.lockedFace = BuildFace(root, hero, Theme::Grey);
    view.lockIconImage = kit::Icon(view.lockedFace, "lock", At::Center(150, 150));
    // Placed exactly over the locked face, with the same size and centre, so one can give way to
    // the other without a jump.
    view.unlockedFace = BuildFace(root, hero, Theme::Gold);
    view.skillCardContainer = kit::Area(root, "HeroSkills", At::Center(0, 0, 0, -250));
    view.burst = BuildBurst(root);
    return view;
}

}  // namespace qs
