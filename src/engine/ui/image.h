#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace qs {

class Selectable;

/// The side from which an image fills; `Radial` goes clockwise from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Radial };

/// How a box is shaded. Lengths are in the node's units.
struct BoxStyle {
    float radius = 0;
    /// Lies inside the rectangle.
    float outline = 0;
    Color outlineColor = InkColor;
    /// How much lighter the top is than the bottom, from 0 to 1.
    float highlight = 0;
    /// The height of the darker edge under the face.
    float lip = 0;
    /// The width over which the edge fades out: a glow or a soft shadow.
    float softness = 0;
    /// Makes a gradient from the image's colour at the top to this one.
    std::optional<Color> bottomColor;
};

/// A picture tinted by `color`, or without one a box of that colour. A picture keeps its shape.
class Image final : public Graphic {
public:
    /// A radius that makes any box a circle or a pill.
    static constexpr float Round = 1e4f;

    Sprite sprite;
    BoxStyle box;
    /// Draws nothing while it has no sprite, rather than a box.
    bool pictureOnly = false;
    bool greyed = false;
    /// It is also grey while this control is switched off.
    Ref<Selectable> control;
    /// Turns the picture by so many degrees a second, at no cost while it is hidden.
    float spin = 0;
    /// Flattens the lip, as under a finger.
    bool sunk = false;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;
    /// Above 0 the picture repeats in squares of this size, shifted by `tileOffset` squares.
    float tileSize = 0;
    Vec2 tileOffset;

    void Draw(Painter& painter) const override;
    Rect OpaqueRect() const override;

private:
    void CopyTo(Node& clone) const override { clone.Add<Image>(*this); }

    bool IsGrey() const;
    void DrawBox(Painter& painter) const;
    void DrawPicture(Painter& painter) const;
    void DrawTiles(Painter& painter) const;
    /// The part of `rect` that a straight fill covers.
    Rect Filled(Rect rect) const;
};

}  // namespace qs
