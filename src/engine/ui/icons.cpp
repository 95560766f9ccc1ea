/*
 * Looks an icon up by name and draws it as a square bitmap. The constructor gathers the tables and
 * SVG files into one map, which nothing changes afterwards. Render hands over to Compose, which
 * calls itself for icons that refer to others and treats a name not in the map as an emoji.
 */
#include "engine/ui/icons.h"

#include <SDL_image.h>

#include <boost/describe.hpp>

#include "engine/base/assets.h"
#include "engine/base/context.h"
#include "engine/ui/bitmap_effects.h"
#include "engine/ui/markup.h"

namespace qs {

BOOST_DESCRIBE_STRUCT(IconData, (), (emoji, svg, same, tint, mark, turns))

namespace {

constexpr int EmojiSize = 136;
constexpr int LargestSvgSize = 384;
constexpr float MarkScale = 0.56f;
/// Icons that refer to each other more deeply than this go round in a circle.
constexpr int MaxDepth = 4;

Bitmap RenderSvg(const std::string& path, int size) {
    const std::string source = ReadAssetFile(path);
    // The stream reads straight from `source` without copying it, so the string must outlive it.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromConstMem(source.data(), Count(source)),
                                                                 SDL_RWclose);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSizedSVG_RW(stream.get(), size, size),
                                                                       SDL_FreeSurface);
    if (!surface) throw AssetError(path + ": " + SDL_GetError());
    Bitmap bitmap(surface->w, surface->h);
    // Multiplying treats the three colours alike, so it is enough that alpha comes last, as here.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.bytes.data(), 4 * bitmap.width);
    // The loader keeps the drawing's proportions, so a wide or tall one does not fill the square
    // by itself.
    return FitSquare(std::move(bitmap), size);
}

}  // namespace

Icons::Icons() : font_(Slot<Font>()) {
    const std::vector<std::string> paths = ListAssets("icons");
    for (const std::string& path : paths) {
        if (!path.ends_with(".json")) continue;
        for (auto [name, icon] : LoadAsset<std::map<std::string, IconData>>(path)) {
            if (!icon.svg.empty()) icon.svg = "icons/svg/" + icon.svg;
            // `emplace` keeps what is there: of two tables with the same name the first listed
            // wins, and a table entry wins over an SVG file, as those are added last.
            icons_.emplace(name, std::move(icon));
        }
    }
    for (const std::string& path : paths) {
        if (path.ends_with(".svg")) icons_.emplace(std::filesystem::path(path).stem(), IconData{.svg = path});
    }
}

bool Icons::Has(const Sprite& sprite) const { return icons_.contains(sprite.name) || EmojiOf(sprite.name) != 0; }

int Icons::LargestSize(const Sprite& sprite) const {
    const auto found = icons_.find(sprite.name);
    return found == icons_.end() || !found->second.emoji.empty() ? EmojiSize : LargestSvgSize;
}

char32_t Icons::EmojiOf(std::string_view text) const {
    const char32_t code = text.empty() ? 0 : TakeCodePoint(text);
    // Plain ASCII is refused even if the emoji font has a glyph for it, such as a digit, so that a
    // misspelt name is not drawn as its first character.
    return code > '~' && font_.HasEmoji(code) ? code : 0;
}

Bitmap Icons::RenderEmoji(const std::string& emoji, int size) const {
    const char32_t code = EmojiOf(emoji);
    if (code == 0) throw AssetError("there is no icon named \"" + emoji + "\"");
    return FitSquare(font_.Emoji(code), size);
}

Bitmap Icons::Render(const Sprite& sprite, int size, bool greyed) const {
    Bitmap bitmap = Compose(sprite, size, 0);
    // Greyed last, so that the mark turns grey as well.
    if (greyed) MakeGrey(bitmap);
    return bitmap;
}

Bitmap Icons::Compose(const Sprite& sprite, int size, int depth) const {
    // The depth starts at 0, so an icon that names itself is followed through depth 4 and throws
    // at 5, instead of recursing without end.
    if (depth > MaxDepth) throw AssetError("the icon \"" + sprite.name + "\" is made of itself");
    const auto found = icons_.find(sprite.name);
    if (found == icons_.end()) return RenderEmoji(sprite.name, size);

    const IconData& icon = found->second;
    Bitmap bitmap = !icon.same.empty()  ? Compose(icon.same, size, depth + 1)
                    : !icon.svg.empty() ? RenderSvg(icon.svg, size)
                                        : RenderEmoji(icon.emoji, size);
    // The order matters: the mark is laid on after the turns and the tint, so it stays upright and
    // keeps its own colours.
    for (int i = 0; i < icon.turns; ++i) bitmap = TurnLeft(bitmap);
    if (icon.tint) Repaint(bitmap, *icon.tint);
    if (icon.mark) {
        // At size 100 the mark is 56 wide and starts at 44, which puts it right in the corner.
        const int markSize = RoundToInt(size * MarkScale);
        Overlay(bitmap, Compose(icon.mark, markSize, depth + 1), size - markSize, size - markSize);
    }
    return bitmap;
}

}  // namespace qs
