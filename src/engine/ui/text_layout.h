#pragma once

#include <vector>

#include "engine/ui/markup.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_anchor.h"

namespace qs {

/// How text is fitted into a rectangle. A side of length 0 sets no limit.
struct TextFit {
    Rect rect;
    float fontSize = 0;
    /// The size down to which it shrinks to fit.
    float minFontSize = 0;
    /// The least size to which a `<size>` tag takes it.
    float minTagSize = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;

    bool operator==(const TextFit& other) const;
};

/// A letter or picture with the place of its pen on the baseline.
struct PlacedGlyph {
    char32_t code = 0;
    /// Set for an inline sprite or an emoji.
    Sprite picture;
    Vec2 pen;
    float size = 0;
    float advance = 0;
    std::optional<Color> color;
    bool bold = false;

    /// The square that a picture fills.
    Rect PictureRect() const;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Rect bounds;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
};

TextLayout LayOutText(const std::vector<StyledChar>& chars, const TextFit& fit);

}  // namespace qs
