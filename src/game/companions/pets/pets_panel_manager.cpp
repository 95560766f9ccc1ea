#include "game/companions/pets/pets_panel_manager.h"

#include "game/companions/pets/pet_cards_manager.h"
#include "game/core/cards/previlige_card_type.h"
#include "game/core/game_manager.h"
#include "game/shop/cards/privelage_cards_manager.h"

namespace qs {

void PetsPanelManager::InitData() {
    if (std::exchange(isDataInitialized, true)) return;
    GameManager::Instance()->OnPriviligeCardPurchased.Add(this, &PetsPanelManager::HandleOnPriveligeCardPurchase);
    PetCardsManager& cards = *PetCardsManager::Instance();
    cards.InitData();
    // The third slot is the Pets card's: without it, a pet there goes back to the list.
    if (!PrivelageCardsManager::IsCardActive(PreviligeCardType::Pets, PreviligeCardRarity::Basic) &&
        cards.GetPetSaveSettings().SlotPet(CardSlot) != CardLockedSlot &&
        Count(cards.GetPetSaveSettings().petCardSlotSaves) > CardSlot) {
        const int pet = cards.GetPetSaveSettings().SlotPet(CardSlot);
        if (pet >= 0) cards.SetPetSaveSettings_Scan(pet, -1, -1, PetCardStatusType::Unlocked);
        cards.SetPetCardSlotSave(CardSlot, CardLockedSlot);
    }
}

Color PetsPanelManager::GetPetRarityColor(Rarity rarity) {
    const auto& colors = Config().rarityColors;
    const int level = RarityLevel(rarity);
    return level >= 0 && level < Count(colors) ? colors[level] : Color::White;
}

void PetsPanelManager::HandleOnPriveligeCardPurchase(PreviligeCardType type, PreviligeCardRarity rarity) {
    if (type != PreviligeCardType::Pets || rarity != PreviligeCardRarity::Basic) return;
    PetCardsManager::Instance()->SetPetCardSlotSave(CardSlot, EmptySlot);
}

}  // namespace qs
