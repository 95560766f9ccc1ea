#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace qs {

/// The one texture of the interface: letters and pictures, each rasterised when it is first drawn.
class Atlas {
public:
    static constexpr int Size = 2048;

    struct Region {
        /// Texture coordinates of the bottom left and top right corners.
        Rect uv;
        /// For a letter, where it lies from the pen, in ems. Empty when there is nothing to draw.
        Rect bounds;
    };
    /// Pixels that have yet to reach the texture.
    struct Patch {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    const Region& Letter(char32_t code);
    /// In a size that suits so many pixels.
    const Region& Picture(const Sprite& sprite, float pixels, bool greyed);

    /// The `index`th square of that size for the caller to fill, bottom row first.
    const Region& Blank(int size, int index);
    /// The size of blank that suits so many pixels.
    static int BlankSize(float pixels);

    /// Something has found no room. Start over with a new atlas.
    bool IsFull() const { return full_; }
    std::vector<Patch> TakePatches() { return std::exchange(patches_, {}); }

private:
    struct Shelf {
        int y, height, used;
    };

    Region Place(const Bitmap& bitmap, Rect bounds);

    std::unordered_map<char32_t, Region> letters_;
    std::map<std::tuple<int, bool, std::string>, Region> pictures_;
    std::map<std::pair<int, int>, Region> blanks_;
    std::vector<Shelf> shelves_;
    std::vector<Patch> patches_;
    bool full_ = false;
};

}  // namespace qs
