/*
 * Builds the drawn surfaces and the small composites made of them. `Box` is the base: `Card` adds
 * an outline, `Tile` adds a highlight and a lip to that, and each renames the node, so the
 * outermost name stays. The composites return views or components that hold references to their
 * parts, for callers to fill in later. Sizes taken from `at.size` need a fixed height, and the
 * places that expect none fall back to a least size.
 */
#include "game/ui/kit/surfaces.h"

#include <fmt/format.h>

#include "game/ui/kit/labels.h"

namespace qs {
namespace {

constexpr float SecondsPerRayTurn = 14;

/// The part of a parent between two corners given as fractions, so that it grows with the parent.
At Fraction(Vec2 min, Vec2 max) { return {min, max, {}, {}}; }

}  // namespace

Image& kit::Box(Parent parent, Color color, At at, float radius) {
    Image& image = Area(parent, "Box", at).Add<Image>();
    image.color = color;
    image.box.radius = radius;
    return image;
}

Image& kit::Card(Parent parent, Color color, At at) {
    // `Named` runs after `Box` has returned, so "Card" replaces "Box".
    Image& card = Named("Card", Box(parent, color, at, Theme::Radius));
    card.box.outline = Theme::Outline;
    return card;
}

Image& kit::Tile(Parent parent, Color color, At at) {
    Image& tile = Named("Tile", Card(parent, color, at));
    tile.box.highlight = 0.27f;
    tile.box.lip = 8;
    return tile;
}

Image& kit::Pill(Parent parent, At at) {
    return Named("Pill", Box(parent, Theme::Ink.WithAlpha(0.78f), at, Image::Round));
}

Image& kit::Icon(Parent parent, Sprite sprite, At at) {
    Image& icon = Area(parent, "Icon", at).Add<Image>();
    icon.sprite = std::move(sprite);
    icon.pictureOnly = true;
    return icon;
}

Image& kit::Glow(Parent parent, Color color, At at) {
    Image& glow = Named("Glow", Box(parent, color, at, Image::Round));
    glow.box.softness = Image::Round;
    return glow;
}

Image& kit::Rays(Parent parent, Color color, At at) {
    Image& rays = Named("Rays", Icon(parent, "rays", at));
    rays.color = color;
    // A full turn in 14 seconds, about 25.7 degrees a second.
    rays.spin = -360 / SecondsPerRayTurn;
    return rays;
}

UiParticles& kit::Confetti(Parent parent, At at) {
    auto& confetti = Area(parent, "Confetti", at).Add<UiParticles>();
    confetti.colors = {Theme::Gold, Theme::Red, Theme::Green, Theme::Blue, Theme::Purple, Theme::White};
    confetti.burst = 70;
    confetti.direction = {35, 145};
    confetti.speed = {500, 1500};
    confetti.lifetime = {1.4f, 2.4f};
    confetti.gravity = 900;
    confetti.drag = 2.2f;
    return confetti;
}

kit::IconTileView kit::IconTile(Parent parent, Sprite sprite, Color color, At at) {
    Image& tile = Tile(parent, color, at);
    return {.node = tile.node(),
            .tile = tile,
            .icon = Icon(tile, std::move(sprite), Fraction({0.14f, 0.17f}, {0.86f, 0.89f})),
            .count = Label(tile, "", 26, At::BottomStrip(30, 6, 6, 10), Align::Right)};
}

kit::ListRowView kit::ListRow(Parent parent, Sprite sprite, Color color, std::string title, float actionWidth, At at) {
    // The title is copied for the name here, as it is moved into the label below.
    Image& card = Named(title.empty() ? "Row" : title, Card(parent, Theme::White, at));
    // A 132 tall row gives a side of 100: the tile covers 16 to 116 and the texts start at 136. A
    // row without a fixed height gets 64.
    const float side = std::max(at.size.y - 32, 64.f);
    const float left = side + 36;
    // Keeps the texts clear of an action of that width at the right end, which the caller adds.
    const float right = actionWidth + 12;
    return {.node = card.node(),
            .card = card,
            .tile = IconTile(card, std::move(sprite), color, At::Left(side, side, 16)),
            .title = InkLabel(card, std::move(title), 33, At::Strip(42, side * 0.22f, left, right), Align::Left),
            .detail = Note(card, "", 28, At::Strip(40, side * -0.2f, left, right), Align::Left)};
}

void kit::ProgressBar::SetCount(int value, int max) {
    // The range comes first, so that the value is set against the new maximum and not the old one.
    SetRange(0, static_cast<float>(max));
    SetValue(static_cast<float>(value));
    label->SetText(fmt::format("{}/{}", value, max));
}

kit::ProgressBar& kit::Bar(Parent parent, Color color, At at) {
    const BuildScope scope;
    Image& track = Named("Bar", Card(parent, Theme::Track, at));
    track.box.radius = Image::Round;

    auto& bar = track.node().Add<ProgressBar>();
    bar.track = track;
    // Inset by the outline and 1 more, so that the fill does not cover the track's edge.
    bar.fill = Named("Fill", Box(track, color, At::Fill(Theme::Outline + 1), Image::Round));
    bar.fill->box.highlight = 0.3f;
    bar.label = Label(track, "", std::clamp(at.size.y * 0.64f, Theme::LeastSize, Theme::HeadingSize), At::Fill());
    // Comes after `fill` and `label` are set, so that the bar has its parts when it gets its first
    // value.
    bar.SetValue(0);
    return bar;
}

ExclamationMark& kit::Badge(Parent parent, At at) {
    Image& disc = Named("Badge", Card(parent, Theme::Red, at));
    disc.box.radius = Image::Round;
    disc.box.outline = 3;
    // Starts at scale 0 and so unseen, until something scales it up.
    disc.node().SetScale(0);
    // Keeps a parent that lays out its children from moving the badge off its place.
    disc.node().Add<LayoutElement>().ignoreLayout = true;

    auto& badge = disc.node().Add<ExclamationMark>();
    badge.exclamationImage = Icon(disc, "exclamation", At::Fill(6));
    badge.numberText = Label(disc, "", 24, At::Fill(3));
    badge.numberText->outline = 0;
    return badge;
}

kit::LockCoverView kit::LockCover(Parent parent, std::string reason, At at, At content) {
    Image& shade = Named("LockCover", Box(parent, Theme::Ink.WithAlpha(0.8f), at, Theme::Radius));
    // The shade takes the touches meant for what it covers.
    shade.raycastTarget = true;
    shade.node().Add<LayoutElement>().ignoreLayout = true;

    Node& place = Area(shade, "LockContent", content);
    // Read only after `Area` has placed the node. Inside a parent that has no height yet this is
    // not positive, and the lock's side falls back to 64.
    const Vec2 room = place.Size();
    const float side = room.y > 0 ? std::clamp(room.y * 0.4f, 40.f, 150.f) : 64;
    const float size = std::clamp(side * 0.3f, Theme::SmallSize, Theme::HeadingSize);
    Icon(place, "lock", At::Center(side, side, 0, side * 0.35f));
    // The strip's upper edge works out at 0.2 of the side below the middle, whatever the font
    // size, and the lock ends at 0.15. With a side of 120 that is 24 and 18, a gap of 6. Aligned
    // to the top, the reason grows downwards from there.
    Text& label = Label(place, std::move(reason), size, At::Strip(size * 2.3f, -side * 0.2f - size * 1.15f, 8, 8),
                        TextAnchor::UpperCenter);
    label.wrap = true;
    return {shade.node(), shade, label};
}

}  // namespace qs
