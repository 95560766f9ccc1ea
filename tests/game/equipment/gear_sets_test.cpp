/*
 * Starts levels with chosen gear worn and checks which set bonus acts, seen through the coins of
 * the coin gates and the shield. Bonuses are worked out in StartLevel, so gear and gates must be
 * in place before it, while the shield waits for OnLevelEndEntered.
 */
#include <gtest/gtest.h>

#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_manager.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/equipment/gear/gear_set_bonuses_manager.h"
#include "game/run/gates/coin_harvester.h"
#include "game/run/road_test.h"
#include "game/run/wall/shield_manager.h"

namespace qs {
namespace {

// Piece i belongs to set i / 6 and to slot i % 6.
constexpr int FirstTribalPiece = 18, FirstGodPiece = 30;

class GearSets : public RoadTest {
protected:
    void Launch() { RoadTest::Launch("set CurrentChapterIndex int 3"); }
    static void Wear(int gearID) {
        GearManager& gear = *GearManager::Instance();
        // AddGear returns the stored piece, and that one has to be equipped, not the temporary
        // passed in.
        gear.EquipGear(gear.AddGear({Rarity::Common, gearID}));
    }
    std::vector<Ref<CoinHarvester>> PlaceHarvesters() {
        Place<CoinHarvester>({{.kind = "CoinGate", .z = 30}, {.kind = "CoinGate", .z = 60}});
        return Scene::Root().GetAllInChildren<CoinHarvester>();
    }
};

TEST_F(GearSets, AMetSetActsWhenTheLevelStartsAndEveryCoinGateStartsWithThreeHarvests) {
    Launch();
    // Slots 2 to 5 give the four Tribal pieces 20 to 23, enough for the bonus.
    for (int slot = 2; slot < 6; ++slot) Wear(FirstTribalPiece + slot);
    const auto harvesters = PlaceHarvesters();
    ASSERT_EQ(harvesters.size(), 2u);
    EXPECT_EQ(harvesters[0]->TotalHarvestedCoins(), 0);

    GameManager::Instance()->StartLevel();
    ASSERT_EQ(GearSetBonusesManager::Instance()->equippedSetBonuses.size(), 1u);
    EXPECT_EQ(GearSetBonusesManager::Instance()->equippedSetBonuses.front().gearSet, GearSet::Tribal);
    // Three harvests of level + 1 coins each: a gate of level 0 starts with 3 coins, one of level
    // 2 with 9.
    for (const auto& harvester : harvesters)
        EXPECT_EQ(harvester->TotalHarvestedCoins(), 3 * (harvester->GateLevel() + 1));
}

TEST_F(GearSets, OnlyTheFirstMetSetActsAndTheGodSetRaisesItsShieldAtTheWall) {
    Launch();
    for (int slot = 2; slot < 6; ++slot) Wear(FirstTribalPiece + slot);
    // The God pieces take slots 0 and 1, which the Tribal pieces leave free, so both sets are met
    // at once.
    Wear(FirstGodPiece);
    Wear(FirstGodPiece + 1);
    const auto harvesters = PlaceHarvesters();

    GameManager::Instance()->StartLevel();
    EXPECT_EQ(GearSetBonusesManager::Instance()->equippedSetBonuses.size(), 2u);
    EXPECT_EQ(harvesters[0]->TotalHarvestedCoins(), 0) << "the God row comes first in the table";
    EXPECT_FALSE(ShieldManager::Instance()->IsShieldActive());
    TheEvents<LevelEvents>().OnLevelEndEntered.Invoke();
    EXPECT_TRUE(ShieldManager::Instance()->IsShieldActive());
}

TEST_F(GearSets, ASetOfTooFewPiecesDoesNothing) {
    Launch();
    // Three pieces, one short of the four that meet the set above.
    for (int slot = 2; slot < 5; ++slot) Wear(FirstTribalPiece + slot);
    const auto harvesters = PlaceHarvesters();
    GameManager::Instance()->StartLevel();
    EXPECT_TRUE(GearSetBonusesManager::Instance()->equippedSetBonuses.empty());
    EXPECT_EQ(harvesters[0]->TotalHarvestedCoins(), 0);
    TheEvents<LevelEvents>().OnLevelEndEntered.Invoke();
    EXPECT_FALSE(ShieldManager::Instance()->IsShieldActive());
}

}  // namespace
}  // namespace qs
