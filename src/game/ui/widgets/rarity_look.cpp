/*
 * Turns rarity levels into colours from the configuration, read again at each call. The three
 * colour tables are clamped separately, so they may differ in length.
 */
#include "game/ui/widgets/rarity_look.h"

#include "engine/base/enum_names.h"
#include "game/core/game_config.h"
#include "game/core/util/texts.h"

namespace qs {
namespace {

Color Entry(const std::vector<Color>& table, int level) {
    // An empty table has no last entry to clamp to, so it is handled first.
    return table.empty() ? Color::White : ClampedAt(table, level);
}

}  // namespace

RarityLook RarityLookOf(int level) {
    const GameConfig& config = Config();
    return {.frame = Entry(config.rarityColors, level),
            .text = Entry(config.rarityTextColors, level),
            .material = Entry(config.rarityMaterials, level)};
}

bool HasRarityLook(int level) { return HasIndex(Config().rarityColors, level); }

Color RarityFrameColor(Rarity rarity) {
    const int level = RarityLevel(rarity);
    // Without this check a level past the table would get the last entry's colour instead of
    // white.
    return HasRarityLook(level) ? RarityLookOf(level).frame : Color::White;
}

std::string RarityName(Rarity rarity) { return Extentions::UpperCase(EnumName(rarity)); }

}  // namespace qs
