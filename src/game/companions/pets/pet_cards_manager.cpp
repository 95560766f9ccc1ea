/*
 * Keeps the pets' cards and slots in one record and carries out the player's actions on it. The
 * free functions of the rules change the record; the manager then stores it whole, refreshes the
 * pets page if that is built and, for upgrades and equipment, raises the companion event last, so
 * listeners find the change already stored. InitData has to run before the record is used, and
 * ShowOnPage takes over once the page has its cards. Cards may be granted before the page exists,
 * as the record does not depend on it.
 */
#include "game/companions/pets/pet_cards_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/storage/record.h"
#include "game/companions/pets/pet_summon_rules.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/cards/previlige_card_type.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/cards/privelage_cards_manager.h"

namespace qs {

void PetCardsManager::InitData() {
    // The flag is set and its old value tested in one step, so a second call returns at once and
    // cannot load over changes made in memory.
    if (std::exchange(isDataInitialized, true)) return;
    if (!LoadPetCards()) {
        // Without a stored record the pets still have cards and slots, so that cards granted before the panel first
        // opens are kept.
        petSaveSettings = {.petCardSlotSaves = PetSaveSettings::DefaultSlots()};
        petSaveSettings.AppendMissing(GetPetDatas());
    }
    // The slot is closed only when the card is inactive, because the second operand is skipped
    // otherwise. The record is written only if CloseCardSlot returns true.
    if (!PrivelageCardsManager::IsCardActive(PreviligeCardType::Pets, PreviligeCardRarity::Basic) &&
        CloseCardSlot(petSaveSettings))
        SavePetCards();
}

bool PetCardsManager::LoadPetCards() {
    std::optional<PetSaveSettings> stored = TryLoadRecord<PetSaveSettings>(PET_CARDS_SAVE_KEY);
    // The record in memory is left as it was; InitData reads this result as the sign to make the
    // defaults.
    if (!stored) return false;
    petSaveSettings = std::move(*stored);
    petSaveSettings.RepairSlots();
    // Pets added to the game data since the last save get their records here. Repairs to the slots
    // alone are not written now; they reach storage with the next save.
    if (petSaveSettings.AppendMissing(GetPetDatas())) {
        Log::Info("New pets were added to the pet save.");
        SavePetCards();
    }
    return true;
}

void PetCardsManager::SavePetCards() { SaveRecord(PET_CARDS_SAVE_KEY, petSaveSettings); }

void PetCardsManager::ShowOnPage() {
    InitData();
    // MarkReadyToUnlock comes first so that it runs even when no record is stored. The second test
    // writes the default record that InitData made only in memory.
    if (MarkReadyToUnlock(GetPetDatas(), petSaveSettings) || !Prefs::HasKey(PET_CARDS_SAVE_KEY)) SavePetCards();
    PetsPanelManager::Instance()->ShowCards();
}

// Gives an empty reference both when there is no page object and when its view is not built, so
// callers need a single test before touching cards.
Ref<PetsPanelManager> PetCardsManager::Page() {
    const Ref<PetsPanelManager> page = PetsPanelManager::Instance();
    return page && page->HasView() ? page : Ref<PetsPanelManager>{};
}

void PetCardsManager::StoreCards() {
    const Ref<PetsPanelManager> page = Page();
    // Done before saving, so the stored statuses match the cards shown. Without a page the marking
    // is left to ShowOnPage.
    if (page) MarkReadyToUnlock(GetPetDatas(), petSaveSettings);
    SavePetCards();
    if (page) page->ShowCards();
}

PetCardSave PetCardsManager::GetPetCard(const PetData& pet) const {
    const PetCardSave* card = petSaveSettings.Find(pet.petID);
    return card ? *card : PetCardSave{.Id = pet.petID};
}

PetUpgradeCost PetCardsManager::GetPetNeedUpgradeCurrencies(const PetData& pet) const {
    return UpgradeCost(pet, GetPetLevel(pet));
}

const PetData* PetCardsManager::GetPetData(int petId) { return FindPet(GetPetDatas(), petId); }

const std::vector<PetData>& PetCardsManager::GetPetDatas() { return Config().petDatas.Rows(); }

std::vector<const PetData*> PetCardsManager::GetEquippedPets() const {
    std::vector<const PetData*> pets;
    for (const auto& [pet, slot] : GetEquippedPetsWithSlot()) {
        // A pet found in two slots is listed at its first one: slots holding A, B, A give A, B.
        if (std::ranges::find(pets, pet) == pets.end()) pets.push_back(pet);
    }
    return pets;
}

std::vector<std::pair<const PetData*, int>> PetCardsManager::GetEquippedPetsWithSlot() const {
    std::vector<std::pair<const PetData*, int>> pets;
    for (const PetCardSlotSave& slot : petSaveSettings.petCardSlotSaves) {
        // A negative id marks an empty slot.
        if (slot.petId < 0) continue;
        if (const PetData* pet = GetPetData(slot.petId)) pets.emplace_back(pet, slot.slotNumber);
    }
    return pets;
}

bool PetCardsManager::CanAnyPetBeUpgradedOrUnlocked() const {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    // Without a currency manager the food counts as 0, and the search still goes on, since
    // unlocking is judged by cards alone.
    const int food = currencies ? currencies->GetCurrencyCount(CurrencyType::PetFood) : 0;
    for (const PetCardSave& card : petSaveSettings.petCardSaves) {
        const PetData* pet = GetPetData(card.Id);
        if (!pet) continue;
        // Only the Locked status counts here, so a pet already marked WaitingUnlock does not
        // answer yes through this test.
        const bool stillLocked = card.petCardStatusType == PetCardStatusType::Locked && CanUnlock(*pet, card);
        if (stillLocked || CanUpgrade(*pet, card, food)) return true;
    }
    return false;
}

bool PetCardsManager::UnlockPet(const PetData& pet) {
    // The qualifier is needed: inside the class, the plain name would find this method and hide
    // the rule of the same name.
    if (!qs::UnlockPet(pet, petSaveSettings)) return false;
    SavePetCards();
    if (const Ref<PetsPanelManager> page = Page()) page->ShowCard(pet.petID);
    return true;
}

bool PetCardsManager::UpgradePet(const PetData& pet) {
    CurrencyManager& currencies = *CurrencyManager::Instance();
    const std::optional<PetUpgradeCost> cost =
        qs::UpgradePet(pet, petSaveSettings, currencies.GetCurrencyCount(CurrencyType::PetFood));
    // An empty cost means the upgrade was refused, and nothing is spent, stored or announced.
    if (!cost) return false;
    // Food is taken before the record is stored and before the event, so listeners see both the
    // new level and the reduced balance.
    currencies.SpendCurrency(CurrencyType::PetFood, cost->food, pet.petName + "_upgrade_spend");
    SavePetCards();
    if (const Ref<PetsPanelManager> page = Page()) page->ShowCard(pet.petID);
    TheEvents<CompanionEvents>().OnPetUpgraded.Invoke(pet);
    return true;
}

bool PetCardsManager::EquipPet(const PetData& pet, int slot) {
    // The pet taken out of the slot raises no unequip.
    const int previous = petSaveSettings.SlotPet(slot);
    if (!qs::EquipPet(pet.petID, slot, petSaveSettings)) return false;
    SavePetCards();
    if (const Ref<PetsPanelManager> page = Page()) {
        if (previous >= 0) page->ShowStatus(previous);
        page->ShowStatus(pet.petID);
    }
    TheEvents<CompanionEvents>().OnPetEquipped.Invoke(slot, pet);
    return true;
}

int PetCardsManager::UnequipPet(const PetData& pet) {
    const int slot = qs::UnequipPet(pet.petID, petSaveSettings);
    // Storing, refreshing and the event follow whatever the rule returns, so a listener may
    // receive slot -1 for a pet that was in none.
    SavePetCards();
    if (const Ref<PetsPanelManager> page = Page()) page->ShowStatus(pet.petID);
    TheEvents<CompanionEvents>().OnPetUnequipped.Invoke(slot, pet);
    return slot;
}

void PetCardsManager::AddPetCards(int petId, int amount) {
    if (qs::AddPetCards(petId, amount, petSaveSettings)) StoreCards();
}

void PetCardsManager::AddSummonedCards(const std::vector<const PetData*>& pets, int amount) {
    // The cards are all added before the one StoreCards call, so a summon of ten pets costs one
    // save and one page refresh instead of ten.
    for (const PetData* pet : pets) qs::AddSummonedCards(*pet, amount, petSaveSettings);
    StoreCards();
}

bool PetCardsManager::OpenSummonSlot(int summonLevel) {
    if (!qs::OpenSummonSlot(summonLevel, petSaveSettings)) return false;
    SavePetCards();
    return true;
}

void PetCardsManager::OpenCardSlot() {
    if (qs::OpenCardSlot(petSaveSettings)) SavePetCards();
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"PetCardsSave", PetCardsManager::PET_CARDS_SAVE_KEY, ""}),
};

}  // namespace
}  // namespace qs
