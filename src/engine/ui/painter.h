#pragma once

#include "engine/base/math.h"
#include "engine/ui/sprite.h"

namespace qs {

class ModelPreview;

/// A rounded rectangle with a vertical gradient and an outline inside its edge.
struct BoxShape {
    Rect rect;
    float radius = 0;
    Color top;
    Color bottom;
    float outline = 0;
    Color outlineColor;
    /// The width over which the edge fades out.
    float softness = 0;
    /// The width over which the outline fades into the fill.
    float innerSoftness = 0;
};

/// A letter, or with `outline` only the band around it. Growth and outline are in ems.
struct LetterShape {
    char32_t code = 0;
    Vec2 pen;
    float size = 0;
    Color color;
    float growth = 0;
    float outline = 0;
};

/// What a graphic draws with, in its node's own space.
class Painter {
public:
    virtual void Box(const BoxShape& shape) = 0;
    virtual void Letter(const LetterShape& shape) = 0;
    /// The part of a picture that lies in `shown`, were it to fill `square`.
    virtual void Picture(const Sprite& sprite, const Rect& square, const Rect& shown, Color tint, bool greyed) = 0;
    /// What the preview's camera sees.
    virtual void Preview(const ModelPreview& preview, const Rect& square, Color tint) = 0;
    /// From now on this graphic shows only in a fraction of a turn around `center`, clockwise from the top.
    virtual void SetSweep(Vec2 center, float fraction) = 0;
    /// From now on this graphic's shapes are turned and then moved.
    virtual void SetOffset(Vec2 offset, float degrees) = 0;
    /// Whether text of this size would cover enough pixels to be worth drawing.
    virtual bool IsLegible(float fontSize) const = 0;

protected:
    ~Painter() = default;
};

}  // namespace qs
