#include "game/race/shops/race_event_shop_items.h"

#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/equipment/gear/gear_panel.h"

namespace qs {
namespace {

using Item = RaceEventShopItemStruct;
using Type = RaceEventShopItemType;

}  // namespace

const MountDataSO* MountOf(const Item& item) {
    return item.itemCurrencyType == Type::MountCard ? FindMountData(item.mountData) : nullptr;
}

const PetData* PetOf(const Item& item) {
    return item.itemCurrencyType == Type::PetCard ? PetCardsManager::GetPetData(item.petData) : nullptr;
}

const GearData* GearOf(const Item& item) {
    const auto gear = GearPanel::Instance();
    return item.itemCurrencyType == Type::GearCard && gear ? gear->Gear().GetGearDataById(item.gearData) : nullptr;
}

std::string ItemName(const Item& item) {
    if (!item.customItemName.empty()) return item.customItemName;
    switch (item.itemCurrencyType) {
        case Type::MountCard: {
            const MountDataSO* mount = MountOf(item);
            return mount ? mount->mountName : "Unknown";
        }
        case Type::PetCard: {
            const PetData* pet = PetOf(item);
            return pet ? pet->petName : "Unknown";
        }
        case Type::GearCard: {
            const GearData* gear = GearOf(item);
            return gear ? gear->gearName : "Unknown";
        }
        case Type::Gems: return "Gems";
        case Type::Energy: return "Energy";
        case Type::EpicChestKey: return "Epic Chest Key";
        case Type::RaceEnergy: return "Race Energy";
    }
    return "Unknown";
}

Rarity RarityOf(const Item& item) {
    switch (item.itemCurrencyType) {
        case Type::MountCard: return MountOf(item) ? MountOf(item)->mountRarity : Rarity::Common;
        case Type::PetCard: return PetOf(item) ? PetOf(item)->rarity : Rarity::Common;
        case Type::GearCard: return item.gearRarity;
        default: {
            const InventoryItem* inventory =
                CurrencyManager::GetInventoryItemByCurrencyType(item.GetInventoryCurrencyType());
            return inventory ? inventory->rarity : Rarity::Common;
        }
    }
}

Color RarityColorOf(const Item& item) {
    if (item.itemCurrencyType == Type::PetCard) return PetsPanelManager::GetPetRarityColor(RarityOf(item));
    if (item.itemCurrencyType == Type::MountCard) return MountPanelManager::GetMountRarityColor(RarityOf(item));
    return Color::White;
}

}  // namespace qs
