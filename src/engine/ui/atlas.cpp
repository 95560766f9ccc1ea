#include "engine/ui/atlas.h"

#include <cstring>

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/ui/icons.h"

namespace qs {
namespace {

/// No picture is shrunk by more than the step between two of these, which plain filtering does well.
constexpr int PictureSizes[] = {24, 34, 48, 68, 96, 136, 192, 272, 384};
constexpr int BlankSizes[] = {128, 192, 272, 384, 544, 768};
constexpr int ShelfStep = 8;
/// Clear pixels around each region, so that filtering never reaches a neighbour.
constexpr int Border = 1;

}  // namespace

const Atlas::Region& Atlas::Letter(char32_t code) {
    const auto [entry, isNew] = letters_.try_emplace(code);
    if (isNew) {
        const DistanceField field = Slot<Font>().Letter(code);
        entry->second = Place(field.bitmap, field.bounds);
    }
    return entry->second;
}

const Atlas::Region& Atlas::Picture(const Sprite& sprite, float pixels, bool greyed) {
    const Icons& icons = Slot<Icons>();
    const int* fitting = std::lower_bound(std::begin(PictureSizes), std::end(PictureSizes) - 1, pixels);
    const int size = std::min(*fitting, icons.LargestSize(sprite));
    const auto [entry, isNew] = pictures_.try_emplace({size, greyed, sprite.name});
    if (isNew) {
        Guarded("drawing an icon",
                [&] { entry->second = Place(icons.Render(sprite, size, greyed), {{0, 0}, {1, 1}}); });
    }
    return entry->second;
}

int Atlas::BlankSize(float pixels) {
    return *std::lower_bound(std::begin(BlankSizes), std::end(BlankSizes) - 1, pixels);
}

const Atlas::Region& Atlas::Blank(int size, int index) {
    const auto [entry, isNew] = blanks_.try_emplace({size, index});
    if (isNew) {
        entry->second = Place(Bitmap(size, size), {{0, 0}, {1, 1}});
        std::swap(entry->second.uv.min.y, entry->second.uv.max.y);
    }
    return entry->second;
}

Atlas::Region Atlas::Place(const Bitmap& bitmap, Rect bounds) {
    if (bitmap.bytes.empty()) return {};
    Bitmap framed(bitmap.width + 2 * Border, bitmap.height + 2 * Border);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(framed.At(Border, Border + y), bitmap.At(0, y), 4 * bitmap.width);

    const int height = (framed.height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& each) { return each.height == height && each.used + framed.width <= Size; });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > Size) {
            full_ = true;
            return {};
        }
        shelf = shelves_.insert(shelves_.end(), {y, height, 0});
    }

    const Vec2 corner(shelf->used + Border, shelf->y + Border);
    patches_.push_back({std::exchange(shelf->used, shelf->used + framed.width), shelf->y, std::move(framed)});
    return {{(corner + Vec2(0, bitmap.height)) / float{Size}, (corner + Vec2(bitmap.width, 0)) / float{Size}}, bounds};
}

}  // namespace qs
