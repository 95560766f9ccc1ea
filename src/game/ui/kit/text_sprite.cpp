/*
 * Writes the enum's number, not its name, into the tag.
 */
#include "game/ui/kit/text_sprite.h"

#include <fmt/format.h>

namespace qs {

std::string SpriteTag(TextSprite sprite) { return fmt::format("<sprite={}>", static_cast<int>(sprite)); }

}  // namespace qs
