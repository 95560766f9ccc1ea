#pragma once

#include <memory>

#include "game/core/mono_singleton.h"

namespace qs {

enum class PreviligeCardRarity;
enum class PreviligeCardType;
enum class Rarity;
struct PetsView;

/// The pets page of the Crew tab: the three slots, the summon and the cards. Its data start at the scene's start, so
/// that the run and the badges see the pets; its page is built when it first opens.
class PetsPanelManager : public MonoSingleton<PetsPanelManager> {
public:
    PetsPanelManager();
    ~PetsPanelManager() override;

    void InitData();
    void InitUI();
    /// In Normal mode only; before the Pet era the page shows when it opens.
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;
    bool AreAnyActionsAvailable() const;
    /// Brings the bottom bar back, with the page's currencies.
    void ShowNavigationBar();
    void SetPetPanelCurrencyLabels();

    PetsView& View() { return *view_; }
    bool HasView() const { return view_ != nullptr; }

private:
    void HandleOnPriveligeCardPurchase(PreviligeCardType type, PreviligeCardRarity rarity);
    static int UnlockEra();

    std::unique_ptr<PetsView> view_;
    bool isDataInitialized = false;
};

}  // namespace qs
