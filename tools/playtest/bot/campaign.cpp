/*
 * Plays the game level by level through the bot and measures its pacing. PlayCampaign calls
 * PlayEra until the wanted era is reached; PlayEra prepares, plays and continues in turn and files
 * a LevelRecord for each level in an EraRecord, from which the tables and missed targets are
 * drawn. PlayAsNewcomer uses the same PlayLevel with clumsy steering, but checks each level on its
 * own. Progress is read straight from the game's managers, while what the bot does goes through
 * the driver. Each level has to start from a pre-run screen, which is why Continue follows every
 * PlayLevel.
 */
#include "playtest/bot/campaign.h"

#include <fmt/ranges.h>

#include <ostream>

#include "engine/base/enum_names.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/heroes/skills/skill_purchase_panel.h"
#include "game/progression/anvil/anvil_button.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/evolve/evolve_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/run/levels/chapter_data.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/wall/breakable_obstacle.h"
#include "game/run/wall/level_end.h"
#include "game/run/wall/level_end_part.h"
#include "game/run/weapons/weapon_stack.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/chores.h"
#include "playtest/bot/pacing.h"
#include "playtest/bot/shopping.h"
#include "playtest/driver.h"

namespace qs::bot {
namespace {

/// A prestige rebuilds the wall, so nobody makes one with more of it broken than this.
constexpr float MostWallToGiveUp = 0.8f;
/// An era that takes this many levels will never end.
constexpr int HopelessLevels = 60;

int CurrentEra() { return ChapterManager::Instance()->CurrentChapterIndex(); }

// True when the game offers a prestige, this world has had fewer than the era's data asks for, and
// not too much of the wall is broken. With 2 wanted and 1 made, a wall broken to 0.8 still allows
// one, while 0.85 does not.
bool IsPrestigeWise() {
    const int wanted = ChapterManager::Instance()->GetCurrentChapterData()->desiredChapterPrestigeCount;
    return PrestigeManager::Instance()->IsPrestigeAvailable() &&
           LevelManager::Instance()->GetWorldPrestigeCount() < wanted &&
           LevelEnd::Instance()->GetCompletionPercentage() <= MostWallToGiveUp;
}

// Leaves the bot on a pre-run screen again, which the chores and the shopping that follow in
// PrepareForLevel start from.
void MakePrestige(Driver& driver) {
    // The order matters: each control is tapped on what the tap before it has opened.
    for (const std::string_view control : {"PrestigeButton", "MakePrestige", "ConfirmPrestige"}) {
        TapAndLook(driver, control);
    }
    // Has to come before ClearTheWay, which would otherwise look at the scene that is about to go.
    driver.WaitForNextScene();
    ClearTheWay(driver);
}

/// Of the healths, balances and prices that the pre-run screen holds.
double LargestNumberBeforeTheRun() {
    // Starts from the dearest price, so the result is right even when the wall has no blocks and
    // every balance is zero.
    double largest = DearestPrice();
    for (const auto& row : LevelEnd::Instance()->LevelEndParts) {
        for (const auto& block : row->breakableObstacles) largest = std::max<double>(largest, block->initialHealth);
    }
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        largest = std::max<double>(largest, CurrencyManager::Instance()->GetCurrencyCount(currency));
    }
    return largest;
}

// Called by Run at every look, so the record grows during the level and holds the last state seen
// when it ends.
void WatchCrowd(LevelRecord& level) {
    const TroopManager& troops = *TroopManager::Instance();
    // With no troops left the look is not counted, and the record keeps the values from when there
    // were some.
    if (troops.activeUnits.empty()) return;
    const ShooterProperties& shots = troops.shooterProperties;
    // Each look stands for one reaction time, so 300 looks with troops alive make 30 seconds.
    level.seconds += LookSeconds;
    // Keeps the peak of the crowd, not its size at the end: 5, 12 and then 3 troops leave 12.
    level.lastTroops = std::max(level.lastTroops, Count(troops.activeUnits));
    level.lastWeapon = WeaponStack::Instance()->GetEquippedWeaponLevel() + 1;
    level.evolve = EvolveManager::Instance()->level + 1;
    level.skills = Count(SkillPurchasePanel::Instance()->skillCardStack);
    level.fireRate = shots.fireRate;
    // A critical hit's damage counts as a number too; a run can raise the largest one but never
    // lower it.
    level.largestNumber = std::max<double>(level.largestNumber, shots.damage * shots.critDamageMultiplier);
}

// Takes the starting values before the run and the results after it; WatchCrowd fills in what can
// be seen only in between.
LevelRecord PlayLevel(Driver& driver, int purchases, Steering steering = Steering::Keen) {
    // The total goes on from earlier levels, so only a difference tells what this level broke: 12
    // before and 19 after make 7 blocks.
    const int brokenBefore = LevelEnd::Instance()->GetTotalBrokenObstaclesCount();
    // Must be filled before Run, which changes the troops and the weapon. The game counts levels
    // and weapons from 0, the record from 1.
    LevelRecord level{.number = LevelManager::Instance()->levelNo + 1,
                      .purchases = purchases,
                      .crafts = AnvilButton::Instance()->totalCraftedWeaponCount,
                      .firstTroops = Count(TroopManager::Instance()->activeUnits),
                      .firstWeapon = WeaponStack::Instance()->GetEquippedWeaponLevel() + 1,
                      .largestNumber = LargestNumberBeforeTheRun()};
    // The callback holds the record by reference, which is sound because Run calls it only until
    // it returns.
    Run(driver, [&] { WatchCrowd(level); }, steering);
    level.blocks = LevelEnd::Instance()->GetTotalBrokenObstaclesCount() - brokenBefore;
    level.wallShare = LevelEnd::Instance()->GetCompletionPercentage();
    level.money = CurrencyManager::Instance()->GetCurrencyCount(CurrencyManager::Instance()->baseCurrencyType);
    level.diamonds = CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Diamonds);
    return level;
}

/// Returns how much it bought.
int PrepareForLevel(Driver& driver, EraRecord& era) {
    // Energy comes first, since without it no level can start. Only the first rest of an era is
    // noted; later ones leave its time as it was.
    if (IsOutOfEnergy()) {
        if (!era.firstRest) era.firstRest = driver.PlayedSeconds();
        Rest(driver);
    }
    if (IsPrestigeWise()) MakePrestige(driver);
    // Chores come before shopping, so whatever they bring in can be spent on cards for the coming
    // level.
    DoChores(driver);
    return GoShopping(driver);
}

/// From a pre-run screen of this era to the first one of the next.
EraRecord PlayEra(Driver& driver, bool verbose, std::ostream& out) {
    const double start = driver.PlayedSeconds();
    const int prestigesBefore = PrestigeManager::Instance()->prestigeLevel;
    // A copy of the running counts, taken to be subtracted at the end, since they are not reset
    // between eras.
    const Uses usesBefore = UsesSoFar();
    EraRecord era{.index = CurrentEra(), .name = ChapterManager::Instance()->GetCurrentChapterData()->chapterName};
    // The era's index is fixed in the record above, so the loop ends once the game has moved on,
    // which is seen after Continue.
    while (CurrentEra() == era.index) {
        // Checked before another level is played: with 60 records and still the same era, the run
        // fails instead of going on forever.
        if (Count(era.levels) >= HopelessLevels) {
            throw PlaytestFailure(fmt::format("the bot is stuck in era {} after {} levels", era.index, HopelessLevels));
        }
        // The preparation is an argument, so it is finished before PlayLevel takes its first
        // reading.
        era.levels.push_back(PlayLevel(driver, PrepareForLevel(driver, era)));
        if (verbose) out << Describe(era.levels.back()) << std::endl;
        Continue(driver);
    }
    era.prestiges = PrestigeManager::Instance()->prestigeLevel - prestigesBefore;
    era.seconds = driver.PlayedSeconds() - start;
    for (int use = 0; use < UseCount; ++use) era.uses[use] = UsesSoFar()[use] - usesBefore[use];
    return era;
}

}  // namespace

/// The health of the weakest block that still stands.
int WeakestBlock() {
    // Zero means that none has been found yet, and is also the answer when no block stands. Blocks
    // are compared by the health they began with, not by what is left of it.
    int weakest = 0;
    for (const auto& row : LevelEnd::Instance()->LevelEndParts) {
        for (const auto& block : row->breakableObstacles) {
            if (block->node().IsActive() && !block->IsDestroyed && (weakest == 0 || block->initialHealth < weakest)) {
                weakest = static_cast<int>(block->initialHealth);
            }
        }
    }
    return weakest;
}

// Collects every miss and throws only at the end, so the whole table is printed even when an early
// level fails.
void PlayAsNewcomer(Driver& driver, int levels, std::ostream& out) {
    // The first levels must each break blocks and pay for a card; after them the wall may hold for a level, not longer.
    constexpr int StrictLevels = 5;
    // Counts levels in a row without a broken block that are still accepted after the strict ones.
    constexpr int LongestStall = 1;
    Continue(driver);
    int bought = GoShopping(driver);
    int stalled = 0;
    std::vector<std::string> misses;
    out << "| Level | Bought before | Weakest block | Troops | Weapon | Blocks | Wall | Paid | Money | Cheapest card "
           "|\n"
           "|------:|--------------:|--------------:|-------:|-------:|-------:|-----:|-----:|------:|--------------:|"
           "\n";
    for (int i = 0; i < levels; ++i) {
        if (IsOutOfEnergy()) Rest(driver);
        // Read after the rest and the shopping, so that neither counts as part of what the level
        // pays.
        const int moneyBefore = Money();
        const int weakest = WeakestBlock();
        const LevelRecord level = PlayLevel(driver, bought, Steering::Clumsy);
        // Has to come before the money is read again, so that what is paid on the way to the next
        // pre-run screen counts: 100 before and 340 after make 240.
        Continue(driver);
        const int paid = Money() - moneyBefore;
        const int cheapest = CheapestCardPrice();
        out << fmt::format("| {:5} | {:13} | {:13} | {:>6} | {:>6} | {:6} | {:3.0f}% | {:4} | {:5} | {:13} |",
                           level.number, bought, weakest, fmt::format("{}-{}", level.firstTroops, level.lastTroops),
                           fmt::format("{}-{}", level.firstWeapon, level.lastWeapon), level.blocks,
                           level.wallShare * 100, paid, Money(), cheapest)
            << std::endl;
        // Any broken block resets the count. In the first five levels a count of 1 is a miss;
        // later 1 passes and 2 is a miss. The count carries over, so a blockless fifth and sixth
        // level are both reported.
        stalled = level.blocks == 0 ? stalled + 1 : 0;
        if (i < StrictLevels ? stalled > 0 : stalled > LongestStall) {
            misses.push_back(fmt::format("the wall stands still for {} levels up to level {}", stalled, level.number));
        }
        // Paying exactly the cheapest card's price is enough.
        if (i < StrictLevels && paid < cheapest) {
            misses.push_back(fmt::format("level {} pays {}, less than a card's {}", level.number, paid, cheapest));
        }
        bought = GoShopping(driver);
    }
    if (!misses.empty()) throw PlaytestFailure(fmt::format("{}", fmt::join(misses, "; ")));
}

void PlayCampaign(Driver& driver, const CampaignOptions& options, std::ostream& out) {
    Continue(driver);
    // With 6 eras, 6 is accepted and means playing through the last one, while 7 is refused.
    if (options.era > ChapterManager::Instance()->GetChapterCount()) throw PlaytestFailure("there is no such era");

    std::vector<EraRecord> eras;
    out << EraTableHeader() << '\n';
    // PlayEra plays whichever era the game is in; the index only counts how many are left. If the
    // wanted era is already reached, nothing is played and the summary covers no eras.
    for (int index = CurrentEra(); index < options.era; ++index) {
        eras.push_back(PlayEra(driver, options.verbose, out));
        out << Describe(eras.back()) << std::endl;
    }
    out << Summarize(eras) << '\n' << UsesTable(eras);

    if (InRaceMode()) return;  // the targets are those of the main game
    const std::vector<std::string> misses = MissedTargets(eras);
    for (const std::string& miss : misses) out << "Missed: " << miss << '\n';
    // Without the strict option the misses are only printed; with it they are printed first and
    // then thrown together.
    if (options.strict && !misses.empty()) throw PlaytestFailure(fmt::format("{}", fmt::join(misses, "; ")));
}

}  // namespace qs::bot
