/*
 * Checks the evolve bar, whose value grows with damage and whose level follows a list of
 * thresholds, and the battle power that sets its start in one mode. Totems feed the bar over time,
 * so tests let the game run before they compare totals. Starting values depend on stored progress,
 * the era and the mode, all of which must be set before launch. The battle power test raises
 * events by hand and looks at the label that shows each change.
 */
#include "engine/scene/scene.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/game_mode.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/persistence/data_handler.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/progression/evolve/evolve_corn.h"
#include "game/progression/evolve/evolve_manager.h"
#include "game/race/raids/raids_panel.h"
#include "progression_fixture.h"

namespace qs {
namespace {

class Evolve : public ProgressionFixture {
protected:
    static EvolveManager& Bar() { return *EvolveManager::Instance(); }

    static EvolveCorn& AddTotem() {
        // The scene owns the node, so the returned reference is good for as long as the totem
        // stays in the scene.
        Node& node = Scene::Root().AddChild("Totem", {0, 0, 20});
        Instantiate(BuildEvolveCorn, node);
        return *node.Get<EvolveCorn>();
    }
};

TEST_F(Evolve, TheFirstLevelIsEasierAndALevelBeginsAboveItsThreshold) {
    game.Set("LevelNo", 0);
    game.Launch();
    int evolutions = 0;
    TheEvents<LevelEvents>().OnEvolve.Add(Game(), [&] { ++evolutions; });
    ASSERT_FLOAT_EQ(Bar().tresholds.at(2), 8 * Bar().damageMultiplier);

    // Landing exactly on a threshold does not pass it: at tresholds[2] the level is still 1. For
    // the same reason a full bar stops at the count less 2, since its value equals the last
    // threshold.
    Bar().SetValue(Bar().tresholds[2]);
    EXPECT_EQ(Bar().level, 1);
    Bar().AddValue(MaxInt);
    EXPECT_EQ(Bar().value, Bar().tresholds.back());
    EXPECT_EQ(Bar().level, Count(Bar().tresholds) - 2);
    // One event is raised for each level gained, even if a single large addition crosses many
    // thresholds.
    EXPECT_EQ(evolutions, Bar().level);
    game.Wait(1);
}

TEST_F(Evolve, StartValuesScaleWithTheEraAndSaturate) {
    SetSecondEra();
    game.Set("EvolveLevel", 3);
    game.Set("PreviousWorldDPS", 1.5f);
    game.Launch();
    const ChapterData& era = *Chapters().GetCurrentChapterData();
    const float scale = 1.5f * era.damageMultiplier * era.overallHardnessMultiplier;
    EXPECT_FLOAT_EQ(Bar().value, 24 * scale);
    // Level 3 starts at 24 before scaling, but level 300 would overflow an int, so the base is
    // held at MaxInt and then scaled.
    EXPECT_FLOAT_EQ(Bar().GetStartValue(300), static_cast<float>(MaxInt) * scale);

    const float threshold = Bar().tresholds[1];
    // More base health moves the thresholds and leaves the value already reached as it was.
    Bar().MultiplyBaseHealth(2);
    EXPECT_FLOAT_EQ(Bar().tresholds[1], 2 * threshold);
    EXPECT_FLOAT_EQ(Bar().value, 24 * scale);
}

TEST_F(Evolve, ABreakThroughStartsFromBattlePower) {
    game.Set("GameModeIndex", static_cast<int>(GameMode::BreakThrough));
    game.Set("EvolveLevel", 1);
    game.Launch();
    // The cast keeps the fraction of the ratio. Eight times the ratio, cut to a whole number,
    // replaces the stored evolve level: a ratio of 0.5 would start at level 4.
    const float ratio = static_cast<float>(BattlePowerManager::Instance()->GetBattlePower()) /
                        RaidsPanel::Instance()->GetRecommendedBattlePower(RaidType::BreakThrough);
    EXPECT_EQ(Bar().value, Bar().GetStartValue(static_cast<int>(ratio * 8)));
}

TEST_F(Evolve, EveryPointOfAHitArrivesEvenIfTheTotemIsPassedMeanwhile) {
    game.Launch();
    EvolveCorn& totem = AddTotem();
    // Each hit is cut to whole points, so six hits bring 6 * 40 = 240 and not 245. They arrive
    // gradually, hence the lower value at first.
    for (int hit = 0; hit < 6; ++hit) totem.Feed(40.9f);
    EXPECT_LT(Bar().value, 240);
    totem.Interact(Game().node());
    // Damage to a totem that has been passed adds nothing, but the points already on their way
    // still arrive.
    totem.Feed(1000);
    game.Wait(2);
    EXPECT_EQ(Bar().value, 240);

    // Far beyond the range of an int, so the amount has to be limited before it becomes points.
    AddTotem().Feed(1e30f);
    EXPECT_EQ(Bar().value, Bar().tresholds.back());
}

using BattlePower = ProgressionFixture;

TEST_F(BattlePower, ShowsOnlyChangesAndCountsBothHeroes) {
    game.Launch();
    auto& selected = *DataHandler::GetData<SelectedHeroDataSO>();
    selected.SelectedHeroID = selected.SecondSelectedHeroID = -1;
    BattlePowerManager& power = *BattlePowerManager::Instance();
    ASSERT_EQ(power.GetBattlePower(), 3);
    // Lets any label from this first check fade, so that the one looked for below could come just
    // from the gear event.
    power.CheckForBattlePointChange();
    game.Wait(2);

    TheEvents<EquipmentEvents>().OnGearUpgraded.Invoke();
    EXPECT_TRUE(!Scene::Root().FindDescendant("BattlePowerLabel") ||
                Scene::Root().FindDescendant("BattlePowerLabel")->Scale().x == 0);

    DataHandler::GetData<HeroCardDataSO>()->HeroCards = {{.HeroLevel = 0}, {.HeroLevel = 20}};
    selected.SelectedHeroID = 0;
    selected.SecondSelectedHeroID = 1;
    TheEvents<HeroEvents>().OnHeroLeveledUp.Invoke();
    // Together the heroes add 734. Taking off the second removes 716, which leaves 18 for the
    // first, at level 0.
    Play("wait 0.9\nexpect 734\nwait 0.6\nexpect-no 734");

    selected.SecondSelectedHeroID = -1;
    TheEvents<HeroEvents>().OnSecondHeroEquipped.Invoke(Config().heroDatas[1]);
    Play("wait 0.25\nexpect -716");
}

}  // namespace
}  // namespace qs
