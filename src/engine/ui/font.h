#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace qs {

/// RGBA pixels with the colours multiplied by alpha, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), bytes(4 * columns * rows) {}

    std::uint8_t* At(int x, int y) { return &bytes[4 * (y * width + x)]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[4 * (y * width + x)]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

/// A letter as distances to its edge, from which any size and outline can be drawn.
struct DistanceField {
    static constexpr int PixelsPerEm = 56;
    /// Alpha falls from a half at the edge to nothing this far outside it, in ems.
    static constexpr float Reach = 0.2f;

    Bitmap bitmap;
    /// Where the bitmap lies from the pen, in ems.
    Rect bounds;
};

/// A letter's edge, taken from the font; its field can then be worked out on any thread.
class LetterOutline {
public:
    /// A straight piece of the edge, in pixels. Plain floats: the distance loop must be quick in a debug build too.
    struct Segment {
        float x, y, dx, dy, inverseLengthSquared;
    };

    LetterOutline() = default;
    explicit LetterOutline(std::vector<Segment> segments);

    /// True for a letter with nothing to draw, such as a space.
    bool IsEmpty() const { return segments_.empty(); }
    /// The field's size, in pixels.
    glm::ivec2 FieldSize() const { return glm::ivec2(high_ - low_); }
    /// Where the field lies from the pen, in ems.
    Rect Bounds() const;
    DistanceField Field() const;

private:
    std::vector<Segment> segments_;
    Vec2 low_, high_;
};

/// The text font and the emoji font. Reached through `Slot<Font>()`; throws when a file is missing. Only its emoji
/// may be asked for on other threads than the game's.
class Font {
public:
    /// In ems.
    static constexpr float CapHeight = 0.73f;

    Font();
    ~Font();

    bool HasLetter(char32_t code);
    bool HasEmoji(char32_t code);
    /// How far the pen moves, in ems.
    float Advance(char32_t code);
    LetterOutline Outline(char32_t code);
    DistanceField Letter(char32_t code) { return Outline(code).Field(); }
    /// At the font's own size; empty when there is no such emoji.
    Bitmap Emoji(char32_t code);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace qs
