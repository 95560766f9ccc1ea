#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "game/core/currency/currency_type.h"

namespace qs {

/// The game's page of the debug console: jump to a level and era, set the prestige level, add currencies and energy,
/// clear the save, walk through the tournament client. One copy a launch, `Current()`, keeps what the tester set.
struct DebugOptions {
    static DebugOptions& Current();

    int LevelNo = 1;
    /// From 1.
    int EraNo = 1;
    bool SetChapterFromStart = true;
    /// From 1; 0 stores -1.
    int PrestigeLevel = 0;
    int CurrencyCount = 1000;
    qs::CurrencyType CurrencyType = qs::CurrencyType::Money;
    int EnergyCount = 10;

    // Each does nothing when what it needs is not in the scene: the console outlives scenes.
    void SetLevelAndEra() const;
    void ClearPrefs() const;
    void SetPrestigeLevel() const;
    void AddSelectedCurrency() const;
    void AddMoney() const;
    void AddGems() const;
    void AddDimonds() const;
    void AddRareChestKey() const;
    void AddEpicChestKey() const;
    void AddGearStone() const;
    void AddHeroToken() const;
    void AddScroll() const;
    void AddCoal() const;
    void AddRuby() const;
    void AddEnergy() const;
    void InitializeTournamentManager() const;
};

/// One member of the page as the console lists it, registered by hand.
struct DebugOption {
    std::string category;
    std::string name;
    /// A property's value, or an action.
    std::variant<int DebugOptions::*, bool DebugOptions::*, CurrencyType DebugOptions::*,
                 void (DebugOptions::*)() const>
        member;
};
/// In declaration order: the properties, then the actions.
const std::vector<DebugOption>& DebugOptionMembers();

}  // namespace qs
