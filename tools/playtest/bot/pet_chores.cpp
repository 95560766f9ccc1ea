#include "playtest/bot/pet_chores.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "game/companions/pets/pet_build_manager.h"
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

bool CanBuild() {
    const auto build = PetBuildManager::Instance();
    return build && build->CheckIsThereEnoughCandy();
}

bool PetsWantAVisit() {
    const auto pets = PetsPanelManager::Instance();
    const auto cards = PetCardsManager::Instance();
    if (!pets || !cards || !Extentions::IsFeatureUnlocked(FeatureType::Pet)) return false;
    return IsDueToday(PetShop) || AffordableSummons() > 0 || CanBuild() ||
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

/// The rarity of a slot's bonus, and -1 for a slot that holds none or is not of that status.
int RarityIn(const PetBuild& build, int slot, PetBuildStatStatusType status) {
    return build.Status(slot) == status ? static_cast<int>(build.slots[slot].rolledRarity) : -1;
}

/// The slot of that status with the rarest bonus, or with the least rare one; -1 for none.
int Extreme(const PetBuild& build, PetBuildStatStatusType status, bool rarest) {
    int found = -1;
    for (int slot = 0; slot < Count(build.slots); ++slot) {
        const int rarity = RarityIn(build, slot, status);
        if (rarity < 0) continue;
        if (found < 0 || (rarest ? rarity > RarityIn(build, found, status) : rarity < RarityIn(build, found, status)))
            found = slot;
    }
    return found;
}

/// As a player keeps the bonuses that it likes, which alone count: locks the rarest one that a build rolled while there
/// is room for a bonus of Rare or better, or for the first; when there is none, frees the least rare one that is
/// locked for a rarer one. Tells whether it tapped.
bool LockABetterBonus(Driver& driver) {
    using enum PetBuildStatStatusType;
    const PetBuild& build = PetBuildManager::Instance()->Build();
    const int best = Extreme(build, Unlocked, true);
    if (best < 0) return false;
    const int bestRarity = RarityIn(build, best, Unlocked);
    std::vector<int> taps;
    if (build.SelectedCount() < build.MaxSelectable()) {
        if (bestRarity >= static_cast<int>(Rarity::Rare) || build.SelectedCount() == 0) taps = {best};
    } else if (const int worst = Extreme(build, Selected, false);
               worst >= 0 && RarityIn(build, worst, Selected) < bestRarity) {
        taps = {worst, best};
    }
    for (const int slot : taps) {
        const std::string name = "BuildSlot" + std::to_string(slot);
        if (!Sight::TapPointOfNode(name)) return false;
        TapAndLook(driver, name);
    }
    return !taps.empty();
}

void KeepTheBetterBonuses(Driver& driver) {
    for (int tap = 0; tap < MostTapsInAVisit; ++tap) {
        if (!LockABetterBonus(driver)) return;
    }
}

/// On the build's panel: builds while the candy lasts, keeping the better bonuses.
void Build(Driver& driver) {
    constexpr int MostBuilds = 10;
    const PetBuildManager& build = *PetBuildManager::Instance();
    for (int round = 0; round < MostBuilds; ++round) {
        KeepTheBetterBonuses(driver);
        if (!build.CheckIsThereEnoughCandy() || !CanTap("BuildNow")) break;
        TapAndLook(driver, "BuildNow");
        Note(Use::Pet);
    }
    KeepTheBetterBonuses(driver);
}

}  // namespace

void SummonPets(Driver& driver, int summons) {
    if (!OpenPage(driver, "CrewTab", "PetsSubTab")) return;
    Summon(driver, summons);
    ClearTheWay(driver);
}

void TendPets(Driver& driver) {
    if (!PetsWantAVisit() || !OpenPage(driver, "CrewTab", "PetsSubTab")) return;
    VisitTimedShop(driver, "PetShop", PetShop, Use::Pet);
    Summon(driver, std::min(AffordableSummons(), MostTapsInAVisit));
    for (const int petId : PetsToVisit()) {
        const std::string name = "Pet" + std::to_string(petId);
        const Ref<Node> node = Scene::FindNamed(name);
        if (!node || !node->IsActive()) continue;
        ScrollToAndTap(driver, *node);
        RaisePet(driver, petId);
    }
    if (CanBuild() && Sight::TapPointOfNode("Build")) {
        TapAndLook(driver, "Build");
        Build(driver);
        if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
    }
    ClearTheWay(driver);
}

}  // namespace qs::bot
