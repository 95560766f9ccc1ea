/*
 * Checks the anvil, which sells weapon crafts at rising prices and levels up after set numbers of
 * crafts. The rules are first tested as plain functions, then through a running game that is
 * driven by scripted taps, waits and restarts. AfterCraft links the two halves, as it also
 * predicts what the button must have saved after an interrupted craft. Records are stored before
 * launch, because the button takes its state from them when the game starts.
 */
#include "engine/scene/scene.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/game_mode.h"
#include "game/progression/anvil/anvil_button.h"
#include "game/run/weapons/weapon_stack.h"
#include "progression_fixture.h"

namespace qs {
namespace {

// The base price rises by 5 from 10, and by 2 more per step from the twelfth price on. The fifth
// and later prices are multiplied by 1.5 and cut to whole numbers: 30 gives 45, 35 gives 52, and
// the twelfth, 60 + 7 = 67, gives 100. The step of 7 lasts for fifteen prices, up to 165 (247),
// after which 9 is added: 174 gives 261.
TEST(AnvilRules, PricesTakeTheEraFromTheFifthAndSteepenEveryFifteenth) {
    const auto prices =
        MakeAnvilPrices({.startValue = 10, .incrementStartValue = 5, .incrementPerLevelValue = 2, .eraFactor = 1.5f});
    EXPECT_EQ(std::vector(prices.begin(), prices.begin() + 14),
              (std::vector{10, 15, 20, 25, 45, 52, 60, 67, 75, 82, 90, 100, 111, 121}));
    EXPECT_EQ(std::vector(prices.begin() + 24, prices.begin() + 28), (std::vector{237, 247, 261, 274}));
}

TEST(AnvilRules, TheLastThresholdRepeatsAndTheLevelStopsAtTheLastWeapon) {
    AnvilButtonSaveData anvil;
    std::vector<int> levelUps;
    for (int craft = 1; craft <= 40; ++craft) {
        const int before = anvil.anvilLevel;
        // Level-ups come after 3 crafts, then 5, then 5 again because the last threshold repeats.
        // With 4 weapons there are three level-ups, so crafts 14 to 40 change no level.
        anvil = AfterCraft(anvil, {3, 5}, 4);
        if (anvil.anvilLevel != before) levelUps.push_back(craft);
    }
    EXPECT_EQ(levelUps, (std::vector{3, 8, 13}));
}

class Anvil : public ProgressionFixture {
protected:
    Anvil() { game.Set("MoneyCount", 10'000'000); }

    // Waits out the swing, since a press during one buys nothing.
    void Craft() { Play("tap @CraftCard\nwait 1"); }
    static AnvilButton& Button() { return *AnvilButton::Instance(); }
};

TEST_F(Anvil, CraftsArmTheCrowdAsTheyWillAfterARestart) {
    Play("launch");
    int levelUps = 0;
    TheEvents<LevelEvents>().OnAnvilLevelUpgraded.Add(Button(), [&] { ++levelUps; });
    // The first threshold's crafts bring the level-up, and the one extra craft is what the counter
    // shows at the new level.
    for (int i = 0; i < Button().craftingThresholds.front() + 1; ++i) Craft();
    Play("wait 3");
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(Button().rarityCraftedWeaponCount, 1);
    const int weaponLevel = WeaponStack::Instance()->GetEquippedWeaponLevel();
    EXPECT_GT(weaponLevel, 0);

    Play("kill\nlaunch");
    EXPECT_EQ(Button().anvilLevel, 1);
    EXPECT_EQ(WeaponStack::Instance()->GetEquippedWeaponLevel(), weaponLevel);
}

TEST_F(Anvil, ACraftSurvivesWhateverEndsTheSceneInMidSwing) {
    // The endings run straight after the tap, with no wait, so the swing is still under way. Each
    // pass builds on the progress saved by the one before.
    const std::function<void()> endings[] = {[&] { Play("kill\nlaunch"); }, [&] { Play("quit\nlaunch"); },
                                             [&] {
                                                 Scene::Load(SceneName::Loader);
                                                 Play("until-scene");
                                             }};
    Play("launch");
    int crafts = 0;
    for (const auto& end : endings) {
        // Taken before the tap, while the button still holds the old state and price. MaxInt lifts
        // the weapon limit from the prediction.
        const AnvilButtonSaveData expected = AfterCraft(Button(), Button().craftingThresholds, MaxInt);
        const int balance = Balance(CurrencyType::Money) - Button().GetPrice();
        Play("wait 1\ntap @CraftCard");
        end();
        EXPECT_EQ(Balance(CurrencyType::Money), balance);
        EXPECT_EQ(Button().totalCraftedWeaponCount, ++crafts);
        EXPECT_EQ(Button().anvilLevel, expected.anvilLevel);
        EXPECT_EQ(Button().rarityCraftedWeaponCount, expected.rarityCraftedWeaponCount);
    }
}

TEST_F(Anvil, ATapInMidSwingBuysNothing) {
    Play("launch");
    Button().OnButtonPressed();
    const int balance = Balance(CurrencyType::Money);
    Button().OnButtonPressed();
    EXPECT_EQ(Balance(CurrencyType::Money), balance);
}

TEST_F(Anvil, SellsOnAfterItsLastPriceAndKeepsAStoredLevelThatIsTooHigh) {
    game.Set(AnvilButton::SaveKey, R"({"anvilLevel":40,"rarityCraftedWeaponCount":0,"totalCraftedWeaponCount":249})");
    Play("launch");
    const int price = Button().GetPrice();
    // The balance below shows that both crafts cost the same, so the last price is repeated once
    // the list has run out.
    Play("tap @CraftCard\nexpect MAX\nwait 1\nexpect-no MAX");
    Craft();
    EXPECT_EQ(Balance(CurrencyType::Money), 10'000'000 - 2 * price);
    EXPECT_EQ(Button().anvilLevel, 40);
}

TEST_F(Anvil, ANegativeRecordIndexesNothingOutOfRange) {
    game.Set(AnvilButton::SaveKey, R"({"anvilLevel":-3,"rarityCraftedWeaponCount":-1,"totalCraftedWeaponCount":-7})");
    Play("launch");
    // The negative total is treated as the start of the list, so this craft costs the first price.
    Craft();
    EXPECT_EQ(Balance(CurrencyType::Money), 10'000'000 - Config().anvilPriceStartValue);
}

TEST_F(Anvil, ARaidCraftsAtItsOwnLevelAndSavesNothing) {
    Play("launch");
    Game().gameMode = GameMode::GiantHunt;
    // Init has to follow the mode change, as it picks the raid's level for the button.
    Button().Init();
    Craft();
    EXPECT_EQ(Button().anvilLevel, 5);
    EXPECT_EQ(Button().rarityCraftedWeaponCount, 1);
    Play("expect-no-key AnvilButtonSaveData");
}

TEST_F(Anvil, TheThresholdsCoverEveryPriceWithinEveryErasWeapons) {
    Play("launch");
    const auto& thresholds = Config().anvilCraftingThresholds;
    // The sum is the number of crafts that the thresholds span before the last one repeats.
    EXPECT_GE(std::reduce(thresholds.begin(), thresholds.end()), AnvilPriceCount);
    for (const auto* eras : {&Config().Chapters, &Config().RaceChapters}) {
        // With no more thresholds than weapons, each threshold has a weapon to go with it in the
        // era.
        for (const ChapterData& era : *eras) EXPECT_LE(thresholds.size(), era.weaponDatas.size()) << era.id;
    }
}

}  // namespace
}  // namespace qs
