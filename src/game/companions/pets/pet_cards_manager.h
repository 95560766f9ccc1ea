#pragma once

#include <utility>
#include <vector>

#include "game/companions/pets/pet_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

class PetsPanelManager;

/// The pets' cards and slots. Each action of the player on them is one operation here, which pays, stores the whole
/// record, tells the game and shows the change on the pets page if it is built.
class PetCardsManager : public MonoSingleton<PetCardsManager> {
public:
    static constexpr const char* PET_CARDS_SAVE_KEY = "PetCardsSave";

    /// Once in a scene: loads the record, or makes the default one, with a record for every pet; without the Pets card
    /// the third slot closes.
    void InitData();
    /// When the pets page has built its cards.
    void ShowOnPage();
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
    /// In slot order, each once; slots of missing pets are skipped.
    std::vector<const PetData*> GetEquippedPets() const;
    /// In slot order, with the slot, repeats kept.
    std::vector<std::pair<const PetData*, int>> GetEquippedPetsWithSlot() const;
    /// A pet that has the cards, and food, to upgrade, or the cards to unlock while still Locked.
    bool CanAnyPetBeUpgradedOrUnlocked() const;

    /// Each tells whether it was done; see the rules of the same names.
    bool UnlockPet(const PetData& pet);
    /// Takes the pet food too.
    bool UpgradePet(const PetData& pet);
    bool EquipPet(const PetData& pet, int slot);
    /// The slot that the pet left, or -1.
    int UnequipPet(const PetData& pet);
    /// Adds cards as every feature that grants them does; an unknown pet is left alone.
    void AddPetCards(int petId, int amount);
    /// The cards that a summon gave.
    void AddSummonedCards(const std::vector<const PetData*>& pets, int amount);
    /// Tells whether the summon level opened the second slot.
    bool OpenSummonSlot(int summonLevel);
    /// Bought the Pets card.
    void OpenCardSlot();

private:
    /// The pets page, once it is built.
    static Ref<PetsPanelManager> Page();
    /// Stores the record and shows every card on the page.
    void StoreCards();

    PetSaveSettings petSaveSettings;
    bool isDataInitialized = false;
};

}  // namespace qs
