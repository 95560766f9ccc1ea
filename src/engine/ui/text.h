#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace qs {

struct TextLayout;

/// What an effect does to one letter.
struct GlyphPose {
    Vec2 offset;
    float scale = 1;
    /// How far its colour has turned white.
    float whiteness = 0;
};

/// Text in its node's rectangle, which it shrinks to fit; a side of length 0 sets no limit. It is laid out only when
/// it is drawn or measured, so setting it is cheap.
class Text final : public Graphic {
public:
    static constexpr float DefaultOutline = 0.13f;

    float fontSize = 32;
    /// It shrinks no further than this; `fontSize` or more switches shrinking off.
    float minFontSize = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;
    /// In ems, at most 0.18. Without one, colour tags are darkened to stay readable on a light ground.
    float outline = DefaultOutline;
    Color outlineColor = InkColor;
    /// Off for text that other people wrote: tags show as they stand.
    bool richText = true;
    /// The `<size=N>` that means `fontSize`; at 0, N is in the node's units.
    float sizeTagBase = 0;
    /// The share of the letters that show, for typed text.
    float visibleFraction = 1;
    /// When set, moves each letter, given its index.
    std::function<GlyphPose(int)> glyphEffect;

    void SetText(std::string text);
    const std::string& GetText() const { return text_; }
    /// What a player reads: no tags, no sprites.
    std::string PlainText() const;

    /// The local rectangle that the lines take up.
    Rect Bounds() const;
    /// How many lines it takes, wrapped or broken.
    int LineCount() const;
    /// The size that it needs at full font size; when it wraps, at its node's width.
    Vec2 PreferredSize() const;

    void Draw(Painter& painter) const override;

private:
    struct Cache;

    void CopyTo(Node& clone) const override { clone.Add<Text>(*this); }
    const TextLayout& Layout() const;

    std::string text_;
    mutable std::shared_ptr<const Cache> cache_;
};

/// Outlined text in the world, on a new child of `parent`; `fontSize` is in world units. It faces the camera: see
/// the `Canvas` on its node.
Text& AddWorldText(Node& parent, std::string text, Vec3 localPosition, float fontSize, Color color = Color::White);

}  // namespace qs
