#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/companions/pets/pet_summon_rules.h"

// The pets' build: slots that roll bonuses for every pet, bought with candy, and the player's locks on them.
namespace qs {

/// None is past the last slot; Locked is closed by the build level, Selected locked by the player.
enum class PetBuildStatStatusType { None, Unlocked, Locked, Selected, Empty };
BOOST_DESCRIBE_ENUM(PetBuildStatStatusType, None, Unlocked, Locked, Selected, Empty)

struct PetBuildContent {
    PetBuildType petBuildType{};
    /// Percent points.
    float value = 0;
    /// Shown after the value.
    std::string contentStr;
    bool operator==(const PetBuildContent&) const = default;
};
BOOST_DESCRIBE_STRUCT(PetBuildContent, (), (petBuildType, value, contentStr))

struct PetBuildContentGroup {
    Rarity rarity{};
    std::vector<PetBuildContent> petBuildContents;
};
BOOST_DESCRIBE_STRUCT(PetBuildContentGroup, (), (rarity, petBuildContents))

/// assets/data/pet_build.json: the bonuses of each rarity; groups of one rarity count as one pool.
struct PetBuildData {
    std::vector<PetBuildContentGroup> petBuildContentGroups;

    /// Null when the rarity has none; `draw` (0 to 1) picks among them.
    const PetBuildContent* ContentOf(Rarity rarity, float draw) const;
    int CountOf(Rarity rarity) const;
};
BOOST_DESCRIBE_STRUCT(PetBuildData, (), (petBuildContentGroups))

/// The stored form of a slot.
struct PetBuildSlotSave {
    bool o = false;
    bool sel = false;
    int r = 0;
    int t = 0;
    float v = 0;
    std::string s;
    bool has = false;
};
BOOST_DESCRIBE_STRUCT(PetBuildSlotSave, (), (o, sel, r, t, v, s, has))

/// Under "PetBuildPanel.Save".
struct PetBuildSave {
    int lvl = 1;
    int area = 0;
    std::vector<PetBuildSlotSave> slots;
};
BOOST_DESCRIBE_STRUCT(PetBuildSave, (), (lvl, area, slots))

/// What a tap on a build slot did.
enum class PetBuildLockChange { Changed, Refused, Ignored };

/// Draws of a number from 0 to 1, which tests may fix.
using Draw = float (*)();

/// The build level, its progress in candy, and the slots. Build levels start at 1; the tables' rows, both for the
/// rolls and on the chances panel, are counted from 0, so row `level - 1` belongs to a level.
struct PetBuild {
    struct SlotState {
        bool isOpen = false;
        /// Locked by the player, and kept through builds.
        bool isSelected = false;
        Rarity rolledRarity = Rarity::Base;
        std::optional<PetBuildContent> content;
    };

    int currentLevel = 1;
    /// The candy paid within the current level.
    int slicedAreaValue = 0;
    std::vector<SlotState> slots;

    static int RowOf(int level) { return level - 1; }

    /// A stored record that lacks its slots is none. Slots past the stored ones are closed.
    bool Load(const PetBuildSave& save);
    PetBuildSave Save() const;

    PetBuildStatStatusType Status(int slot) const;
    int OpenCount() const;
    int SelectedCount() const;
    /// One open slot always stays unselected.
    int MaxSelectable() const { return std::max(OpenCount() - 1, 0); }
    void EnforceSelectionCap();
    /// Only an open slot with a bonus, and within the cap.
    bool Select(int slot);
    void Unselect(int slot);
    /// Locks an unlocked slot, which the cap may refuse, or unlocks a locked one; other slots ignore it.
    PetBuildLockChange ToggleLock(int slot);

    /// Opens and closes the slots for a level; rolling fills the unselected open ones anew.
    void ConfigureSlotsForLevel(const PetOthersData& others, int level, bool roll, const PetLevelRarityData& table,
                                const PetBuildData& catalogue, Draw draw);
    void RollUnselected(const PetLevelRarityData& table, const PetBuildData& catalogue, Draw draw);

    /// Of a build while so many slots are selected.
    float Price(const PetOthersData& others) const;
    /// The price paid: the nearest whole number, a tie going to the even one.
    int WholePrice(const PetOthersData& others) const;
    /// At least 1.
    float LevelThreshold(const PetOthersData& others) const;
    bool IsMaxLevel(const PetOthersData& others) const;
    /// Counts the candy paid; a level gained opens its slots empty. Tells whether one was gained.
    bool AddProgress(const PetOthersData& others, int candy, const PetLevelRarityData& table,
                     const PetBuildData& catalogue, Draw draw);
};

/// A rarity of a build level's row; Base without a table.
Rarity RollRarityByLevel(const PetLevelRarityData& table, int level, float draw);

/// Of the selected slots, by `PetBuildType`.
PetBuildTotals SelectedTotals(const PetBuild& build);

}  // namespace qs
