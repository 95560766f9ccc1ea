/*
 * Plays the three kinds of raid to a win or a loss and compares the difficulty, tickets, rewards
 * and reports that follow. In the cases here a win raises the difficulty by one and uses up a
 * ticket, while a loss changes neither. Saved values have to be in place before the launch, so
 * Enter writes them first. Tests that need a loss stop the troops' shooters, or their shots could
 * decide the raid.
 */
#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "engine/storage/prefs.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/race/raids/raids_panel.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/raids/giant.h"
#include "game/run/raids/giant_manager.h"
#include "game/run/raids/raid_tuning.h"
#include "game/run/raids/tower_boss.h"
#include "game/run/raids/tower_ui.h"
#include "game/run/troops/troop.h"
#include "game/run/wall/level_end.h"
#include "game/run/wall/level_end_part.h"
#include "game/ui/kit/surfaces.h"
#include "road_test.h"
#include "support/reported.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Raid : public RoadTest {
protected:
    /// On the raid's own level.
    void Enter(GameMode mode, std::string_view save = "") {
        Play(fmt::format("set LevelNo int 4\nset IsChapterNew int 0\nset GameModeIndex int {}\n{}\nlaunch",
                         static_cast<int>(mode), save));
    }

    /// The difficulty and the tickets.
    static std::pair<int, int> Standing(RaidType type) {
        return {RaidsPanel::Instance()->GetRaidDifficultyLevel(type), RaidsPanel::Instance()->GetRaidTickets(type)};
    }

    static void HoldFire() { TroopManager::Instance()->StopAllTroopShooters(); }
    static bool HasEnded() { return CurrentGameState() == GameState::Finished; }
    // Returned as a copy, so a loop over it is not disturbed if deaths change the manager's own
    // list.
    static std::vector<Ref<Giant>> Giants() { return GiantManager::Instance()->giants; }
};

TEST_F(Raid, AGiantsHealthFollowsTheEraAndTheShortfallOfBattlePower) {
    Enter(GameMode::GiantHunt);
    const float first = Giants()[0]->health;
    const float shortfall = 10.f / BattlePowerManager::Instance()->GetBattlePower();
    game.Kill();

    Enter(GameMode::GiantHunt,
          "set PreviousWorldDPS float 2\n"
          R"(set RaidSaveData string {"raidDifficulties":[{"raidType":0,"difficultyLevel":40}]})");
    // Dividing by the first run's shortfall leaves the plain health, which the second run scales
    // by 2 for the stored DPS and then by 10.
    EXPECT_FLOAT_EQ(Giants()[0]->health, first / shortfall * 2 * 10);
    EXPECT_EQ(Giants()[0]->initialHealth, Giants()[0]->health);
}

TEST_F(Raid, GiantsDropTheirTroopsAndOnlyTheLastDeathWinsTheHunt) {
    Enter(GameMode::GiantHunt);
    RunFrom(0);
    const auto giants = Giants();
    Giant& first = *giants[0];
    const auto held = [](const Giant& giant) { return Count(giant.node().GetAllInChildren<Troop>()); };
    Shoot(first, first.initialHealth * 0.4f);
    EXPECT_EQ(held(first), 2);
    // Three more tenths bring the damage to 70%, and one troop is left of the two still held at
    // 40%.
    Shoot(first, first.initialHealth * 0.1f, 3);
    EXPECT_EQ(held(first), 1);

    // From unhurt to dead in one blow, which need not be a shot.
    for (const auto& giant : giants) {
        // Checked before each blow, the last one included, so a hunt that is won by an earlier
        // death is caught.
        EXPECT_FALSE(HasEnded());
        giant->DealDamage(giant->health);
        EXPECT_EQ(held(*giant), 0);
    }
    EXPECT_TRUE(HasEnded());
    EXPECT_EQ(Standing(RaidType::GiantHunt), std::pair(1, 1));
    EXPECT_EQ(Balance(CurrencyType::RareChestKey), 1);
    EXPECT_EQ(Balance(CurrencyType::RaidBadge), 1);
    // The report carries the difficulty that was played, 0, not the 1 reached by winning.
    EXPECT_THAT(Reported("raid_success"), ElementsAre("0 GiantHunt"));
}

TEST_F(Raid, GiantsThatDieAfterTheHuntHasFailedWinNothing) {
    Enter(GameMode::GiantHunt);
    Play("tap 0.5 0.5");
    HoldFire();
    game.WaitUntil(HasEnded, "the escape");
    // The game is already finished while the failure panel is still to come; kills in between must
    // not turn the loss into a win.
    game.Wait(1.2);
    for (const auto& giant : Giants()) Shoot(*giant, giant->health);

    Play("until Hunt Failed");
    EXPECT_EQ(Standing(RaidType::GiantHunt), std::pair(0, 2));
    EXPECT_EQ(Balance(CurrencyType::RareChestKey), 0);
    EXPECT_THAT(Reported("raid_success"), IsEmpty());
    EXPECT_THAT(Reported("raid_failed"), ElementsAre("0 GiantHunt"));
}

TEST_F(Raid, ABossThatHasAttackedIgnoresHits) {
    Enter(GameMode::Tower);
    Play("tap 0.5 0.5");
    HoldFire();
    const auto boss = Scene::Find<TowerBoss>();
    game.WaitUntil(HasEnded, "the attack");
    Shoot(*boss, boss->health);

    Play("until Floor Failed");
    // A slider still at full shows that the otherwise deadly shot was ignored.
    EXPECT_EQ(TowerUI::Instance()->healthSlider->Value(), boss->initialHealth);
    EXPECT_THAT(TroopManager::Instance()->activeUnits, IsEmpty());
    EXPECT_EQ(Standing(RaidType::Tower), std::pair(0, 3));
    EXPECT_THAT(Reported("raid_failed"), IsEmpty());
}

TEST_F(Raid, ADeadBossNeverAttacks) {
    Enter(GameMode::Tower, R"(set RaidSaveData string {"raidDifficulties":[{"raidType":2,"difficultyLevel":14}]})");
    Play("tap 0.5 0.5");
    const auto boss = Scene::Find<TowerBoss>();
    EXPECT_EQ(boss->moveDuration, ClampedAt(RaidTuning::Get().moveDurations, 14));
    // The first shot is enough to kill; the second must not win the floor again, so one report and
    // one ticket are expected.
    Shoot(*boss, boss->health, 2);
    // Waits past the moment when a living boss would have attacked.
    game.Wait(boss->moveDuration + 3);

    Play("expect Floor Cleared");
    EXPECT_EQ(Standing(RaidType::Tower), std::pair(15, 2));
    EXPECT_EQ(Balance(CurrencyType::Candy), 250);
    EXPECT_THAT(Reported("tower_floor_cleared"), ElementsAre("14"));
}

TEST_F(Raid, AWeakPlayerMeetsAWallSixTimesAsStrongAndACrashCostsNothing) {
    Enter(GameMode::BreakThrough);
    EXPECT_EQ(LevelEnd::Instance()->LevelEndParts[0]->rowHealth, 6 * Config().levelEndBlockHealths[0]);
    // Starts where the raid's wall stands, moved towards the player by RaidWallShift, so the crash
    // needs no run up the road.
    RunFrom(road::WallZ - road::RaidWallShift);

    Play("until Break Through Failed\nexpect-key SceneStartActionIndex 6");
    EXPECT_EQ(Standing(RaidType::BreakThrough), std::pair(0, 2));
    EXPECT_THAT(Reported("raid_failed"), ElementsAre("0 BreakThrough"));

    Play("quit\nlaunch\nexpect-no Sweep");
}

TEST_F(Raid, EveryLevelHoldsItsManagerAndGiantsEscapeBeforeTheWallIsInRange) {
    Launch();
    constexpr float LongestRange = 52.5f;
    const auto& lists = LoadAsset<std::map<std::string, std::vector<std::string>>>("data/level_lists.json");
    for (const auto& [list, kind] :
         {std::pair{"giantHunt", "GiantManager"}, {"breakThrough", "BreakThroughManager"}, {"tower", "TowerBoss"}}) {
        for (const std::string& name : lists.at(list)) {
            const auto& objects = LoadLevelTemplate(name).objects;
            const auto manager = std::ranges::find(objects, kind, &RoadObject::kind);
            // Has to stop the test, because the end iterator must not be dereferenced below.
            ASSERT_NE(manager, objects.end()) << name;
            float lead = 0;
            // The farthest giant sets the lead; a level without giants keeps 0. For example, a
            // manager at 200 and a giant at 40 give 200 - 40 + 52.5 = 212.5, which must be less
            // than WallZ.
            for (const RoadObject& object : objects) lead = std::max(lead, object.kind == "Giant" ? object.z : 0);
            EXPECT_LT(manager->z - lead + LongestRange, road::WallZ) << name;
        }
    }
}

}  // namespace
}  // namespace qs
