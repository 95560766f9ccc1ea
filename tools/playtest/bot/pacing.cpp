/*
 * Turns the records of a campaign into Markdown tables, a summary and a list of missed targets,
 * and owns the process-wide tally that Note adds to. The reports only read the records they are
 * given, and share the averaging and maximum helpers. Those helpers, and the reads of an era's
 * first level, rely on each era having at least one level.
 */
#include "playtest/bot/pacing.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/base/math.h"

namespace qs::bot {
namespace {

struct Band {
    double least;
    double most;

    // Both ends count as inside, so an era of 8 levels fits either of the level bands below.
    bool Holds(double value) const { return least <= value && value <= most; }
};

constexpr Band LevelsInFirstEra{4, 8};
constexpr Band LevelsInLaterEra{8, 30};
// Held against an era's mean in CheckEra, but against each single level in Summarize, whose text
// spells out the same 30 and 60.
constexpr Band MeanLevelSeconds{30, 60};
constexpr double LeastSecondsBeforeRest = 15 * 60;

using Levels = std::vector<LevelRecord>;

// Takes a pointer to a field or a callable. A yes-or-no callable adds 1 or 0, so the mean is a
// share: 3 levels of 4 give 0.75. The levels must not be empty, as their count is the divisor.
template <class Member>
double Mean(const Levels& levels, Member member) {
    double sum = 0;
    for (const LevelRecord& level : levels) sum += std::invoke(member, level);
    return sum / Count(levels);
}

template <class Value>
Value Most(const Levels& levels, Value LevelRecord::* member) {
    return std::ranges::max(levels, {}, member).*member;
}

double ShareWithPurchase(const Levels& levels) {
    return Mean(levels, [](const LevelRecord& level) { return level.purchases > 0; });
}

double ShareWithBlocks(const Levels& levels) {
    return Mean(levels, [](const LevelRecord& level) { return level.blocks > 0; });
}

// The first in the order of the eras given, not the smallest; empty if energy never ran out.
std::optional<double> FirstRest(const std::vector<EraRecord>& eras) {
    const auto era = std::ranges::find_if(eras, [](const EraRecord& each) { return each.firstRest.has_value(); });
    return era == eras.end() ? std::nullopt : era->firstRest;
}

// Adds one sentence per missed target, so an era can add up to four. The band follows the era's
// own index, not its place in the list. Exactly half the levels with a purchase is still a miss: 2
// of 4 gives 0.5. A number counts as saturated once it reaches the largest int.
void CheckEra(const EraRecord& era, std::vector<std::string>& misses) {
    const auto miss = [&](const std::string& what) { misses.push_back(fmt::format("era {} {}", era.index, what)); };
    if (!(era.index == 0 ? LevelsInFirstEra : LevelsInLaterEra).Holds(Count(era.levels))) {
        miss(fmt::format("took {} levels", era.levels.size()));
    }
    if (const double seconds = Mean(era.levels, &LevelRecord::seconds); !MeanLevelSeconds.Holds(seconds)) {
        miss(fmt::format("has levels of {:.0f} s", seconds));
    }
    if (ShareWithPurchase(era.levels) <= 0.5) miss("has nothing to buy after most levels");
    if (Most(era.levels, &LevelRecord::largestNumber) >= std::numeric_limits<int>::max()) miss("saturates a number");
}

// In the order of Use, whose values index both this and the counts; a new use needs its name at
// the same place.
constexpr std::array<std::string_view, UseCount> UseNames{"Hero",   "Chests",  "Gear",      "Artifacts", "Pets",
                                                          "Mounts", "Talents", "Blessings", "Mine",      "Raids",
                                                          "Events", "Gacha",   "Pass",      "Race"};

std::string UsesRow(std::string_view era, const Uses& uses) {
    std::string row = fmt::format("| {:19} |", era);
    // Each count is padded to the length of its column's name, which keeps it under the header.
    for (int use = 0; use < UseCount; ++use) row += fmt::format(" {:>{}} |", uses[use], UseNames[use].size());
    return row;
}

}  // namespace

Uses& UsesSoFar() {
    // Starts at zero on the first call and lives as long as the process, so counts add up across
    // eras.
    static Uses uses{};
    return uses;
}

std::string UsesTable(const std::vector<EraRecord>& eras) {
    std::string table = "| Era                 |", rule = "|---------------------|";
    for (const std::string_view name : UseNames) {
        table += fmt::format(" {} |", name);
        // Matches the header cell's width: "Hero" with its two spaces takes 6 characters, as do 5
        // dashes and the colon, which aligns the column right.
        rule += std::string(name.size() + 1, '-') + ":|";
    }
    table += "\n" + rule + "\n";
    Uses all{};
    for (const EraRecord& era : eras) {
        table += UsesRow(fmt::format("{:2} {}", era.index, era.name), era.uses) + "\n";
        for (int use = 0; use < UseCount; ++use) all[use] += era.uses[use];
    }
    return table + UsesRow("All", all) + "\n";
}

std::string Describe(const LevelRecord& level) {
    return fmt::format(
        "  level {:3}: bought {:2}, crafts {:3}, troops {:2}-{:<2} weapon {}-{} evolve {:2}, skills {}, rate {:4.1f}, "
        "{:2.0f} s, "
        "blocks {:3}, wall {:3.0f}%, money {:5}, diamonds {:3}",
        level.number, level.purchases, level.crafts, level.firstTroops, level.lastTroops, level.firstWeapon,
        level.lastWeapon, level.evolve, level.skills, level.fireRate, level.seconds, level.blocks,
        level.wallShare * 100, level.money, level.diamonds);
}

// Its columns must stay in step with the row that Describe makes for an era: the index, a space
// and the padded name fill the 19 characters of the first one.
std::string EraTableHeader() {
    return "| Era                 | Levels | Prestiges | Minutes | Level s | Troops | Weapon | Blocks | Bought |\n"
           "|---------------------|-------:|----------:|--------:|--------:|-------:|-------:|-------:|-------:|";
}

std::string Describe(const EraRecord& era) {
    const Levels& levels = era.levels;
    // Joined beforehand so that the pair is padded as one cell: from the troops at the start of
    // the first level to the most at the end of any.
    const std::string troops = fmt::format("{}-{}", levels[0].firstTroops, Most(levels, &LevelRecord::lastTroops));
    return fmt::format("| {:2} {:16} | {:6} | {:9} | {:7.1f} | {:7.0f} | {:>6} | {:6} | {:6.0f} | {:5.0f}% |",
                       era.index, era.name, levels.size(), era.prestiges, era.seconds / 60,
                       Mean(levels, &LevelRecord::seconds), troops, Most(levels, &LevelRecord::lastWeapon),
                       Mean(levels, &LevelRecord::blocks), ShareWithPurchase(levels) * 100);
}

std::string Summarize(const std::vector<EraRecord>& eras) {
    if (eras.empty()) return {};
    // Pooled, so that each level weighs the same however many its era has. The minutes come from
    // the eras' own times instead.
    Levels levels;
    double seconds = 0;
    for (const EraRecord& era : eras) {
        levels.insert(levels.end(), era.levels.begin(), era.levels.end());
        seconds += era.seconds;
    }
    const auto rest = FirstRest(eras);
    const double inBand = Mean(levels, [](const LevelRecord& level) { return MeanLevelSeconds.Holds(level.seconds); });
    return fmt::format(
        "{} levels in {:.0f} minutes; {:.0f}% last 30 to 60 s, the longest {:.0f} s; {:.0f}% break a block.\n"
        "Energy {}. The largest damage, health, price or balance is {:.0f}.\n",
        levels.size(), seconds / 60, inBand * 100, Most(levels, &LevelRecord::seconds), ShareWithBlocks(levels) * 100,
        rest ? fmt::format("first runs out after {:.0f} minutes", *rest / 60) : "never runs out",
        Most(levels, &LevelRecord::largestNumber));
}

std::vector<std::string> MissedTargets(const std::vector<EraRecord>& eras) {
    std::vector<std::string> misses;
    for (const EraRecord& era : eras) CheckEra(era, misses);
    // The energy target applies only to a campaign that starts at level 1. Running out at 840
    // seconds is then reported as 14 minutes, while exactly 900 passes, as does never running out.
    const bool isNewPlayer = !eras.empty() && eras[0].levels[0].number == 1;
    if (const auto rest = FirstRest(eras); isNewPlayer && rest && *rest < LeastSecondsBeforeRest) {
        misses.push_back(fmt::format("energy runs out after {:.0f} minutes", *rest / 60));
    }
    return misses;
}

}  // namespace qs::bot
