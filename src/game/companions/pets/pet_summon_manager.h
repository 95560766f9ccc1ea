#pragma once

#include <optional>
#include <vector>

#include "game/companions/pets/pet_summon_rules.h"
#include "game/core/config/config_row.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// What a summon gave.
struct PetSummon {
    std::vector<ConfigRow<PetData>> pets;
    /// Its summon level opened the second slot.
    bool openedSlot = false;
};

/// The summon of the pets: it pays, draws the pets by the summon level's chances, gives their cards and stores the
/// summon level, under three keys of its own.
class PetSummonManager : public MonoSingleton<PetSummonManager> {
public:
    static constexpr const char* PP_LEVEL_KEY = "PetRollSave_lvl";
    static constexpr const char* PP_NORM_01_KEY = "PetRollSave_norm01";
    static constexpr const char* PP_NORM_KEY = "PetRollSave_norm";

    /// One pet for each of `repeat`, at the summon's price for the eggs held; none when the gems fall short, and
    /// nothing is taken.
    std::optional<PetSummon> Summon(int repeat);
    /// The tutorial's summon: the egg that the tutorial gave, for two cards of that pet.
    PetSummon SummonForTutorial(const PetData& pet);

    const SummonProgress& Progress();
    /// The summons that fill the bar at each summon level.
    static const std::vector<float>& Thresholds();

private:
    void Load();
    void AddProgress(int amount);
    /// Counts the summons, then gives each pet's cards.
    PetSummon Give(std::vector<ConfigRow<PetData>> pets, int summons, int cardsEach);
    std::vector<ConfigRow<PetData>> RollPets(int repeat);

    RarityBuckets petsByRarity;
    SummonProgress progress;
    bool isLoaded = false;
};

}  // namespace qs
