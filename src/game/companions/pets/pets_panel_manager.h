#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

enum class PreviligeCardRarity;
enum class PreviligeCardType;
enum class Rarity;

/// The pets page of the Crew tab. Its data start at the scene's start, so that the run and the badges see the pets.
// TODO(companions/pets): the page itself: its cards, slots, summon and detail.
class PetsPanelManager : public MonoSingleton<PetsPanelManager> {
public:
    void InitData();
    void OpenPanel() { LockedPage::Show(*this, "Pets", "paw"); }
    void ClosePanel() { LockedPage::Hide(*this); }
    bool AreAnyActionsAvailable() const { return false; }

    /// White for a rarity that the table lacks.
    static Color GetPetRarityColor(Rarity rarity);

private:
    void HandleOnPriveligeCardPurchase(PreviligeCardType type, PreviligeCardRarity rarity);
    bool isDataInitialized = false;
};

}  // namespace qs
