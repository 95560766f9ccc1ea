#pragma once

#include <utility>
#include <vector>

#include "game/companions/pets/pet_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

class PetCardController;

/// The pets' cards and slots, and the cards of the pets panel. Every change of a pet goes through
/// `SetPetSaveSettings_Scan` or `SetPetCardSlotSave`, which store the whole record; others that grant cards then call
/// `UpdateAllCardDisplays` and `ReSortCards`.
class PetCardsManager : public MonoSingleton<PetCardsManager> {
public:
    static constexpr const char* PET_CARDS_SAVE_KEY = "PetCardsSave";

    /// Once in a scene: loads the record, or makes the default one, with a record for every pet.
    void InitData();
    /// The card list's pieces, when the pets panel is first built.
    void InitUI(std::vector<Ref<PetCardController>> cards);
    bool LoadPetCards();
    void SavePetCards();

    /// The first record of the pet. A pet without one reads as Locked, level 1, without cards.
    PetCardSave GetPetCard(const PetData& pet) const;
    int GetPetLevel(const PetData& pet) const { return GetPetCard(pet).level; }
    /// Nothing in the game asks for it alone yet; tests do.
    int GetPetCardCount(const PetData& pet) const { return GetPetCard(pet).petCardCount; }
    PetCardStatusType GetPetCardStatusType(const PetData& pet) const { return GetPetCard(pet).petCardStatusType; }
    PetCardStats GetPetCardStats(const PetData& pet) const { return CardStats(pet, GetPetLevel(pet)); }
    PetUpgradeCost GetPetNeedUpgradeCurrencies(const PetData& pet) const;
    static const PetData* GetPetData(int petId);
    static const std::vector<PetData>& GetPetDatas();
    const PetSaveSettings& GetPetSaveSettings() const { return petSaveSettings; }
    Ref<PetCardController> GetPetCardController(int petId) const;
    /// In slot order, each once; slots of missing pets are skipped.
    std::vector<const PetData*> GetEquippedPets() const;
    /// In slot order, with the slot, repeats kept.
    std::vector<std::pair<const PetData*, int>> GetEquippedPetsWithSlot() const;
    /// A pet that has the cards, and food, to upgrade, or the cards to unlock while still Locked.
    bool CanAnyPetBeUpgradedOrUnlocked() const;

    /// -1 leaves the level or the count as it is, None the status; an id without a record changes nothing.
    void SetPetSaveSettings_Scan(int id, int level, int petCardCount, PetCardStatusType status);
    /// As that, without storing the record. Nothing in the game calls it.
    void SetPetSaveSettings(int id, int level, int petCardCount, PetCardStatusType status);
    /// A slot outside the list is ignored.
    void SetPetCardSlotSave(int slotIndex, int Id);
    /// Adds cards as every feature that grants them does.
    void AddPetCards(int petId, int amount);

    void UpdateAllCardDisplays();
    /// The owned cards first, equipped ones leading, by rarity from the highest; then those still locked, the ones
    /// that wait to be unlocked leading, by rarity from the lowest.
    void ReSortCards();

private:
    static void Update(PetCardSave& card, int level, int petCardCount, PetCardStatusType status);

    PetSaveSettings petSaveSettings;
    std::vector<Ref<PetCardController>> spawnedPetCardControllers;
    bool isDataInitialized = false;
};

}  // namespace qs
