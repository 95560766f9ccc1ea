/*
 * Parses, lays out, measures and draws the text of a node. Draw, Bounds and LineCount share the
 * glyphs that Layout keeps in cache_ until the text or another input of the layout changes.
 * Colour, outline, effect and visible fraction are applied while drawing, so changing them needs
 * no new layout. PreferredSize lays the text out anew, under limits of its own.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace qs {
namespace {

/// In ems.
constexpr float BoldGrowth = 0.015f;
/// The brightest that a tagged colour may be in dark text without an outline.
constexpr float MaxBrightnessOnPaper = 0.5f;

float Brightness(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

std::vector<StyledChar> Parse(const Text& text) {
    if (!text.richText) return ParsePlain(text.GetText());
    return ParseMarkup(text.GetText(), text.sizeTagBase > 0 ? text.sizeTagBase : text.fontSize);
}

TextFit FitOf(const Text& text) {
    return {.rect = text.node().LocalRect(),
            .fontSize = text.fontSize,
            .minFontSize = text.minFontSize,
            .minTagSize = text.minFontSize,
            .alignment = text.alignment,
            .wrap = text.wrap};
}

Color FillOf(const Text& text, const PlacedGlyph& glyph) {
    if (!glyph.color) return text.color;
    Color tagged = glyph.color->WithAlpha(glyph.color->a * text.color.a);
    if (text.outline > 0 || Brightness(text.color) > MaxBrightnessOnPaper) return tagged;
    // White would be dimmed to a mid grey, so it takes the text's own dark colour instead.
    if (*glyph.color == Color::White) return text.color;
    // Darkened yellow is a dull olive, so it turns to amber first.
    if (tagged.r > 0.9f && tagged.b < 0.5f) tagged.g = std::min(tagged.g, 0.56f);
    // Pure green has a brightness of 0.59 and is scaled by 0.85; a colour at or below the limit is
    // scaled by 1.
    const float dimming = MaxBrightnessOnPaper / std::max(Brightness(tagged), MaxBrightnessOnPaper);
    return {tagged.r * dimming, tagged.g * dimming, tagged.b * dimming, tagged.a};
}

}  // namespace

// A layout with the inputs it was made from, except the text: SetText drops the cache itself. Any
// further input that Parse reads must be stored here and compared in Layout.
struct Text::Cache {
    TextFit fit;
    bool richText;
    float sizeTagBase;
    TextLayout layout;
};

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    cache_.reset();
}

std::string Text::PlainText() const { return richText ? StripMarkup(text_) : text_; }

const TextLayout& Text::Layout() const {
    const TextFit fit = FitOf(*this);
    if (!cache_ || cache_->fit != fit || cache_->richText != richText || cache_->sizeTagBase != sizeTagBase) {
        cache_ = std::make_shared<Cache>(Cache{fit, richText, sizeTagBase, LayOutText(Parse(*this), fit)});
    }
    return cache_->layout;
}

Rect Text::Bounds() const { return Layout().bounds; }

int Text::LineCount() const { return Layout().lineCount; }

Vec2 Text::PreferredSize() const {
    TextFit fit = FitOf(*this);
    // No height sets no limit, which also keeps a long line from being broken when wrap is off.
    // The next line switches shrinking off.
    fit.rect.max.y = fit.rect.min.y;
    fit.minFontSize = fontSize;
    return LayOutText(Parse(*this), fit).bounds.Size();
}

void Text::Draw(Painter& painter) const {
    if (color.a <= 0 || text_.empty() || !painter.IsLegible(fontSize)) return;
    const auto& glyphs = Layout().glyphs;
    // Half of 7 glyphs shows 3. The whole text is laid out regardless, so letters keep their
    // places while more appear.
    const int shown = FloorToInt(Clamp01(visibleFraction) * Count(glyphs));

    // All outlines come first, or each would bite into the letter before it.
    for (const bool outlines : {true, false}) {
        if (outlines && outline <= 0) continue;
        for (int i = 0; i < shown; ++i) {
            const PlacedGlyph& glyph = glyphs[i];
            if (glyph.picture) {
                const Rect rect = glyph.PictureRect();
                if (!outlines) painter.Picture(glyph.picture, rect, rect, Color::White.WithAlpha(color.a), false);
                continue;
            }
            LetterShape letter{glyph.code, glyph.pen, glyph.size, FillOf(*this, glyph), glyph.bold ? BoldGrowth : 0};
            if (glyphEffect) {
                // Called once in each pass, so it must give the same pose for an index both times,
                // or outline and letter part.
                const GlyphPose pose = glyphEffect(i);
                // Growth is centred across the advance: at an advance of 20 and a scale of 1.5 the
                // pen moves 5 to the left. The baseline stays.
                letter.pen += pose.offset - Vec2(glyph.advance * (pose.scale - 1) / 2, 0);
                letter.size *= pose.scale;
                letter.color = Lerp(letter.color, Color::White.WithAlpha(letter.color.a), pose.whiteness);
            }
            if (outlines) {
                letter.color = outlineColor.WithAlpha(outlineColor.a * letter.color.a);
                letter.outline = outline;
            }
            painter.Letter(letter);
        }
    }
}

Text& AddWorldText(Node& parent, std::string text, Vec3 localPosition, float fontSize, Color color) {
    Canvas& canvas = Canvas::AddWorld(parent, "Label", localPosition, {}, 1);
    canvas.faceCamera = true;
    Text& label = canvas.node().Add<Text>();
    label.SetText(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

}  // namespace qs
