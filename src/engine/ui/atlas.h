#pragma once

#include <exception>
#include <map>
#include <memory>
#include <optional>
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

    Atlas();
    ~Atlas();
    Atlas(Atlas&&) noexcept;
    Atlas& operator=(Atlas&&) noexcept;

    /// Something has found no room. Start over with a new atlas.
    bool IsFull() const { return full_; }
    /// Begins to draw, on other threads, the letters and pictures that have been placed since the last time, when
    /// there are many, so that the caller can go on with other work meanwhile. Nothing else of the atlas may be used
    /// until `TakePatches`.
    void BeginDrawing();
    /// Draws what is still to be drawn, and hands over the patches.
    std::vector<Patch> TakePatches();

private:
    struct Shelf {
        int y, height, used;
    };
    /// A letter or picture whose pixels are still to be drawn, and the patch that they go into.
    struct PendingLetter {
        std::size_t patch;
        LetterOutline outline;
    };
    struct PendingPicture {
        std::size_t patch;
        Sprite sprite;
        int size;
        bool greyed;
        std::exception_ptr fault;
    };

    /// Room of that size, with the index of a clear patch to fill; none when there is no room left.
    struct Reserved {
        Region region;
        std::optional<std::size_t> patch;
    };

    /// The threads that draw the pending letters and pictures, each taking the next that no one has.
    struct Drawing;

    Region Place(const Bitmap& bitmap, Rect bounds);
    Reserved Reserve(glm::ivec2 size, Rect bounds);
    void StartDrawing();
    void DrawSome(Drawing& drawing);
    void FinishDrawing();

    std::unordered_map<char32_t, Region> letters_;
    std::map<std::tuple<int, bool, std::string>, Region> pictures_;
    std::map<std::pair<int, int>, Region> blanks_;
    std::vector<Shelf> shelves_;
    std::vector<Patch> patches_;
    std::vector<PendingLetter> pendingLetters_;
    std::vector<PendingPicture> pendingPictures_;
    std::unique_ptr<Drawing> drawing_;
    bool full_ = false;
};

}  // namespace qs
