/*
 * Checks the text in which race boosts are stored and the manager that sums them, keeps them
 * across scenes and drops them when the race cycle changes.
 */
#include <gtest/gtest.h>

#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/boosts/race_game_stats_manager.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using Storage = GameplaySaveScopeStorage;
using enum RaceBoostType;

TEST(RaceBoostRules, TheStoredTextKeepsWhatItCanRead) {
    // Empty parts, an unreadable type, type 0 and an entry with three fields are skipped. Of the
    // two valid entries for type 1 the later wins, so 12.5 replaces 10.
    EXPECT_EQ(DeserializeBoosts("1:10;;x:5;0:3;1:12.5;1:2:3"), (RaceBoosts{{ExtraCoinPercentage, 12.5f}}));
    EXPECT_EQ(SerializeBoosts({{ExtraCoinPercentage, 12.5f}}), "1:12.5");
    EXPECT_EQ(SerializeBoosts({{ExtraCoinPercentage, 25}}), "1:25");
    EXPECT_EQ(SerializeBoosts({}), "");
    EXPECT_FLOAT_EQ(CoinMultiplier({{ExtraCoinPercentage, 25}}), 1.25f);
    EXPECT_FLOAT_EQ(CoinMultiplier({}), 1);
}

using RaceBoosts = EngineTest;

TEST_F(RaceBoosts, PacksAddUpWithinTheirCycleAndAnotherCycleClearsThem) {
    auto& boosts = NewNode().Add<RaceGameStatsManager>();
    boosts.Init(4);
    // Equal types are summed, 10 + 15 = 25, and None is not stored.
    boosts.ApplyPackBoosts({{ExtraCoinPercentage, 10}, {ExtraCoinPercentage, 15}, {None, 50}});
    EXPECT_FLOAT_EQ(boosts.GetCoinMultiplier(), 1.25f);
    EXPECT_EQ(Storage::GetRaceGlobalString(RaceGameStatsManager::DataKey), "1:25");

    // A second manager has only the stored text to restore the boosts from.
    auto& nextScene = NewNode().Add<RaceGameStatsManager>();
    nextScene.Init(4);
    EXPECT_TRUE(nextScene.HasBoost(ExtraCoinPercentage));
    nextScene.Init(5);
    EXPECT_FALSE(nextScene.HasBoost(ExtraCoinPercentage));
    EXPECT_EQ(Storage::GetRaceGlobalString(RaceGameStatsManager::DataKey), "");
    EXPECT_EQ(Storage::GetRaceGlobalInt(RaceGameStatsManager::CycleKey), 5);
}

}  // namespace
}  // namespace qs
