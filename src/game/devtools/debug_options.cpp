/*
 * Carries out the developers' commands on levels, prestige, currencies, energy and the tournament.
 * The commands take their input from the fields of the DebugOptions object they run on; Current
 * returns the shared one, so a value edited there applies to the next command run on it.
 * DebugOptionMembers lists fields and commands together, from which the console builds its options
 * page without knowing them by name. Commands that work through a manager leave the game unchanged
 * when it has no instance.
 */
#include "game/devtools/debug_options.h"

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/scene_controller.h"
#include "game/devtools/tournament_display.h"
#include "game/energy/energy_manager.h"

namespace qs {
namespace {

// The line is written before the manager is looked up, so it appears even when there is none and
// nothing is added.
void Add(CurrencyType type, int count, std::string_view message, const char* source) {
    // The message is a format chosen at run time, which fmt accepts only through fmt::runtime. The
    // finished text is passed as an argument to "{}", so that it is not read as a format again.
    Log::Info("{}", fmt::format(fmt::runtime(message), count));
    if (const auto currencies = CurrencyManager::Instance()) currencies->AddCurrency(type, count, source);
}

constexpr const char* LevelManagement = "Level Management";
constexpr const char* Prestige = "Prestige";
constexpr const char* Currency = "Currency Management";
constexpr const char* Energy = "Energy Management";
constexpr const char* Utilities = "Utilities";
constexpr const char* Tournament = "Tournament Managenment";

}  // namespace

DebugOptions& DebugOptions::Current() { return Slot<DebugOptions>(); }

// Writes its keys before calling NextScene, so that they are in place for the scene that follows.
void DebugOptions::SetLevelAndEra() const {
    const auto scenes = SceneController::Instance();
    if (!scenes) return;
    // The next scene stores one more: never less than 0.
    scenes->levelNo = std::max(LevelNo, -1);
    Prefs::SetInt("PreviousWorldCompleteLevel", LevelNo);
    // Eras are entered from 1 and stored as an index from 0: era 1 becomes 0. The saturating add
    // keeps the lowest int from overflowing.
    Prefs::SetInt("CurrentChapterIndex", SaturatingAdd(EraNo, -1));
    Prefs::SetInt("IsChapterNew", SetChapterFromStart ? 1 : 0);
    scenes->NextScene();
}

// Touches stored keys and nothing else: the fields of DebugOptions keep their values, and no scene
// change follows.
void DebugOptions::ClearPrefs() const {
    Log::Info("Clearing every stored key.");
    Prefs::DeleteAll();
}

void DebugOptions::SetPrestigeLevel() const {
    const auto scenes = SceneController::Instance();
    const auto levels = LevelManager::Instance();
    // Both managers are needed before the first key is written, so a missing one cannot leave the
    // prestige half set.
    if (!scenes || !levels) return;
    // Entered from 1 and stored from 0, like the era: 3 is stored as 2. The current level is
    // recorded beside it.
    Prefs::SetInt("PrestigeLevel", SaturatingAdd(PrestigeLevel, -1));
    Prefs::SetInt("LastPrestigeLevel", levels->levelNo);
    scenes->NextScene();
}

void DebugOptions::AddSelectedCurrency() const {
    // Inside this class CurrencyType is the selected field, which hides the enum of that name; the
    // commands below therefore write qs::CurrencyType.
    Add(CurrencyType, CurrencyCount, "Adding {} Gold.", "debug_add_currency");
}
void DebugOptions::AddMoney() const {
    Add(qs::CurrencyType::Money, CurrencyCount, "Adding {} Gold.", "debug_add_money");
}
void DebugOptions::AddGems() const { Add(qs::CurrencyType::Gems, CurrencyCount, "Adding {} Gems.", "debug_add_gems"); }
void DebugOptions::AddDimonds() const {
    Add(qs::CurrencyType::Diamonds, CurrencyCount, "Adding {} Diamonds.", "debug_add_diamonds");
}
void DebugOptions::AddRareChestKey() const {
    Add(qs::CurrencyType::RareChestKey, CurrencyCount, "Adding {} Rare Chest Keys.", "debug_add_rare_chest_key");
}
void DebugOptions::AddEpicChestKey() const {
    Add(qs::CurrencyType::EpicChestKey, CurrencyCount, "Adding {} Epic Chest Keys.", "debug_add_epic_chest_key");
}
void DebugOptions::AddGearStone() const {
    Add(qs::CurrencyType::GearStone, CurrencyCount, "Adding {} Gear Stones.", "debug_add_gear_stone");
}
void DebugOptions::AddHeroToken() const {
    Add(qs::CurrencyType::HeroToken, CurrencyCount, "Adding {} Hero Tokens.", "debug_add_hero_token");
}
void DebugOptions::AddScroll() const {
    Add(qs::CurrencyType::Scroll, CurrencyCount, "Adding {} Scrolls.", "debug_add_scroll");
}
void DebugOptions::AddCoal() const { Add(qs::CurrencyType::Coal, CurrencyCount, "Adding {} Coals.", "debug_add_coal"); }
void DebugOptions::AddRuby() const { Add(qs::CurrencyType::Ruby, CurrencyCount, "Adding {} Ruby.", "debug_add_ruby"); }

void DebugOptions::AddEnergy() const {
    Log::Info("Adding {} Energy.", EnergyCount);
    if (const auto energy = EnergyManager::Instance()) energy->AddEnergy(EnergyCount, "debug_energy_add");
}

void DebugOptions::InitializeTournamentManager() const {
    if (const auto display = TournementDisplay::Instance()) display->InitializeTournamentManagerExample();
}

const std::vector<DebugOption>& DebugOptionMembers() {
    using D = DebugOptions;
    // The order shapes the console's page: a category takes the place of its first entry, and its
    // entries keep their order. With the fields listed before the commands, each section shows its
    // inputs above the buttons that use them. A new member appears there once it has an entry
    // here.
    static const std::vector<DebugOption> members = {
        {LevelManagement, "LevelNo", &D::LevelNo},
        {LevelManagement, "EraNo", &D::EraNo},
        {LevelManagement, "SetChapterFromStart", &D::SetChapterFromStart},
        {Prestige, "PrestigeLevel", &D::PrestigeLevel},
        {Currency, "CurrencyCount", &D::CurrencyCount},
        {Currency, "CurrencyType", &D::CurrencyType},
        {Energy, "EnergyCount", &D::EnergyCount},
        {LevelManagement, "SetLevelAndEra", &D::SetLevelAndEra},
        {Utilities, "ClearPrefs", &D::ClearPrefs},
        {Prestige, "SetPrestigeLevel", &D::SetPrestigeLevel},
        {Currency, "AddSelectedCurrency", &D::AddSelectedCurrency},
        {Currency, "AddMoney", &D::AddMoney},
        {Currency, "AddGems", &D::AddGems},
        {Currency, "AddDimonds", &D::AddDimonds},
        {Currency, "AddRareChestKey", &D::AddRareChestKey},
        {Currency, "AddEpicChestKey", &D::AddEpicChestKey},
        {Currency, "AddGearStone", &D::AddGearStone},
        {Currency, "AddHeroToken", &D::AddHeroToken},
        {Currency, "AddScroll", &D::AddScroll},
        {Currency, "AddCoal", &D::AddCoal},
        {Currency, "AddRuby", &D::AddRuby},
        {Energy, "AddEnergy", &D::AddEnergy},
        {Tournament, "InitializeTournamentManager", &D::InitializeTournamentManager},
    };
    return members;
}

}  // namespace qs
