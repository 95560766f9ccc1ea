#include "playtest/bot/pet_chores.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/util/feature_gate.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/bot/timed_shop_chores.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

constexpr int MostTapsInAVisit = 12;

int Eggs() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::PetEgg); }

/// What one summon without an egg costs.
constexpr int SummonGems = 100;

/// Summons that the eggs pay for, and one more for spare gems, so that the gear chests have their share.
int AffordableSummons() { return Eggs() + (CanSpareGems(SummonGems) ? 1 : 0); }

bool HasFreeSlot() {
    const auto& slots = PetCardsManager::Instance()->GetPetSaveSettings().petCardSlotSaves;
    return std::ranges::any_of(slots, [](const PetCardSlotSave& slot) { return slot.petId == EmptySlot; });
}

bool IsInASlot(int petId) {
    const auto& slots = PetCardsManager::Instance()->GetPetSaveSettings().petCardSlotSaves;
    return std::ranges::any_of(slots, [petId](const PetCardSlotSave& slot) { return slot.petId == petId; });
}

int Food() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::PetFood); }

/// Whether a visit to its detail would unlock, upgrade or equip it.
bool WantsAVisit(const PetCardSave& card) {
    const PetData* pet = PetCardsManager::GetPetData(card.Id);
    if (!pet) return false;
    if (card.petCardStatusType == PetCardStatusType::WaitingUnlock) return true;
    if (card.petCardStatusType == PetCardStatusType::Locked) return CanUnlock(*pet, card);
    return IsOwned(card.petCardStatusType) &&
           (CanUpgrade(*pet, card, Food()) || (!IsInASlot(card.Id) && HasFreeSlot()));
}

constexpr std::string_view PetShop = "pets";

bool PetsWantAVisit() {
    const auto pets = PetsPanelManager::Instance();
    const auto cards = PetCardsManager::Instance();
    if (!pets || !cards || !Extentions::IsFeatureUnlocked(FeatureType::Pet)) return false;
    return IsDueToday(PetShop) || AffordableSummons() > 0 ||
           std::ranges::any_of(cards->GetPetSaveSettings().petCardSaves, WantsAVisit);
}

/// The ids of the pets that want a visit, as they stand now.
std::vector<int> PetsToVisit() {
    std::vector<int> ids;
    for (const PetCardSave& card : PetCardsManager::Instance()->GetPetSaveSettings().petCardSaves) {
        if (WantsAVisit(card)) ids.push_back(card.Id);
    }
    return ids;
}

/// On its detail: the unlock, every upgrade that there is enough for, and a free slot.
void RaisePet(Driver& driver, int petId) {
    const auto card = [petId] { return PetCardsManager::Instance()->GetPetSaveSettings().Find(petId); };
    for (int tap = 0; tap < MostTapsInAVisit && card(); ++tap) {
        const PetData& pet = *PetCardsManager::GetPetData(petId);
        const char* action = !IsOwned(card()->petCardStatusType)  ? "Unlock"
                             : CanUpgrade(pet, *card(), Food())   ? "Upgrade"
                             : !IsInASlot(petId) && HasFreeSlot() ? "Equip"
                                                                  : nullptr;
        if (!action || !Sight::TapPointOfNode(action)) break;
        TapAndLook(driver, action);
        Note(Use::Pet);
    }
    if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
}

void Summon(Driver& driver, int summons) {
    constexpr int TapsThroughTheReveal = 3;
    for (int summon = 0; summon < summons && Sight::TapPointOfNode("Summon1"); ++summon) {
        TapAndLook(driver, "Summon1");
        Note(Use::Pet);
        for (int tap = 0; tap < TapsThroughTheReveal && Sight::TapPointOfNode("TapToClose"); ++tap) {
            TapAndLook(driver, "TapToClose");
        }
    }
}

}  // namespace

void SummonPets(Driver& driver, int summons) {
    if (!OpenPage(driver, "CrewTab", "PetsSubTab")) return;
    Summon(driver, summons);
    ClearTheWay(driver);
}

void TendPets(Driver& driver) {
    if (!PetsWantAVisit() || !OpenPage(driver, "CrewTab", "PetsSubTab")) return;
    if (IsDueToday(PetShop) && Sight::TapPointOfNode("PetShop")) {
        TapAndLook(driver, "PetShop");
        TakeTimedItems(driver, PetShop, Use::Pet);
        if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
    }
    Summon(driver, std::min(AffordableSummons(), MostTapsInAVisit));
    for (const int petId : PetsToVisit()) {
        const std::string name = "Pet" + std::to_string(petId);
        const Ref<Node> node = Scene::FindNamed(name);
        if (!node || !node->IsActive()) continue;
        ScrollToAndTap(driver, *node);
        RaisePet(driver, petId);
    }
    ClearTheWay(driver);
}

}  // namespace qs::bot
