/*
 * Packs letters, icons and blank squares into one texture and hands out where each lies. A first
 * request reserves room on a shelf, remembers the region in a map, and queues the pixels as
 * pending; later requests find the map entry. BeginDrawing may start helper threads on the pending
 * items, and TakePatches finishes them and gives the caller the bitmaps to upload. The helpers
 * work directly on the patch and pending vectors, so nothing may be added to these while they run.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <thread>

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/ui/icons.h"

namespace qs {
namespace {

/// No picture is shrunk by more than the step between two of these, which plain filtering does well.
constexpr int PictureSizes[] = {24, 34, 48, 68, 96, 136, 192, 272, 384};
// Rounding up to a few sizes lets requests for similar sizes share a blank: 200 pixels gives 272.
constexpr int BlankSizes[] = {128, 192, 272, 384, 544, 768};
// Shelf heights are multiples of this, so that pictures of nearly the same height share a shelf.
constexpr int ShelfStep = 8;
/// Clear pixels around each region, so that filtering never reaches a neighbour.
constexpr int Border = 1;

/// Into a patch, inside its clear frame.
void CopyInto(Bitmap& framed, const Bitmap& bitmap) {
    // Row by row, since a patch is two pixels wider than its picture and the rows do not line up
    // in memory.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(framed.At(Border, Border + y), bitmap.At(0, y), 4 * static_cast<std::size_t>(bitmap.width));
}

}  // namespace

// The entry is made before anything can fail, so a letter with no outline, or one that found no
// room, stays in the map with an empty region and is not tried again.
const Atlas::Region& Atlas::Letter(char32_t code) {
    const auto [entry, isNew] = letters_.try_emplace(code);
    if (isNew) {
        LetterOutline outline = Slot<Font>().Outline(code);
        if (outline.IsEmpty()) return entry->second;
        const Reserved room = Reserve(outline.FieldSize(), outline.Bounds());
        entry->second = room.region;
        // The patch is an optional index, so patch 0 counts as room too.
        if (room.patch) pendingLetters_.push_back({*room.patch, std::move(outline)});
    }
    return entry->second;
}

const Atlas::Region& Atlas::Picture(const Sprite& sprite, float pixels, bool greyed) {
    const Icons& icons = Slot<Icons>();
    // The search stops before the last size, which so serves for everything larger: 50 gives 68,
    // and 500 gives 384.
    const int* fitting = std::lower_bound(std::begin(PictureSizes), std::end(PictureSizes) - 1, pixels);
    const int size = std::min(*fitting, icons.LargestSize(sprite));
    const auto [entry, isNew] = pictures_.try_emplace({size, greyed, sprite.name});
    if (isNew) {
        // Reported at once, and then left out.
        if (!icons.Has(sprite)) {
            Guarded("drawing an icon", [&] { icons.Render(sprite, size, greyed); });
            return entry->second;
        }
        const Reserved room = Reserve({size, size}, {{0, 0}, {1, 1}});
        entry->second = room.region;
        if (room.patch) pendingPictures_.push_back({*room.patch, sprite, size, greyed, nullptr});
    }
    return entry->second;
}

int Atlas::BlankSize(float pixels) {
    return *std::lower_bound(std::begin(BlankSizes), std::end(BlankSizes) - 1, pixels);
}

const Atlas::Region& Atlas::Blank(int size, int index) {
    const auto [entry, isNew] = blanks_.try_emplace({size, index});
    if (isNew) {
        // Goes through Place, not the pending list, so its clear patch is ready at once.
        entry->second = Place(Bitmap(size, size), {{0, 0}, {1, 1}});
        // Reserve makes regions for bitmaps with the top row first. The caller fills this one from
        // the bottom row, so its vertical coordinates run the other way.
        std::swap(entry->second.uv.min.y, entry->second.uv.max.y);
    }
    return entry->second;
}

struct Atlas::Drawing {
    /// Found on the calling thread, as the others touch no context.
    const Icons* icons = nullptr;
    // Counts through the letters first and then the pictures.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> helpers;
};

// Defined here, where Drawing is complete, as the unique_ptr to it needs that to delete it.
Atlas::Atlas() = default;
Atlas::~Atlas() { FinishDrawing(); }
Atlas::Atlas(Atlas&& other) noexcept { *this = std::move(other); }

Atlas& Atlas::operator=(Atlas&& other) noexcept {
    // Helpers hold a pointer to their atlas and use its vectors, so both sides must come to rest
    // before anything is moved.
    FinishDrawing();
    other.FinishDrawing();
    letters_ = std::move(other.letters_);
    pictures_ = std::move(other.pictures_);
    blanks_ = std::move(other.blanks_);
    shelves_ = std::move(other.shelves_);
    patches_ = std::move(other.patches_);
    pendingLetters_ = std::move(other.pendingLetters_);
    pendingPictures_ = std::move(other.pendingPictures_);
    full_ = other.full_;
    return *this;
}

void Atlas::BeginDrawing() {
    // A thread is worth starting for a few of them; a screen of new text and icons brings dozens.
    constexpr std::size_t PerThread = 4;
    const std::size_t count = pendingLetters_.size() + pendingPictures_.size();
    if (drawing_ || count < PerThread) return;
    StartDrawing();
    // Ten pending items start two helpers. The inner max covers hardware_concurrency answering 0
    // when it does not know.
    const std::size_t threads =
        std::clamp<std::size_t>(count / PerThread, 1, std::max(std::thread::hardware_concurrency(), 1u));
    for (std::size_t i = 0; i < threads; ++i)
        drawing_->helpers.push_back(
            std::async(std::launch::async, [this, &drawing = *drawing_] { DrawSome(drawing); }));
}

std::vector<Atlas::Patch> Atlas::TakePatches() {
    // Blanks leave patches without anything pending, so there may still be some to hand over.
    if (pendingLetters_.empty() && pendingPictures_.empty()) return std::exchange(patches_, {});
    if (!drawing_) StartDrawing();
    // This thread helps with what is left.
    DrawSome(*drawing_);
    // The shared counter may have run out while helpers are still busy with their last items, so
    // the patches are complete only after this wait.
    FinishDrawing();
    for (const PendingPicture& picture : pendingPictures_) {
        // Faults kept by any thread come out here, on the calling thread, and before the pending
        // list that holds them is cleared.
        if (picture.fault) Guarded("drawing an icon", [&] { std::rethrow_exception(picture.fault); });
    }
    pendingLetters_.clear();
    pendingPictures_.clear();
    return std::exchange(patches_, {});
}

void Atlas::StartDrawing() {
    drawing_ = std::make_unique<Drawing>();
    if (!pendingPictures_.empty()) drawing_->icons = &Slot<Icons>();
}

void Atlas::DrawSome(Drawing& drawing) {
    const std::size_t letters = pendingLetters_.size();
    const std::size_t count = letters + pendingPictures_.size();
    // The atomic step gives each index to one thread alone. Each item writes only its own patch
    // and its own fault, so no lock is needed. With 3 letters, index 3 is the first picture.
    for (std::size_t i = drawing.next++; i < count; i = drawing.next++) {
        if (i < letters) {
            const PendingLetter& letter = pendingLetters_[i];
            CopyInto(patches_[letter.patch].bitmap, letter.outline.Field().bitmap);
            continue;
        }
        PendingPicture& picture = pendingPictures_[i - letters];
        try {
            CopyInto(patches_[picture.patch].bitmap,
                     drawing.icons->Render(picture.sprite, picture.size, picture.greyed));
        } catch (...) {
            picture.fault = std::current_exception();
        }
    }
}

void Atlas::FinishDrawing() {
    if (!drawing_) return;
    for (std::future<void>& helper : drawing_->helpers) helper.get();
    drawing_.reset();
}

Atlas::Region Atlas::Place(const Bitmap& bitmap, Rect bounds) {
    if (bitmap.bytes.empty()) return {};
    const Reserved room = Reserve({bitmap.width, bitmap.height}, bounds);
    if (room.patch) CopyInto(patches_[*room.patch].bitmap, bitmap);
    return room.region;
}

Atlas::Reserved Atlas::Reserve(glm::ivec2 size, Rect bounds) {
    Bitmap framed(size.x + 2 * Border, size.y + 2 * Border);
    // Rounds up: a picture of 34 is 36 with its border, and gets a shelf of 40.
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
    // Braces evaluate from left to right: the patch takes the old end of the shelf, the shelf
    // grows by the framed width, and only then is the bitmap moved away.
    patches_.push_back({std::exchange(shelf->used, shelf->used + framed.width), shelf->y, std::move(framed)});
    // The first corner is the bottom left, which has the larger y as rows run downwards. A 34
    // pixel picture at the origin spans (1, 35) to (35, 1), divided by Size.
    return {{{(corner + Vec2(0, size.y)) / float{Size}, (corner + Vec2(size.x, 0)) / float{Size}}, bounds},
            patches_.size() - 1};
}

}  // namespace qs
