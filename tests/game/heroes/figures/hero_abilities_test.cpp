/*
 * Runs hero abilities in a launched game on an empty road and measures them on dummies,
 * multipliers and balances. A test equips a hero, which puts its figure in place, then starts the
 * level, and only then activates cards or raises level events. The perk value passed to Equip is
 * the number most expected results derive from. Values are often held by reference, so they show
 * the live state after each wait.
 */
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/rarity.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/hero_manager.h"
#include "game/heroes/skills/skill_card.h"
#include "game/heroes/skills/skill_effects.h"
#include "game/heroes/skills/skill_purchase_area.h"
#include "game/heroes/skills/skill_purchase_panel.h"
#include "game/persistence/data_handler.h"
#include "game/progression/evolve/evolve_manager.h"
#include "game/run/crowd/crowd_fixture.h"
#include "game/run/levels/road_object.h"
#include "game/run/wall/level_end.h"
#include "game/run/wall/level_end_part.h"
#include "game/run/weapons/item_box.h"

namespace qs {
namespace {

/// A crowd of three that stands still and holds its fire, so that every hit is the hero's.
class HeroAbility : public CrowdFixture {
protected:
    void SetUp() override {
        game.Set("LevelNo", 3);
        LaunchOnEmptyRoad();
    }

    /// Equips the hero with that perk value and no start card.
    static HeroData& Equip(HeroVariant variant, int perkValue = 0) {
        // This is the hero's entry in the shared config, changed in place, so the variant must be
        // present there. Callers may go on editing the returned reference. The selection is stored
        // before the event is raised, so that listeners find the new hero selected.
        HeroData& hero = *std::ranges::find(Config().heroDatas, variant, &HeroData::variant);
        hero.heroPerkStartValue = perkValue;
        hero.permaSkills.clear();
        DataHandler::GetData<SelectedHeroDataSO>()->SelectedHeroID = hero.ID;
        TheEvents<HeroEvents>().OnHeroEquipped.Invoke(hero);
        return hero;
    }

    static void Start() {
        // The troops' shooters are stopped after the level starts, so that the shots a dummy
        // records are not mixed with theirs.
        Game().StartLevel();
        Crowd().StopAllTroopShooters();
    }

    static void Card(SkillType type, int value = 0) { ActivateSkill({.skillType = type, .value = value}); }
    static Hero& Figure() { return *HeroManager::Instance()->currentHero; }
    static float WeaponDamage() { return static_cast<float>(Stack().GetEquippedWeaponDamage()); }

    /// In weapons of the lowest level, three of which merge into one of the next.
    static int WeaponsHeld() {
        int count = 0;
        // A level 2 weapon counts as 3 * 3 = 9, so merging does not change the sum and the moment
        // of a merge does not matter.
        for (const auto& box : Stack().itemBoxList) count += RoundToInt(std::pow(3.f, box->Level()));
        return count;
    }
};

TEST_F(HeroAbility, AHeroAddsItsCardsSitsOutAreasAndLeavesAtTheWall) {
    HeroData& hero = Equip(HeroVariant::Pirate);
    // Set after Equip, which clears the list. The second card is the one found first on the stack
    // after the start, and its value of 10 makes the fire rate 1.1.
    hero.permaSkills = {{.skillType = SkillType::Range}, {.skillName = "Chosen", .value = 10}};
    SkillPurchasePanel& panel = *SkillPurchasePanel::Instance();
    const std::size_t neutralCards = panel.skillDataList.size();
    Start();
    EXPECT_EQ(panel.skillDataList.size(), neutralCards + hero.heroSkills.size());
    EXPECT_EQ(panel.skillCardStack.at(0)->skillData->skillName, "Chosen");
    EXPECT_FLOAT_EQ(Crowd().fireRateMultiplier, 1.1f);

    const Vec3 place = Figure().node().Position();
    // With a coin the hero shrinks away while the crowd is in the area and returns to the same
    // place; with none he stays visible throughout.
    for (const int coins : {1, 0}) {
        Node& node = Scene::Root().AddChild("Area", {0, 0, 50});
        BuildSkillPurchaseArea(node, {});
        game.Step(1);
        CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::Coins, coins);
        node.Get<SkillPurchaseArea>()->Interact(node);
        Play("wait 1");
        EXPECT_EQ(Figure().node().Scale().x, coins > 0 ? 0 : 1);
        Play("wait 3");
        EXPECT_EQ(Figure().node().Scale().x, 1);
        EXPECT_EQ(Figure().node().Position(), place);
    }

    TheEvents<LevelEvents>().OnCrashedIntoLevelEndObstacle.Invoke();
    Play("wait 0.6");
    EXPECT_FALSE(Figure().node().IsActive());
    // Read after the crash: once the hero has left, his card must pay nothing.
    const int gems = Balance(CurrencyType::Gems);
    Card(SkillType::GetGems, 5);
    EXPECT_EQ(Balance(CurrencyType::Gems), gems);
}

TEST_F(HeroAbility, RaidsAndSlotsOutsideTheRosterHaveNoFigure) {
    Play(R"(quit
            set Data_SelectedHeroData string {"SelectedHeroID":0,"SecondSelectedHeroID":99}
            launch)");
    EXPECT_TRUE(HeroManager::Instance()->currentHero);
    EXPECT_FALSE(HeroManager::Instance()->currentSecondHero);
    Play("quit\nset GameModeIndex int 1\nlaunch");
    EXPECT_FALSE(HeroManager::Instance()->currentHero);
}

TEST_F(HeroAbility, AHeroWhoseFigureIsMissingStaysOffTheRoad) {
    HeroData& hero = Config().heroDatas[0];
    // The part that cannot be found is added before Equip, since equipping is what builds the
    // figure.
    hero.figure.extras.push_back("heroes/nowhere");
    Equip(hero.variant);
    EXPECT_FALSE(HeroManager::Instance()->currentHero);
    Start();
    EXPECT_TRUE(SkillPurchasePanel::Instance()->skillCardStack.empty());
}

TEST_F(HeroAbility, VikingRaisesTheFireRate) {
    Equip(HeroVariant::Viking);
    const float before = Crowd().shooterProperties.fireRate;
    Start();
    EXPECT_FLOAT_EQ(Crowd().shooterProperties.fireRate, before * 1.2f);
}

TEST_F(HeroAbility, CoinMasterStacksOneCoinAnAddAndPaysAtTheGate) {
    Equip(HeroVariant::CoinMaster, 6);
    Start();
    // With a threshold of 6, one add yields at most one coin: 4 gives 4; 8 gives a coin and leaves
    // 2; 7 gives a coin and leaves 1; 21 gives a coin and leaves 15. Three coins are therefore
    // paid at the gate.
    for (const int amount : {4, 4, 5, 20}) TheEvents<LevelEvents>().OnCoinGateCoinAdded.Invoke(amount);
    Play("expect 15/6");
    TheEvents<LevelEvents>().OnCoinGateInteracted.Invoke();
    EXPECT_EQ(Balance(CurrencyType::Coins), 3);

    const int money = Balance(CurrencyType::Money), diamonds = Balance(CurrencyType::Diamonds);
    Card(SkillType::GiveCoins15, 15);
    Card(SkillType::RoyalTaxes);
    Card(SkillType::CoronationGifts);
    // The gate also clears the counter. The 15 left over is not paid out, as 3 + 15 from the card
    // makes exactly 18.
    Play("wait 3\nexpect 0/6");
    EXPECT_EQ(Balance(CurrencyType::Coins), 18);
    EXPECT_EQ(Balance(CurrencyType::Money), money + 5 * CurrencyManager::Instance()->BaseIncome);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds + 75);
}

TEST_F(HeroAbility, CommanderCountsEachTroopOnceFromTheStartToTheCrash) {
    const float& multiplier = Stack().prestigeDamageMultiplier;
    Equip(HeroVariant::Commander, 5);
    SetCrowdSize(10);
    // Equipping a second time must not count the crowd twice. Nothing is added before the start;
    // then ten troops at 5% give 1.5.
    Equip(HeroVariant::Commander, 5);
    EXPECT_EQ(multiplier, 1);
    Start();
    EXPECT_FLOAT_EQ(multiplier, 1.5f);
    Crowd().AddTroops(2);
    Play("wait 1\nexpect ATK +60%");
    EXPECT_FLOAT_EQ(multiplier, 1.6f);

    Card(SkillType::AddFireRatePerTroop);
    Card(SkillType::AddDamagePerTroop);
    // Twelve troops at 10% each give 1 + 1.2. The damage card adds the same 1.2 to the 1.6 already
    // there, hence the 2.8 below, which must still hold after the crash.
    EXPECT_FLOAT_EQ(Crowd().fireRateMultiplier, 2.2f);
    TheEvents<LevelEvents>().OnCrashedIntoLevelEndObstacle.Invoke();
    Play("wait 2");
    EXPECT_FLOAT_EQ(multiplier, 2.8f);
}

TEST_F(HeroAbility, CrafterForgesAtHerThresholdAndByHerCards) {
    Equip(HeroVariant::Crafter, 4);
    Start();
    const int before = WeaponsHeld();
    // Seven crafts against a threshold of 4 forge one weapon and leave 3 on the counter.
    for (int i = 0; i < 7; ++i) TheEvents<LevelEvents>().OnGateWeaponCrafted.Invoke();
    Play("wait 1\nexpect 3/4");
    EXPECT_EQ(WeaponsHeld(), before + 1);

    const int each = RoundToInt(std::pow(3.f, Stack().GetEquippedWeaponLevel()));
    Card(SkillType::Craft8);
    Card(SkillType::CraftForEachTroop);
    Play("wait 10");
    // The cards forge at the equipped weapon's level, each worth 3 to the power of that level:
    // eight from one card and one for each of the three troops from the other.
    EXPECT_EQ(WeaponsHeld(), before + 1 + each * (8 + 3));
}

TEST_F(HeroAbility, CowboyFiresEveryBulletOnHisBeatOutsideAreas) {
    Equip(HeroVariant::Cowboy, 10);
    Dummy& target = AddDummy(0, 10);
    Start();
    Card(SkillType::AddBullets, 3);
    Play("wait 2.7");
    EXPECT_EQ(target.shots, std::vector(6, WeaponDamage()));
    Figure().isInSkillPurchaseArea = true;
    Play("wait 2");
    EXPECT_EQ(target.shots.size(), 6u);
}

TEST_F(HeroAbility, CyberHitsOnceForEachBeam) {
    Equip(HeroVariant::Cyber);
    GearManager& gear = *GearManager::Instance();
    gear.EquipGear(gear.AddGear({Rarity::Epic, 5}));
    // The beams take their damage from the gear. At zero damage the comparison below would say
    // nothing about the factor.
    ASSERT_GT(Stack().GetEquippedGearWeaponDamage(), 0);
    Start();
    Card(SkillType::AddSlots, 2);
    Dummy& first = AddDummy(0, 20);
    game.Step(2);
    Card(SkillType::AddSlots, 1);
    Play("wait 0.95");
    EXPECT_EQ(first.shots, std::vector(4, 0.35f * Stack().GetEquippedGearWeaponDamage()));
    Dummy& second = AddDummy(0, 10);
    Play("wait 0.4");
    EXPECT_EQ(second.shots.size(), 3u);
}

TEST_F(HeroAbility, GeneralHoldsHisGrenadeForATargetAndBurnsItsNeighbours) {
    Equip(HeroVariant::General, 300);
    Start();
    Play("wait 3");
    Dummy& target = AddDummy(0, 10);
    Dummy& neighbour = AddDummy(4, 10);
    Play("wait 0.6");
    // Nothing was thrown in the three seconds without a target. The first hit is a lighter one at
    // 0.75, the second is the grenade, whose perk value of 300 means three times the weapon
    // damage.
    EXPECT_EQ(target.shots, std::vector({0.75f * WeaponDamage(), 3 * WeaponDamage()}));
    Play("wait 1.2");
    EXPECT_TRUE(neighbour.IsBurning());
    EXPECT_GT(neighbour.shots.size(), 2u);
}

TEST_F(HeroAbility, SultanRaisesCriticalDamageOnlyWhenHeHits) {
    Equip(HeroVariant::Sultan, 5);
    Dummy& target = AddDummy(0, 10);
    Start();
    const float before = Crowd().shooterProperties.critDamageMultiplier;
    Play("wait 3.2\nexpect +%5\nwait 2");
    EXPECT_EQ(target.shots, std::vector({2.5f * WeaponDamage()}));
    // With the target gone he has nothing to hit, so the bonus must stay at the single 5% earned
    // above.
    target.node().Destroy();
    Play("wait 1");
    EXPECT_FLOAT_EQ(Crowd().shooterProperties.critDamageMultiplier, before + 0.05f);
}

TEST_F(HeroAbility, DemonCountsEachImpOnceAndSparesTheLastTroop) {
    Equip(HeroVariant::Demon, 4);
    Start();
    for (const SkillType type : {SkillType::GetImps, SkillType::GetImps, SkillType::DoubleImps}) Card(type);
    // Two cards bring an imp each and the third doubles them to four; at 4% apiece that is 1.16.
    EXPECT_FLOAT_EQ(Stack().damageMultiplier, 1.16f);
    EXPECT_FLOAT_EQ(Crowd().fireRateMultiplier, 1.16f);
    // Each deal costs a troop and adds 30% damage. Two of them bring the crowd of three down to
    // one, and the third does nothing, so 1.16 + 0.6 = 1.76.
    for (int i = 0; i < 3; ++i) Card(SkillType::DealWithTheDevil, 30);
    EXPECT_EQ(Crowd().activeUnits.size(), 1u);
    EXPECT_FLOAT_EQ(Stack().damageMultiplier, 1.76f);
}

TEST_F(HeroAbility, PirateThrowsHisBarrelsOnceAndOnlyAtAStandingWall) {
    Equip(HeroVariant::Pirate);
    Start();
    Card(SkillType::GetBarrel, 3);
    const auto& rows = LevelEnd::Instance()->LevelEndParts;
    // With no row standing, the first entry event must leave the barrels unused for later.
    for (const auto& row : rows) row->node().SetActive(false);
    TheEvents<LevelEvents>().OnLevelEndEntered.Invoke();

    std::vector<Ref<Dummy>> markers;
    for (const int i : {0, 1}) {
        rows.at(i)->node().SetActive(true);
        markers.push_back(AddDummy(0, rows[i]->node().Position().z + 10));
    }
    TheEvents<LevelEvents>().OnLevelEndEntered.Invoke();
    // A repeated entry must not throw again: the three barrels account for the two hits at the
    // first row and the one at the second.
    TheEvents<LevelEvents>().OnLevelEndEntered.Invoke();
    Play("wait 0.6");
    // The first blast slows time down.
    for (int frame = 0; frame < 60 && markers[0]->shots.size() < 2; ++frame) game.Step(1);
    EXPECT_EQ(markers[0]->shots, std::vector(2, 0.25f * WeaponDamage()));
    EXPECT_EQ(markers[1]->shots.size(), 1u);
}

TEST_F(HeroAbility, WizardAddsToEveryTotemHitWithoutOverflowing) {
    HeroData& hero = Equip(HeroVariant::Wizard, 2);
    hero.heroPerkValuePerLevel = 1;
    DataHandler::GetData<HeroCardDataSO>()->HeroCards.at(hero.ID).HeroLevel = 3;
    Start();
    Card(SkillType::GetOrbs);
    Card(SkillType::DoubleOrbs);

    const float& value = EvolveManager::Instance()->value;
    const float before = value;
    TheEvents<LevelEvents>().OnEvolveValueAdded.Invoke(12);
    EXPECT_EQ(value, before + 38);
    Play("wait 3");
    EXPECT_EQ(value, before + 40);
    // The largest int plus any bonus would overflow and turn negative in int arithmetic; the value
    // still has to rise.
    TheEvents<LevelEvents>().OnEvolveValueAdded.Invoke(MaxInt);
    EXPECT_GT(value, before + 40);
}

}  // namespace
}  // namespace qs
