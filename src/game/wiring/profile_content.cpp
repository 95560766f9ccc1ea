/*
 * Supplies the profile card with the player's era, gear, pets and mount, and with the box it shows
 * for an empty gear slot. AnswerProfileContent stores two functions in the shared ProfileContent
 * record, and the card's side calls them later. Both rely on the order of GearSlots, so a slot
 * number means the same gear type in each.
 */
#include "game/wiring/profile_content.h"

#include <iterator>

#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pet_rules.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/social/game/player_content.h"
#include "game/ui/rewards/grants.h"

namespace qs {
namespace {

/// The gear slots of the card, in order.
constexpr GearType GearSlots[] = {GearType::Weapon, GearType::Armor,  GearType::Helmet,
                                  GearType::Boots,  GearType::Gloves, GearType::Ring};
// These checks stop the build when the card and the features disagree on slot counts or box size.
static_assert(std::size(GearSlots) == ProfileGearSlotCount);
static_assert(ProfilePetBoxCount == PetSlotCount);
static_assert(ProfileGearBoxSize == GearBox::Size);

// Managers that are absent leave their part of the content at its default, except gear, which
// still gets one entry per slot.
PlayerContent CollectPlayerContent() {
    PlayerContent playerContent;
    if (const auto chapters = ChapterManager::Instance()) playerContent.eraIndex = chapters->CurrentChapterIndex();
    const auto gear = GearManager::Instance();
    for (const GearType type : GearSlots) {
        const GearRartiyTypePair* piece = gear ? gear->GetEquippedGearData(type) : nullptr;
        if (!piece) {
            // An empty entry keeps the positions aligned: with no helmet, index 2 is blank and the
            // boots stay at index 3.
            playerContent.equipedGearDataArray.emplace_back();
            continue;
        }
        playerContent.equipedGearDataArray.push_back(
            PlayerContent::EquippedGearData{piece->gearID, gear->GetGearLeveOfType(type), piece->gearRarity});
    }
    if (const auto pets = PetCardsManager::Instance()) {
        for (const PetData* pet : pets->GetEquippedPets()) {
            // Unlike gear, empty pet slots are skipped, so an index in this list is not a slot
            // number.
            if (pet) playerContent.equippedPetsDataArray.push_back({pet->petID, pets->GetPetLevel(*pet)});
        }
    }
    // The mount save counts its first mount 0 and none -1.
    if (const int mounted = MountSaveLoad::GetMountedIndex(); mounted >= 0) {
        const MountSave* save = MountSaveLoad::GetMountSave(mounted);
        // A mounted index without a save still yields a mount, with level -1.
        playerContent.equippedMountData = PlayerContent::EquippedMountData{mounted, save ? save->mountLevel : -1};
    }
    return playerContent;
}

// Reuses the kept node when there is one and builds a box otherwise. The slot indexes GearSlots
// directly and must be 0 to 5.
Node* ShowEmptyGearSlot(Node& parent, int slot, Node* kept) {
    GearBox& box = KeptOrBuilt<GearBox>(kept, [&]() -> GearBox& { return BuildGearBox(parent); });
    box.defaultGearType = GearSlots[slot];
    box.Setup(nullptr, Rarity::Base);
    return &box.node();
}

}  // namespace

void AnswerProfileContent() {
    ProfileContent() = {.collect = CollectPlayerContent, .showEmptyGearSlot = ShowEmptyGearSlot};
}

}  // namespace qs
