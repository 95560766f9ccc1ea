#include "engine/ui/text_layout.h"

#include "engine/base/context.h"
#include "engine/ui/font.h"

namespace qs {
namespace {

// In ems.
constexpr float LineHeight = 1.16f;
constexpr float PictureSize = 1.15f;
constexpr float PictureAdvance = 1.25f;
constexpr float LetterSpacing = 0.008f;
/// The font's own blank is so narrow that outlined words would run together.
constexpr float BlankAdvance = 0.27f;

constexpr float ShrinkStep = 0.95f;
constexpr float Tolerance = 1.001f;

struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
    float size = 0;
};

bool IsBlank(const PlacedGlyph& glyph) { return glyph.code == ' '; }

/// Control characters, and the joiners and selectors that only modify an emoji.
bool IsUnseen(char32_t code) { return (code < ' ' && code != '\n') || code == 0x200d || code == 0xfe0f; }

/// Chooses a letter or a picture for each character and measures it at full size.
std::vector<PlacedGlyph> Shape(const std::vector<StyledChar>& chars, const TextFit& fit) {
    Font& font = Slot<Font>();
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(chars.size());
    for (const StyledChar& styled : chars) {
        if (styled.sprite < 0 && IsUnseen(styled.code)) continue;
        PlacedGlyph& glyph = glyphs.emplace_back(PlacedGlyph{
            .code = styled.code,
            .pen = {0, styled.rise * fit.fontSize},
            .size = std::max(styled.size * fit.fontSize, std::min(fit.minTagSize, fit.fontSize)),
            .color = styled.color,
            .bold = styled.bold,
        });
        if (styled.sprite >= 0) {
            glyph.picture = Sprite::Inline(styled.sprite);
        } else if (styled.code > '~' && !font.HasLetter(styled.code)) {
            glyph.code = '?';
            if (font.HasEmoji(styled.code)) AppendCodePoint(glyph.picture.name, styled.code);
        }
        if (glyph.picture) {
            glyph.advance = PictureAdvance * glyph.size;
        } else if (glyph.code != '\n') {
            glyph.advance = (IsBlank(glyph) ? BlankAdvance : font.Advance(glyph.code) + LetterSpacing) * glyph.size;
        }
    }
    return glyphs;
}

Line MeasureLine(const std::vector<PlacedGlyph>& glyphs, int begin, int end, float emptySize) {
    while (end > begin && IsBlank(glyphs[end - 1])) --end;
    Line line{begin, end, 0, begin == end ? emptySize : 0};
    for (int i = begin; i < end; ++i) {
        line.width += glyphs[i].advance;
        line.size = std::max(line.size, glyphs[i].size);
    }
    return line;
}

/// Breaks at line feeds and, past `width`, after the last blank. An overlong word is cut only with `cutWords`.
std::vector<Line> BreakLines(const std::vector<PlacedGlyph>& glyphs, float width, bool cutWords, float emptySize) {
    std::vector<Line> lines;
    int begin = 0;
    int wordBegin = 0;
    float used = 0;
    for (int i = 0; i < Count(glyphs); ++i) {
        used += glyphs[i].advance;
        int next = begin;
        if (glyphs[i].code == '\n') {
            lines.push_back(MeasureLine(glyphs, begin, i, emptySize));
            next = i + 1;
        } else if (IsBlank(glyphs[i])) {
            wordBegin = i + 1;
        } else if (used > width * Tolerance && i > begin && (wordBegin > begin || cutWords)) {
            next = wordBegin > begin ? wordBegin : i;
            lines.push_back(MeasureLine(glyphs, begin, next, emptySize));
        }
        if (next == begin) continue;
        begin = next;
        used = 0;
        i = next - 1;
    }
    lines.push_back(MeasureLine(glyphs, begin, Count(glyphs), emptySize));
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    Vec2 extent;
    for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.size * LineHeight};
    return extent;
}

/// By how much the lines are too large for the room; 1 or less when they fit.
float Excess(const std::vector<Line>& lines, Vec2 room) {
    const Vec2 extent = Extent(lines);
    // The gaps above the first line and below the last may stick out.
    const float height = extent.y - (LineHeight - 1) * lines.front().size;
    return std::max(room.x > 0 ? extent.x / room.x : 0, room.y > 0 ? height / room.y : 0);
}

using FittedLines = std::pair<std::vector<Line>, float>;

bool Fits(const FittedLines& fitted, Vec2 room) { return Excess(fitted.first, room) * fitted.second <= Tolerance; }

/// Broken at the room's width, at the largest scale whose lines fit, or at the smallest one allowed.
FittedLines WrapLines(const std::vector<PlacedGlyph>& glyphs, const TextFit& fit, float minScale) {
    const Vec2 room = fit.rect.Size();
    for (float scale = 1;; scale = std::max(minScale, scale * ShrinkStep)) {
        const bool isLast = scale <= minScale;
        FittedLines fitted{BreakLines(glyphs, room.x / scale, isLast, fit.fontSize), scale};
        if (isLast || Fits(fitted, room)) return fitted;
    }
}

/// The lines at the largest scale that fits, or at the smallest one allowed.
FittedLines FitLines(const std::vector<PlacedGlyph>& glyphs, const TextFit& fit) {
    const Vec2 room = fit.rect.Size();
    const float minScale = std::clamp(fit.minFontSize / fit.fontSize, 0.1f, 1.f);
    if (fit.wrap && room.x > 0) return WrapLines(glyphs, fit, minScale);

    auto lines = BreakLines(glyphs, std::numeric_limits<float>::infinity(), false, fit.fontSize);
    const float scale = std::max(minScale, 1 / std::max(1.f, Excess(lines, room)));
    FittedLines line{std::move(lines), scale};
    // A line that is too long even at the least size would be cut by its box; one that is tall enough for more
    // lines takes them.
    if (Fits(line, room) || room.x <= 0 || room.y <= 0) return line;
    FittedLines wrapped = WrapLines(glyphs, fit, minScale);
    return Fits(wrapped, room) ? std::move(wrapped) : std::move(line);
}

}  // namespace

bool TextFit::operator==(const TextFit& other) const {
    return rect.min == other.rect.min && rect.max == other.rect.max && fontSize == other.fontSize &&
           minFontSize == other.minFontSize && minTagSize == other.minTagSize && alignment == other.alignment &&
           wrap == other.wrap;
}

Rect PlacedGlyph::PictureRect() const {
    const Vec2 center = pen + Vec2(advance, Font::CapHeight * size) * 0.5f;
    return {center - PictureSize * size / 2, center + PictureSize * size / 2};
}

TextLayout LayOutText(const std::vector<StyledChar>& chars, const TextFit& fit) {
    if (chars.empty() || !(fit.fontSize > 0)) return {};
    const std::vector<PlacedGlyph> glyphs = Shape(chars, fit);
    const auto [lines, scale] = FitLines(glyphs, fit);

    const Vec2 shares = AlignmentShares(fit.alignment);
    const Vec2 extent = Extent(lines) * scale;
    const Vec2 spare = fit.rect.Size() - extent;
    const float left = fit.rect.min.x + spare.x * shares.x;
    float top = fit.rect.max.y - spare.y * shares.y;

    TextLayout layout{.bounds = {{left, top - extent.y}, {left + extent.x, top}},
                      .fontSize = fit.fontSize * scale,
                      .lineCount = Count(lines)};
    layout.glyphs.reserve(glyphs.size());
    for (const Line& line : lines) {
        // Capitals are centred in their line.
        const float baseline = top - line.size * scale * (LineHeight + Font::CapHeight) / 2;
        float x = left + (extent.x - line.width * scale) * shares.x;
        for (int i = line.begin; i < line.end; ++i) {
            PlacedGlyph& glyph = layout.glyphs.emplace_back(glyphs[i]);
            glyph.pen = {x, baseline + glyph.pen.y * scale};
            glyph.size *= scale;
            glyph.advance *= scale;
            x += glyph.advance;
        }
        top -= line.size * scale * LineHeight;
    }
    return layout;
}

}  // namespace qs
