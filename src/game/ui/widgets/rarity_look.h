#pragma once

#include <string>

#include "engine/base/math.h"
#include "game/core/rarity.h"

namespace qs {

/// How one rank of the rarity scale is drawn, wherever it shows: gear, items, companions, weapons, gates and hits.
struct RarityLook {
    Color frame;     ///< the box, tile or plane behind the thing
    Color text;      ///< its name, a shine, a trail or a hit number
    Color material;  ///< the frame of a gate
};

/// From the configuration's tables. A level past a table looks like its last entry; an empty table gives white.
RarityLook RarityLookOf(int level);
/// Whether the frame table has an entry for the level itself.
bool HasRarityLook(int level);
/// The frame colour of a rarity, white past the end of the table: the colour of companions' cards and boxes.
Color RarityFrameColor(Rarity rarity);

/// The name a player reads, in capitals.
std::string RarityName(Rarity rarity);

}  // namespace qs
