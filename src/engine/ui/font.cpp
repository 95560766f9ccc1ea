/*
 * Turns letters into distance fields and emoji into bitmaps by way of FreeType. For a letter,
 * Outline loads the glyph in font units, Flattener cuts its curves into straight segments in field
 * pixels, and LetterOutline keeps those with their box, so that Field needs no FreeType any more.
 * Emoji are copied out of the face as ready pictures. Both faces hold just the glyph loaded last:
 * the emoji face is used under a mutex, while the text face and the cached advances have none.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/base/build_info.h"

namespace qs {
namespace {

constexpr int StepsPerCurve = 5;

using Segment = LetterOutline::Segment;

// In pixels of the field: 0.2 em of 56 pixels is 11.2.
constexpr float Reach = DistanceField::Reach * DistanceField::PixelsPerEm;

/// Turns a glyph's curves into segments.
class Flattener {
public:
    Flattener(FT_Outline& outline, float scale) : scale_(scale) {
        // The two zeros ask for coordinates as they are, without shift or offset. A callback that
        // returned anything but 0 would stop the walk.
        const FT_Outline_Funcs callbacks{&Move, &Line, &Conic, &Cubic, 0, 0};
        FT_Outline_Decompose(&outline, &callbacks, this);
    }

    std::vector<Segment> segments;

private:
    using Point = const FT_Vector*;

    static Flattener& Self(void* self) { return *static_cast<Flattener*>(self); }
    Vec2 Pixels(Point point) const { return Vec2(point->x, point->y) * scale_; }

    static int Move(Point to, void* self) {
        // Starts a new contour without drawing. FreeType ends each contour with a line back to its
        // start, and the winding count relies on such closed loops.
        Self(self).pen_ = Self(self).Pixels(to);
        return 0;
    }
    static int Line(Point to, void* self) {
        Self(self).LineTo(Self(self).Pixels(to));
        return 0;
    }
    static int Conic(Point control, Point to, void* self) {
        Flattener& path = Self(self);
        const Vec2 middle = path.Pixels(control);
        // The same curve written as a cubic: its controls lie two thirds of the way from each end
        // to the single one. With ends 0 and 6 and control 3, they are 2 and 4.
        path.CurveTo(Lerp(path.pen_, middle, 2.f / 3), Lerp(path.Pixels(to), middle, 2.f / 3), path.Pixels(to));
        return 0;
    }
    static int Cubic(Point first, Point second, Point to, void* self) {
        Flattener& path = Self(self);
        path.CurveTo(path.Pixels(first), path.Pixels(second), path.Pixels(to));
        return 0;
    }

    void LineTo(Vec2 to) {
        const Vec2 step = to - pen_;
        // A step of no length is dropped, since its inverse squared length would be a division by
        // zero.
        if (step != Vec2(0)) segments.push_back({pen_.x, pen_.y, step.x, step.y, 1 / glm::dot(step, step)});
        pen_ = to;
    }
    void CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        const Vec2 from = pen_;
        for (int i = 1; i <= StepsPerCurve; ++i) {
            const float t = static_cast<float>(i) / StepsPerCurve;
            const float s = 1 - t;
            LineTo(s * s * s * from + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * to);
        }
    }

    float scale_;
    Vec2 pen_;
};

/// Positive inside the letter, and no further than `reach`.
float SignedDistance(const Segment* begin, const Segment* end, float x, float y, float reach) {
    // Starting from the reach caps the result: with no edge nearer, it is exactly `reach` or
    // `-reach`.
    float nearest = reach * reach;
    int winding = 0;
    for (const Segment* edge = begin; edge != end; ++edge) {
        const float px = x - edge->x;
        const float py = y - edge->y;
        // How far along the edge the nearest point lies, from 0 at its start to 1 at its end;
        // clamped, so that beyond an end the distance is to that end.
        float t = (px * edge->dx + py * edge->dy) * edge->inverseLengthSquared;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const float ex = px - edge->dx * t;
        const float ey = py - edge->dy * t;
        if (ex * ex + ey * ey < nearest) nearest = ex * ex + ey * ey;
        // Counts the edges that cross the row to the right of the point, up as 1 and down as -1.
        // In the hole of an "o" the two contours cancel out to 0, which means outside. The first
        // test fails for level edges, so the division by `dy` never meets 0.
        if ((py < 0) != (py < edge->dy) && px < edge->dx * py / edge->dy) winding += edge->dy > 0 ? 1 : -1;
    }
    return std::sqrt(nearest) * (winding != 0 ? 1 : -1);
}

}  // namespace

struct Font::Faces {
    // This closes both faces too, as they belong to the library. It also runs when the constructor
    // of Font throws halfway.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Open(const char* path) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path, 0, &face) != 0) {
            throw std::runtime_error(std::string("cannot read the font ") + path);
        }
        return face;
    }

    FT_Library library = nullptr;
    FT_Face text = nullptr;
    FT_Face emoji = nullptr;
    /// Pictures are drawn on several threads, and all of them may need emoji.
    std::mutex emojiInUse;
    // In ems, each filled in when first asked for.
    std::unordered_map<char32_t, float> advances;
};

LetterOutline::LetterOutline(std::vector<Segment> segments) : segments_(std::move(segments)) {
    if (segments_.empty()) return;
    low_ = high_ = Vec2(segments_[0].x, segments_[0].y);
    // Looking at the starts is enough, because in a closed contour each end is the start of
    // another segment.
    for (const Segment& edge : segments_) {
        low_ = glm::min(low_, Vec2(edge.x, edge.y));
        high_ = glm::max(high_, Vec2(edge.x, edge.y));
    }
    // Leaves room for the whole falloff and lands on whole pixels: a low of 3.4 becomes -7.8, then
    // -8.
    low_ = glm::floor(low_ - Reach);
    high_ = glm::ceil(high_ + Reach);
}

Rect LetterOutline::Bounds() const {
    return {low_ / float{DistanceField::PixelsPerEm}, high_ / float{DistanceField::PixelsPerEm}};
}

DistanceField LetterOutline::Field() const {
    if (IsEmpty()) return {};
    const glm::ivec2 size = FieldSize();
    DistanceField field{Bitmap(size.x, size.y), Bounds()};
    std::vector<Segment> near;
    for (int row = 0; row < size.y; ++row) {
        // Rows are sampled a hair off centre, so that none passes exactly through a joint between two segments.
        const float y = high_.y - row - 0.5003f;
        near.clear();
        for (const Segment& edge : segments_) {
            // Keeps the edges whose span of heights comes within reach of this row. Those left out
            // can neither be the nearest nor cross the row, so the result is the same with fewer
            // edges to test.
            if (std::abs(edge.y + edge.dy / 2 - y) <= Reach + std::abs(edge.dy) / 2) near.push_back(edge);
        }
        std::uint8_t* pixel = field.bitmap.At(0, row);
        for (int column = 0; column < size.x; ++column, pixel += 4) {
            const float distance =
                SignedDistance(near.data(), near.data() + near.size(), low_.x + column + 0.5f, y, Reach);
            // The edge gives 128, the full reach inside 255 and the full reach outside 0; 5.6
            // pixels outside gives 64. Only alpha is written, the colours stay 0.
            pixel[3] = static_cast<std::uint8_t>(std::min(255.f, 128 + 127.5f * distance / Reach));
        }
    }
    return field;
}

Font::Font() : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) != 0) throw std::runtime_error("cannot start FreeType");
    faces_->text = faces_->Open(build::TextFont);
    faces_->emoji = faces_->Open(build::EmojiFont);
    // Pictures in the font come in fixed sizes; the first is chosen once, for all later loads.
    FT_Select_Size(faces_->emoji, 0);
}

// Defined here, where Faces is complete, as the unique_ptr needs to delete it.
Font::~Font() = default;

bool Font::HasLetter(char32_t code) { return FT_Get_Char_Index(faces_->text, code) != 0; }

bool Font::HasEmoji(char32_t code) {
    const std::scoped_lock lock(faces_->emojiInUse);
    return FT_Get_Char_Index(faces_->emoji, code) != 0;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = faces_->advances.try_emplace(code);
    if (isNew) {
        FT_Fixed advance = 0;
        // Unscaled, the advance is in font units: 1024 in a font of 2048 per em gives 0.5. A
        // character that the font lacks gets the advance of glyph 0.
        FT_Get_Advance(faces_->text, FT_Get_Char_Index(faces_->text, code), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / faces_->text->units_per_EM;
    }
    return entry->second;
}

LetterOutline Font::Outline(char32_t code) {
    const FT_Face face = faces_->text;
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0) return {};
    // The outline belongs to the face and lasts until the next load, so it is cut into segments at
    // once.
    Flattener path(face->glyph->outline, float{DistanceField::PixelsPerEm} / face->units_per_EM);
    return LetterOutline(std::move(path.segments));
}

Bitmap Font::Emoji(char32_t code) {
    // HasEmoji locks the mutex itself, so it must be called before the lock below: taking it twice
    // on one thread would hang.
    if (!HasEmoji(code)) return {};
    const std::scoped_lock lock(faces_->emojiInUse);
    if (FT_Load_Char(faces_->emoji, code, FT_LOAD_COLOR) != 0) return {};
    // This is the face's own buffer, which the next load overwrites; the lock must last until the
    // copy is done.
    const FT_Bitmap& source = faces_->emoji->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    Bitmap bitmap(source.width, source.rows);
    for (int y = 0; y < bitmap.height; ++y) {
        // A source row may be longer than its pixels, hence `pitch` rather than four times the
        // width.
        const std::uint8_t* from = source.buffer + y * source.pitch;
        std::uint8_t* to = bitmap.At(0, y);
        for (int x = 0; x < bitmap.width; ++x, from += 4, to += 4) {
            // Swaps blue and red, from BGRA to RGBA. FreeType's colours are already multiplied by
            // alpha, as Bitmap wants them.
            for (int channel = 0; channel < 3; ++channel) to[channel] = from[2 - channel];
            to[3] = from[3];
        }
    }
    return bitmap;
}

}  // namespace qs
