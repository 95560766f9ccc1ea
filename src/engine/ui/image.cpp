/*
 * Turns an image's settings into painter calls. Draw settles on a shaded box, one square picture
 * or a grid of tiles, and each of them takes its covered area from Filled: a straight fill cuts
 * the geometry, while a radial one is handed to the painter as a sweep beforehand. OpaqueRect
 * answers separately which part counts as hiding what lies beneath.
 */
#include "engine/ui/image.h"

#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "engine/ui/painter.h"
#include "engine/ui/screen.h"

namespace qs {
namespace {

/// How far a lip's colour lies towards the ink.
constexpr float LipShade = 0.33f;
constexpr float SunkLipFraction = 0.3f;
/// How far a corner of radius 1 cuts into its rectangle along the diagonal, on each axis.
constexpr float CornerCut = 0.3f;

Color Mixed(Color color, Color other, float amount) { return Lerp(color, other.WithAlpha(color.a), amount); }

// Pulls the weighted brightness 60% of the way to 0.62, so that black gives 0.372 and white 0.772:
// some contrast stays, but nothing looks strong. Alpha is kept.
Color Grey(Color color) {
    const float light = Lerp(0.3f * color.r + 0.59f * color.g + 0.11f * color.b, 0.62f, 0.6f);
    return {light * 0.98f, light * 0.99f, std::min(1.f, light * 1.12f), color.a};
}

}  // namespace

void Image::Draw(Painter& painter) const {
    if (fillAmount <= 0 || IsEmpty(node().LocalRect())) return;
    if (fillMethod == FillMethod::Radial) painter.SetSweep(node().LocalRect().Center(), fillAmount);
    if (!sprite) {
        if (!pictureOnly) DrawBox(painter);
    } else if (tileSize > 0) {
        DrawTiles(painter);
    } else {
        DrawPicture(painter);
    }
}

bool Image::IsGrey() const { return greyed || (control && !control->interactable); }

void Image::DrawBox(Painter& painter) const {
    const Color base = IsGrey() ? Grey(color) : color;
    // The outline fades with the image: its alpha of 0.8 becomes 0.4 at a colour alpha of 0.5. At
    // a colour alpha of 0 it keeps its own, so that a box can be a bare frame.
    const Color outlineColor = box.outlineColor.WithAlpha(box.outlineColor.a * (color.a > 0 ? color.a : 1));
    BoxShape shape{.rect = Filled(node().LocalRect()),
                   .radius = box.radius,
                   .top = Mixed(base, Color::White, box.highlight),
                   .bottom = box.bottomColor ? box.bottomColor->WithAlpha(box.bottomColor->a * color.a) : base,
                   .outline = box.outline,
                   .outlineColor = outlineColor,
                   .softness = box.softness};
    if (box.lip <= 0) return painter.Box(shape);

    // With a lip of 10, sinking lowers the top by 7 and leaves 3 of the lip; the face then starts
    // 3 instead of 10 above the bottom, and so keeps its height.
    const float travel = sunk ? box.lip * (1 - SunkLipFraction) : 0;
    shape.rect.max.y -= travel;
    // Copied before the shape is darkened into the lip, because the face needs the original
    // colours.
    BoxShape face = shape;
    shape.top = shape.bottom = Mixed(shape.bottom, InkColor, LipShade);
    painter.Box(shape);

    face.rect = Inset(face.rect, box.outline);
    face.rect.min.y += box.lip - travel;
    face.radius = std::max(0.f, box.radius - box.outline);
    face.outline = 0;
    painter.Box(face);
}

void Image::DrawPicture(Painter& painter) const {
    const Rect rect = node().LocalRect();
    const float half = std::min(rect.Size().x, rect.Size().y) * 0.5f;
    const Rect square{rect.Center() - half, rect.Center() + half};
    if (spin != 0) painter.SetOffset({}, static_cast<float>(std::fmod(Time::UnscaledNow() * spin, 360)));
    painter.Picture(sprite, square, Filled(square), color, IsGrey());
}

void Image::DrawTiles(Painter& painter) const {
    const Rect area = Filled(node().LocalRect());
    // Counted from the uncut rectangle, so that tiles stay put while the fill changes. The
    // fraction is never negative: an offset of -0.25 shifts by 0.75 of a tile, and the grid starts
    // at or before the edge.
    const Vec2 origin = node().LocalRect().min - glm::fract(tileOffset) * tileSize;
    for (float y = origin.y; y < area.max.y; y += tileSize) {
        for (float x = origin.x; x < area.max.x; x += tileSize) {
            const Rect tile{{x, y}, {x + tileSize, y + tileSize}};
            painter.Picture(sprite, tile, Intersect(tile, area), color, IsGrey());
        }
    }
}

Rect Image::Filled(Rect rect) const {
    const Vec2 missing = rect.Size() * (1 - Clamp01(fillAmount));
    switch (fillMethod) {
        case FillMethod::FromLeft: rect.max.x -= missing.x; break;
        case FillMethod::FromRight: rect.min.x += missing.x; break;
        case FillMethod::FromBottom: rect.max.y -= missing.y; break;
        case FillMethod::FromTop: rect.min.y += missing.y; break;
        case FillMethod::Radial: break;
    }
    return rect;
}

Rect Image::OpaqueRect() const {
    const bool seeThrough = color.a < 1 || (box.bottomColor && box.bottomColor->a < 1);
    if (sprite || pictureOnly || seeThrough || fillAmount < 1) return {};
    const Rect rect = node().LocalRect();
    // The cap matters for `Round`: a box of 100 by 40 gets 20 and so loses 6 on each side.
    const float radius = std::min({box.radius, rect.Size().x / 2, rect.Size().y / 2});
    return Inset(rect, radius * CornerCut + box.softness);
}

}  // namespace qs
