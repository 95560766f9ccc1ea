/*
 * Runs the crowd through skill areas and checks which cards its coins buy. PassArea writes the
 * steps into the config, places an area, sets the coins and touches it; the tests then read the
 * result through StackedRarities. The panel's stack outlives a single area, so passes within one
 * test add up. Other tests apply card effects directly, or watch the cards' names on the screen
 * during the draw and in the stack.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/ui/inspection.h"
#include "engine/ui/screen.h"
#include "game/core/game_config.h"
#include "game/heroes/skills/skill_card.h"
#include "game/heroes/skills/skill_effects.h"
#include "game/heroes/skills/skill_purchase_area.h"
#include "game/heroes/skills/skill_purchase_panel.h"
#include "game/run/road_test.h"
#include "playtest/screen_check.h"

namespace qs {
namespace {

constexpr auto Draw = SkillAreaPurchaseableType::DrawSkill;
constexpr auto Upgrade = SkillAreaPurchaseableType::UpgradeSkill;

class SkillArea : public RoadTest {
protected:
    /// Runs into an area with these steps and coins, and on until the crowd has its speed back.
    void PassArea(SkillAreaSteps steps, int coins) {
        Config().skillAreaPurchaseableUpgrades.Rows() = std::move(steps);
        area = Place<SkillPurchaseArea>({{.kind = "SkillArea", .z = 200}});
        CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::Coins, coins);
        // Read before the first touch, as this is the speed the crowd must have again at the end,
        // after the area has held it at 3.
        const float speed = Runner().movementSpeed;
        Touch(*area);
        Play("wait 1");
        Touch(*area);
        EXPECT_EQ(Runner().movementSpeed, 3);
        Play("wait 9.5");
        EXPECT_EQ(Runner().movementSpeed, speed);
        // Coins that do not fill a step are gone too: 4 coins against a first step of 5 draw
        // nothing, yet none remain.
        EXPECT_EQ(Balance(CurrencyType::Coins), 0);
        area->node().Destroy();
    }

    static std::vector<SkillRarity> StackedRarities() {
        std::vector<SkillRarity> rarities;
        for (const auto& card : SkillPurchasePanel::Instance()->skillCardStack) {
            rarities.push_back(card->skillData->rarity);
        }
        return rarities;
    }

    Ref<SkillPurchaseArea> area;
};

TEST_F(SkillArea, CoinsBuyWholeStepsOnly) {
    using enum SkillRarity;
    // 15 coins pay 5 + 5 + 5, a draw and two upgrades: Base, Common, Rare. 34 coins buy another
    // Rare the same way, then 10 of the 19 left draw a Base card, and the last 9 fall short of the
    // next 10.
    const SkillAreaSteps steps{{5, Draw}, {5, Upgrade}, {5, Upgrade}, {10, Draw}, {10, Upgrade}};
    Launch();
    RunFrom(0);
    PassArea(steps, 0);
    PassArea(steps, 4);
    EXPECT_TRUE(StackedRarities().empty());
    PassArea(steps, 15);
    EXPECT_EQ(StackedRarities(), std::vector({Rare}));
    PassArea(steps, 34);
    EXPECT_EQ(StackedRarities(), std::vector({Rare, Rare, Base}));
    EXPECT_EQ(SkillPurchasePanel::Instance()->openCount, 4);
}

TEST_F(SkillArea, AFortuneStopsAtTheLastStepAndTheTopRarity) {
    // One draw and eight upgrades, more than the five that lead from Base to Mhytic, so the
    // surplus must leave the rarity at the top.
    SkillAreaSteps steps(9, {1, Upgrade});
    steps[0].type = Draw;
    Launch();
    RunFrom(0);
    PassArea(steps, MaxInt);
    EXPECT_EQ(StackedRarities(), std::vector({SkillRarity::Mhytic}));
}

TEST_F(SkillArea, CardsChangeTheRunButShowingOneDoesNot) {
    Launch();
    TroopManager& crowd = *TroopManager::Instance();
    const ShooterProperties before = crowd.shooterProperties;
    const int troops = Count(crowd.activeUnits);
    const int income = CurrencyManager::Instance()->BaseIncome;

    // Were this shown card applied, the fire rate below would come out above twice its start,
    // since two more cards of 50 follow.
    BuildSkillCard(Scene::Root()).Initialize({.skillType = SkillType::FireRate, .value = 50}, false);
    for (const SkillType type : {SkillType::FireRate, SkillType::FireRate, SkillType::Range, SkillType::Income,
                                 SkillType::Burn, SkillType::CritDamage, SkillType::CloneTroops}) {
        ActivateSkill({.skillType = type, .value = 50});
    }
    // Cards of one type add up on the starting value: 1 + 0.5 + 0.5 gives 2, where compounding
    // would give 1.5 * 1.5 = 2.25.
    EXPECT_FLOAT_EQ(crowd.shooterProperties.fireRate, before.fireRate * 2);
    EXPECT_FLOAT_EQ(crowd.shooterProperties.range, before.range * 1.5f);
    EXPECT_FLOAT_EQ(crowd.shooterProperties.burnChance, 0.5f);
    EXPECT_EQ(crowd.shooterProperties.critDamageMultiplier, before.critDamageMultiplier);
    EXPECT_EQ(Count(crowd.activeUnits), 2 * troops);
    EXPECT_EQ(CurrencyManager::Instance()->BaseIncome, income * 3 / 2);

    CurrencyManager& currencies = *CurrencyManager::Instance();
    // Takes off the 0.5 that the income card added, which leaves the part an artifact multiplies.
    // If that part is 1, the multiplier goes from 1.5 to 2.5, not to 3.
    const float beforeCard = currencies.incomeMultiplier - 0.5f;
    currencies.SetArtifactIncomeMultiplier(2);
    EXPECT_FLOAT_EQ(currencies.incomeMultiplier, 2 * beforeCard + 0.5f) << "an artifact write keeps the card's share";
}

TEST_F(SkillArea, TheNamesOfDrawnCardsAreNeverCutNorCrossEachOtherWhileTheyAreRevealed) {
    Launch();
    RunFrom(0);
    Config().skillAreaPurchaseableUpgrades.Rows() = {{1, Draw}, {1, Draw}, {1, Draw}};
    area = Place<SkillPurchaseArea>({{.kind = "SkillArea", .z = 200}});
    CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::Coins, 3);
    Touch(*area);
    Play("wait 1");
    Touch(*area);
    // From the draw, through the turn and the flight to the stack, frame by frame.
    std::set<std::string> faults;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        game.Step();
        for (const std::string& fault : TextFaults(false)) {
            for (const auto& card : SkillPurchasePanel::Instance()->skillCardStack) {
                if (fault.find(card->skillData->skillName) != fault.npos) faults.insert(fault);
            }
            // A card in this list may have no skill yet, hence the null check that the stack's
            // loop does without.
            for (const auto& card : SkillPurchasePanel::Instance()->skillCards) {
                if (card->skillData && fault.find(card->skillData->skillName) != fault.npos) faults.insert(fault);
            }
        }
    }
    // Without this count the test would also pass when no card was drawn, as there would be no
    // name to find fault with.
    EXPECT_EQ(Count(SkillPurchasePanel::Instance()->skillCardStack), 3);
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(SkillArea, AStackedCardsNameStaysOffItsPicture) {
    Launch();
    RunFrom(0);
    SkillPurchasePanel& panel = *SkillPurchasePanel::Instance();
    for (const SkillData& skill : Config().skillDatas) {
        if (skill.skillName == "Piercing Shot" || skill.skillName == "Rapid Fire") panel.SpawnSkillCardFromHero(skill);
    }
    Play("wait 1.5");
    ASSERT_EQ(Count(panel.skillCardStack), 2);
    for (const auto& card : panel.skillCardStack) {
        const Rect picture = Screen::RectOf(*card->node().FindDescendant("IconMask")->Parent());
        const std::string& name = card->skillData->skillName;
        int shown = 0;
        for (const VisibleText& text : VisibleTexts()) {
            // Picks the name by its first four characters, such as Pier for Piercing Shot, so a
            // broken or shortened name is still found and then fails the full comparison.
            if (!text.node->IsWithin(card->node()) || name.find(text.text.substr(0, 4)) != 0) continue;
            ++shown;
            EXPECT_EQ(text.text, name) << "on one line";
            EXPECT_TRUE(IsEmpty(Intersect(text.rect, picture))) << name << " lies on its picture";
        }
        EXPECT_EQ(shown, 1) << name;
        for (const std::string& fault : TextFaults(true)) EXPECT_EQ(fault.find(name), fault.npos) << fault;
    }
}

}  // namespace
}  // namespace qs
