#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the bot notes during a campaign, and the design's targets for it. Levels of all kinds count from 1, as on
// screen.
namespace qs::bot {

struct LevelRecord {
    int number = 0;
    /// Made just before it.
    int purchases = 0;
    int crafts = 0;
    // At the tap and at the wall
    int firstTroops = 0;
    int lastTroops = 0;
    int firstWeapon = 0;
    int lastWeapon = 0;
    int evolve = 0;
    int skills = 0;
    float fireRate = 0;
    double seconds = 0;
    int blocks = 0;
    // What the player is left with
    float wallShare = 0;
    int money = 0;
    int diamonds = 0;
    /// Of any damage, health, price or balance.
    double largestNumber = 0;
};

/// What the chores between levels do with a feature: each counts the touches that bought, opened, claimed or played
/// something.
enum class Use { Hero, Chest, Gear, Artifact, Pet, Mount, Talent, Blessing, Mine, Raid, Event, Gacha, Pass, Race };
inline constexpr int UseCount = static_cast<int>(Use::Race) + 1;
using Uses = std::array<int, UseCount>;

/// All that the bot has done so far in this process.
Uses& UsesSoFar();
inline void Note(Use use, int times = 1) { UsesSoFar()[static_cast<int>(use)] += times; }

struct EraRecord {
    int index = 0;
    std::string name;
    /// Never empty.
    std::vector<LevelRecord> levels;
    int prestiges = 0;
    /// With menus and announcements.
    double seconds = 0;
    /// The play time at which energy first ran out in this era.
    std::optional<double> firstRest;
    /// In this era.
    Uses uses{};
};

std::string Describe(const LevelRecord& level);

// The eras' table, in Markdown
std::string EraTableHeader();
std::string Describe(const EraRecord& era);
std::string Summarize(const std::vector<EraRecord>& eras);
/// What the chores did in each era, and in all.
std::string UsesTable(const std::vector<EraRecord>& eras);

/// A sentence for each target that these eras miss.
std::vector<std::string> MissedTargets(const std::vector<EraRecord>& eras);

}  // namespace qs::bot
