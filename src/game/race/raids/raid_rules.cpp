/*
 * Works out what a raid pays and what battle power it recommends, from its type and a difficulty
 * counted from 0. Nothing is stored, so equal arguments give equal results. Each raid has its own
 * formula, whose zero amounts are dropped, and RewardsOfRaid picks the formula and adds the badge.
 */
#include "game/race/raids/raid_rules.h"

#include "engine/base/math.h"

namespace qs {
namespace {

using enum CurrencyType;

/// Three of a key or chest are paid as one of the next better kind.
constexpr int PerBetterKind = 3;
constexpr int FloorsPerCandyFloor = 15;

RaidRewards WithoutZeros(const RaidRewards& amounts) {
    RaidRewards rewards;
    for (const auto& [currency, amount] : amounts) {
        if (amount > 0) rewards[currency] = amount;
    }
    return rewards;
}

RaidRewards GiantHuntRewards(int difficulty) {
    // Difficulty 4 gives 5 keys, paid as 1 epic and 2 rare.
    const int keys = SaturatingAdd(difficulty, 1);
    return WithoutZeros({{EpicChestKey, keys / PerBetterKind}, {RareChestKey, keys % PerBetterKind}});
}

RaidRewards BreakThroughRewards(int difficulty) {
    // Difficulty 9 pays 4 * 9 + 24 = 60 gems and 10 / 10 + 1 = 2 energy.
    return WithoutZeros(
        {{Gems, SaturateToInt(4.0 * difficulty + 24)}, {Energy, SaturatingAdd(difficulty, 1) / 10 + 1}});
}

RaidRewards TowerRewards(int difficulty, float multiplier) {
    const auto times = [multiplier](float amount) { return SaturateToInt(multiplier * amount); };
    const int floor = SaturatingAdd(difficulty, 1);
    // With a multiplier of 1, floor 15 pays 250 candy and nothing else, and floor 16 pays 32 food
    // and 2 eggs.
    const int candyFloors = floor / FloorsPerCandyFloor;
    // Only a damaged record holds a floor below the first: a win there must not take anything away.
    if (floor % FloorsPerCandyFloor == 0) return WithoutZeros({{Candy, times(250.f * candyFloors)}});
    return WithoutZeros({{PetFood, times(2.f * floor)}, {PetEgg, times(candyFloors + 1)}});
}

RaidRewards TimeTravelRewards(int difficulty) {
    // One more bronze chest every two difficulties, traded up twice. Difficulty 18 gives 10
    // bronze, worth 3 silver and 1 bronze; the 3 silver become 1 gold, so 1 gold and 1 bronze are
    // paid.
    const int bronze = difficulty / 2 + 1;
    const int silver = bronze / PerBetterKind;
    return WithoutZeros({{GoldChest, silver / PerBetterKind},
                         {SilverChest, silver % PerBetterKind},
                         {BronzeChest, bronze % PerBetterKind}});
}

}  // namespace

RaidRewards RewardsOfRaid(RaidType raidType, int difficulty, bool isFirstWin, int towerMultiplier) {
    const auto withBadge = [isFirstWin](RaidRewards rewards) {
        if (isFirstWin) rewards[RaidBadge] = 1;
        return rewards;
    };
    switch (raidType) {
        case RaidType::GiantHunt: return withBadge(GiantHuntRewards(difficulty));
        case RaidType::BreakThrough: return withBadge(BreakThroughRewards(difficulty));
        // The tower pays no badge, first win or not.
        case RaidType::Tower: return TowerRewards(difficulty, towerMultiplier);
        case RaidType::TimeTravel: return withBadge(TimeTravelRewards(difficulty));
    }
    return {};
}

int RecommendedBattlePower(RaidType raidType, int difficulty) {
    constexpr int StepsBetweenRaids = 13;
    constexpr int SteepStep = 3;
    // Each raid type starts 13 steps after the one before: BreakThrough at difficulty 2 takes 2 +
    // 13 = 15 steps.
    const int steps = SaturatingAdd(difficulty, StepsBetweenRaids * static_cast<int>(raidType));
    float power = 10;
    // Power grows with each step, so the second condition ends the loop early for a huge
    // difficulty. The first step gives (10 + 5) * 1.08 = 16.2.
    for (int step = 0; step < steps && power < static_cast<float>(MaxInt); ++step) {
        power += 5;
        if (step == SteepStep) power += 70;
        power *= 1.08f;
    }
    return RoundToInt(power);
}

}  // namespace qs
