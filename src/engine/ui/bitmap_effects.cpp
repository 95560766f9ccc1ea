/*
 * Reshapes and recolours bitmaps in memory: fitting, turning, tinting, greying and laying one over
 * another. Colours are premultiplied by alpha, so tones are found by dividing by alpha and new
 * colours are multiplied by it again. Tone and ForEachPixel carry the recolouring, while fitting
 * is one scaling pass run twice.
 */
#include "engine/ui/bitmap_effects.h"

#include <cstring>

namespace qs {
namespace {

/// Tones up to the first count as outline, and from the second on as paint.
constexpr float OutlineTone = 0.16f;
constexpr float PaintTone = 0.3f;

/// From 0 to 1, whatever the pixel's alpha.
float Tone(const std::uint8_t* pixel) {
    // A half clear white pixel, 128 in all four channels, has tone 1. Clear pixels are caught
    // first, as they would divide by zero.
    return pixel[3] == 0 ? 0 : std::min(1.f, (0.3f * pixel[0] + 0.59f * pixel[1] + 0.11f * pixel[2]) / pixel[3]);
}

template <class Action>
void ForEachPixel(Bitmap& bitmap, Action action) {
    for (std::uint8_t *pixel = bitmap.bytes.data(), *end = pixel + bitmap.bytes.size(); pixel != end; pixel += 4) {
        if (pixel[3] != 0) action(pixel);
    }
}

/// Scales each row to `length` pixels, of which the source takes up `used`, by averaging what each pixel covers.
/// The rows come out as columns, so doing it twice scales both ways.
Bitmap ScaleRowsIntoColumns(const Bitmap& source, int length, float used) {
    Bitmap scaled(source.height, length);
    const float step = source.width / used;
    for (int x = 0; x < length; ++x) {
        // The margin is split evenly. With 100 source pixels, 50 used and a length of 64, the step
        // is 2 and output 7 starts at source 0; output 0 starts at -14, covers nothing and stays
        // clear.
        const float from = (x - (length - used) / 2) * step;
        const int first = std::max(0, FloorToInt(from));
        const int last = std::min(source.width, CeilToInt(from + step));
        // Starting at a half makes the cut to whole bytes below round to the nearest.
        std::vector<float> sums(4 * source.height, 0.5f);
        for (int column = first; column < last; ++column) {
            const float weight =
                (std::min(from + step, column + 1.f) - std::max(from, static_cast<float>(column))) / step;
            const std::uint8_t* pixel = source.At(column, 0);
            float* sum = sums.data();
            for (int y = 0; y < source.height; ++y, pixel += 4 * source.width, sum += 4) {
                for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel] * weight;
            }
        }
        std::copy(sums.data(), sums.data() + sums.size(), scaled.At(0, x));
    }
    return scaled;
}

}  // namespace

Bitmap FitSquare(Bitmap source, int size) {
    if (source.width == size && source.height == size) return source;
    if (source.bytes.empty()) return {size, size};
    const float scale = static_cast<float>(size) / std::max(source.width, source.height);
    // A 200 by 100 source fitted to 50 fills the width and uses 25 rows, with 12.5 clear on either
    // side.
    return ScaleRowsIntoColumns(ScaleRowsIntoColumns(source, size, source.width * scale), size, source.height * scale);
}

Bitmap TurnLeft(const Bitmap& source) {
    Bitmap turned(source.height, source.width);
    for (int y = 0; y < source.height; ++y) {
        // The top right pixel lands at the top left.
        for (int x = 0; x < source.width; ++x) std::memcpy(turned.At(y, source.width - 1 - x), source.At(x, y), 4);
    }
    return turned;
}

void Repaint(Bitmap& bitmap, Color tint) {
    float sum = 0;
    int count = 0;
    ForEachPixel(bitmap, [&](const std::uint8_t* pixel) {
        if (Tone(pixel) < PaintTone) return;
        sum += Tone(pixel);
        ++count;
    });
    // With no paint there is no average to divide by, and the bitmap stays as it is.
    if (count == 0) return;

    const float average = sum / count;
    const float paint[] = {tint.r, tint.g, tint.b};
    ForEachPixel(bitmap, [&](std::uint8_t* pixel) {
        const float tone = Tone(pixel);
        const float coverage = InverseLerp(OutlineTone, PaintTone, tone);
        for (int channel = 0; channel < 3; ++channel) {
            // With an average of 0.5 and a tint channel of 0.8, tone 0.25 gives 0.4 and tone 1
            // gives 1. The floor of 0.35 keeps small differences above a bright average from
            // jumping to white.
            const float value = tone < average
                                    ? paint[channel] * tone / average
                                    : Lerp(paint[channel], 1, (tone - average) / std::max(1 - average, 0.35f));
            pixel[channel] = static_cast<std::uint8_t>(Lerp(pixel[channel], value * pixel[3], coverage));
        }
    });
}

void MakeGrey(Bitmap& bitmap) {
    ForEachPixel(bitmap, [](std::uint8_t* pixel) {
        const float grey = Lerp(0.1f, 0.85f, Tone(pixel)) * pixel[3];
        pixel[0] = pixel[1] = static_cast<std::uint8_t>(grey);
        // The brightest grey is 0.85, so blue reaches at most about 0.95 of alpha and cannot
        // overflow.
        pixel[2] = static_cast<std::uint8_t>(grey * 1.12f);
    });
}

void Overlay(Bitmap& bitmap, const Bitmap& top, int left, int up) {
    for (int y = 0; y < top.height; ++y) {
        const std::uint8_t* from = top.At(0, y);
        std::uint8_t* to = bitmap.At(left, up + y);
        for (int i = 0; i < 4 * top.width; ++i) {
            // Setting the two low bits finds the alpha of the pixel that a byte belongs to: byte 5
            // looks at byte 7.
            to[i] = static_cast<std::uint8_t>(std::min(255, from[i] + to[i] * (255 - from[i | 3]) / 255));
        }
    }
}

}  // namespace qs
