#pragma once

#include <string>

#include "engine/base/math.h"
#include "game/core/rarity.h"
#include "game/race/shops/race_event_shop_rules.h"

namespace qs {

struct GearData;
struct MountDataSO;
struct PetData;

/// What an item of the race event shop names in the game's tables; null where it names another kind, or one that the
/// tables lack.
const MountDataSO* MountOf(const RaceEventShopItemStruct& item);
const PetData* PetOf(const RaceEventShopItemStruct& item);
const GearData* GearOf(const RaceEventShopItemStruct& item);

/// Its own name, else that of what it grants; "Unknown" for a mount, pet or gear that the tables lack.
std::string ItemName(const RaceEventShopItemStruct& item);
Rarity RarityOf(const RaceEventShopItemStruct& item);
/// Pets and mounts show the colour of their rarity; the rest stay white.
Color RarityColorOf(const RaceEventShopItemStruct& item);

}  // namespace qs
