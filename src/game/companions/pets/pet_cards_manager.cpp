#include "game/companions/pets/pet_cards_manager.h"

#include <algorithm>
#include <tuple>

#include "engine/base/log.h"
#include "engine/storage/record.h"
#include "game/companions/pets/pet_card_controller.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/persistence/saved_keys.h"

namespace qs {

void PetCardsManager::InitData() {
    if (std::exchange(isDataInitialized, true)) return;
    if (LoadPetCards()) return;
    // Without a stored record the pets still have cards and slots, so that cards granted before the panel first
    // opens are kept.
    petSaveSettings = {.petCardSlotSaves = PetSaveSettings::DefaultSlots()};
    petSaveSettings.AppendMissing(GetPetDatas());
}

bool PetCardsManager::LoadPetCards() {
    std::optional<PetSaveSettings> stored = TryLoadRecord<PetSaveSettings>(PET_CARDS_SAVE_KEY);
    if (!stored) return false;
    petSaveSettings = std::move(*stored);
    petSaveSettings.RepairSlots();
    if (petSaveSettings.AppendMissing(GetPetDatas())) {
        Log::Info("New pets were added to the pet save.");
        SavePetCards();
    }
    return true;
}

void PetCardsManager::SavePetCards() { SaveRecord(PET_CARDS_SAVE_KEY, petSaveSettings); }

void PetCardsManager::InitUI(std::vector<Ref<PetCardController>> cards) {
    InitData();
    spawnedPetCardControllers = std::move(cards);
    if (!Prefs::HasKey(PET_CARDS_SAVE_KEY)) SavePetCards();
    UpdateAllCardDisplays();
    ReSortCards();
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

Ref<PetCardController> PetCardsManager::GetPetCardController(int petId) const {
    for (const Ref<PetCardController>& card : spawnedPetCardControllers) {
        if (card && card->GetPetData() && card->GetPetData()->petID == petId) return card;
    }
    return {};
}

std::vector<const PetData*> PetCardsManager::GetEquippedPets() const {
    std::vector<const PetData*> pets;
    for (const auto& [pet, slot] : GetEquippedPetsWithSlot()) {
        if (std::ranges::find(pets, pet) == pets.end()) pets.push_back(pet);
    }
    return pets;
}

std::vector<std::pair<const PetData*, int>> PetCardsManager::GetEquippedPetsWithSlot() const {
    std::vector<std::pair<const PetData*, int>> pets;
    for (const PetCardSlotSave& slot : petSaveSettings.petCardSlotSaves) {
        if (slot.petId < 0) continue;
        if (const PetData* pet = GetPetData(slot.petId)) pets.emplace_back(pet, slot.slotNumber);
    }
    return pets;
}

bool PetCardsManager::CanAnyPetBeUpgradedOrUnlocked() const {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    const int food = currencies ? currencies->GetCurrencyCount(CurrencyType::PetFood) : 0;
    for (const PetCardSave& card : petSaveSettings.petCardSaves) {
        const PetData* pet = GetPetData(card.Id);
        if (!pet) continue;
        const bool stillLocked = card.petCardStatusType == PetCardStatusType::Locked && CanUnlock(*pet, card);
        if (stillLocked || CanUpgrade(*pet, card, food)) return true;
    }
    return false;
}

void PetCardsManager::Update(PetCardSave& card, int level, int petCardCount, PetCardStatusType status) {
    if (level != -1) card.level = level;
    if (petCardCount != -1) card.petCardCount = petCardCount;
    if (status != PetCardStatusType::None) card.petCardStatusType = status;
}

void PetCardsManager::SetPetSaveSettings_Scan(int id, int level, int petCardCount, PetCardStatusType status) {
    PetCardSave* card = petSaveSettings.Find(id);
    if (!card) return;
    Update(*card, level, petCardCount, status);
    SavePetCards();
}

void PetCardsManager::SetPetSaveSettings(int id, int level, int petCardCount, PetCardStatusType status) {
    if (PetCardSave* card = petSaveSettings.Find(id)) Update(*card, level, petCardCount, status);
}

void PetCardsManager::SetPetCardSlotSave(int slotIndex, int Id) {
    if (!HasIndex(petSaveSettings.petCardSlotSaves, slotIndex)) return;
    petSaveSettings.petCardSlotSaves[slotIndex].petId = Id;
    SavePetCards();
}

void PetCardsManager::AddPetCards(int petId, int amount) {
    const PetCardSave* card = petSaveSettings.Find(petId);
    if (!card) return;
    SetPetSaveSettings_Scan(petId, -1, SaturatingAdd(card->petCardCount, amount), PetCardStatusType::None);
    UpdateAllCardDisplays();
    ReSortCards();
}

void PetCardsManager::UpdateAllCardDisplays() {
    for (const Ref<PetCardController>& card : spawnedPetCardControllers) {
        if (!card || !card->GetPetData()) continue;
        const PetData& pet = *card->GetPetData();
        const PetCardSave save = GetPetCard(pet);
        card->SetPetCardSettings(pet, save.petCardStatusType, save.level, UpgradeCost(pet, save.level).cards,
                                 save.petCardCount);
    }
}

void PetCardsManager::ReSortCards() {
    struct SortEntry {
        Ref<PetCardController> card;
        bool owned;
        int statusPriority;
        int rarity;
        int id;
    };
    std::vector<SortEntry> entries;
    for (const Ref<PetCardController>& card : spawnedPetCardControllers) {
        if (!card || !card->GetPetData()) continue;
        const PetCardSave save = GetPetCard(*card->GetPetData());
        const PetCardStatusType status = save.petCardStatusType;
        const int priority = status == PetCardStatusType::Equipped        ? 0
                             : status == PetCardStatusType::WaitingUnlock ? 1
                                                                          : 2;
        entries.push_back({card, IsOwned(status), priority, RarityLevel(card->GetPetData()->rarity), save.Id});
    }
    std::ranges::stable_sort(entries, [](const SortEntry& a, const SortEntry& b) {
        // Owned cards by rarity from the highest, the rest from the lowest.
        const int rarityA = a.owned ? -a.rarity : a.rarity, rarityB = b.owned ? -b.rarity : b.rarity;
        return std::tuple(!a.owned, a.statusPriority, rarityA, a.id) <
               std::tuple(!b.owned, b.statusPriority, rarityB, b.id);
    });
    for (int i = 0; i < Count(entries); ++i) entries[i].card->node().SetSiblingIndex(i);
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"PetCardsSave", PetCardsManager::PET_CARDS_SAVE_KEY, ""}),
};

}  // namespace
}  // namespace qs
