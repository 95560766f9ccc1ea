#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace qs {

/// How one icon is made. It has exactly one of `emoji`, `svg` and `same`.
struct IconData {
    std::string emoji;
    /// A file in assets/icons/svg/.
    std::string svg;
    /// The name of another icon.
    std::string same;
    /// Repaints it in shades of this colour; dark outlines stay.
    std::optional<Color> tint;
    /// A small icon over its bottom right corner.
    Sprite mark;
    /// Quarter turns anticlockwise.
    int turns = 0;
};

/// Every icon of the tables in assets/icons/, and every SVG file there by its name. Reached through `Slot<Icons>()`.
/// Its const members touch no context, so several threads may draw with them at once.
class Icons {
public:
    Icons();

    const std::map<std::string, IconData>& All() const { return icons_; }
    /// Whether it is a known name or an emoji.
    bool Has(const Sprite& sprite) const;
    /// The size beyond which it gains no detail.
    int LargestSize(const Sprite& sprite) const;
    /// A square picture of it. Throws for one that cannot be drawn.
    Bitmap Render(const Sprite& sprite, int size, bool greyed = false) const;

private:
    Bitmap Compose(const Sprite& sprite, int size, int depth) const;

    /// The emoji that a text begins with, or 0.
    char32_t EmojiOf(std::string_view text) const;
    Bitmap RenderEmoji(const std::string& emoji, int size) const;

    Font& font_;
    std::map<std::string, IconData> icons_;
};

}  // namespace qs
