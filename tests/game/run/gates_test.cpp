/*
 * Shoots gates on the road and then touches them as a passing player would. Shots fill the bars of
 * the craft gate and the harvester, or raise the value of an upgrade gate; the touch then hands
 * over what was gained, and for the filling gates a second touch gives nothing more. Bar widths
 * come from the config, so the helpers write it before they place a gate. The tests set progress
 * levels directly and raise the matching event afterwards.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/skill_data.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/progression/anvil/anvil_button.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/evolve/evolve_manager.h"
#include "game/run/gates/coin_harvester.h"
#include "game/run/gates/craft_gate.h"
#include "game/run/gates/upgrade_gate.h"
#include "game/run/weapons/item_box.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/kit/theme.h"
#include "road_test.h"

namespace qs {
namespace {

class Gates : public RoadTest {
protected:
    Ref<CraftGate> PlaceCraftGate(float baseBarHealth) {
        Config().craftGateBaseBarHealth = baseBarHealth;
        return Place<CraftGate>({{.kind = "CraftGate", .z = 30}});
    }
    Ref<CoinHarvester> PlaceHarvester(float baseBarHealth) {
        Config().coinGateBaseBarHealth = baseBarHealth;
        Config().coinGateHealthFactorPerLevel = 1.04f;
        return Place<CoinHarvester>({{.kind = "CoinGate", .z = 30}});
    }
    void Fill(Damagable& gate, float damage) {
        Shoot(gate, damage);
        game.Wait(0.5);
    }
};

TEST_F(Gates, OneHitCraftsAtMostThreeBarsWorthAndThePassHandsItOverOnce) {
    Launch();
    const auto gate = PlaceCraftGate(10);
    EXPECT_FLOAT_EQ(gate->GetBarHealth(), 20);
    // Damage that is not a shot fills nothing. The shot of 100 is cut to three bars' worth, 3
    // times 20 = 60, which pays for bars of 20 and 23.4 and leaves 16.6 towards the next, of
    // 27.378. Uncut, 100 would have filled three.
    gate->DealDamage(1000);
    Fill(*gate, 100);
    EXPECT_EQ(gate->CraftedItemCount(), 2);
    EXPECT_NEAR(gate->GetBarHealth(), 27.378f, 0.001f);

    Touch(*gate);
    // The two crafted weapons merge with the starting one into a single level 1; a second handover
    // would leave more boxes.
    Touch(*gate);
    game.Wait(3);
    EXPECT_EQ(WeaponStack::Instance()->GetEquippedWeaponLevel(), 1);
    EXPECT_EQ(WeaponStack::Instance()->itemBoxList.size(), 1u);
}

TEST_F(Gates, TheFirstLevelHasShorterBars) {
    Launch("", 0);
    EXPECT_FLOAT_EQ(PlaceCraftGate(10)->GetBarHealth(), 10);
    EXPECT_FLOAT_EQ(PlaceHarvester(100)->GetBarHealth(), 25);
}

TEST_F(Gates, SkillsCraftMoreAndBetterButNeverBeyondTheLastWeapon) {
    Launch();
    const auto gate = PlaceCraftGate(10);
    TheEvents<LevelEvents>().OnSkillActivated.Invoke(SkillData{.skillType = SkillType::DoubleCraft});
    TheEvents<LevelEvents>().OnSkillActivated.Invoke(SkillData{.skillType = SkillType::EfficientBluePrint});
    // 20 is exactly one bar, so the second item comes from the doubling, and level 1 from the
    // other skill.
    Fill(*gate, 20);
    EXPECT_EQ(gate->CraftedItemCount(), 2);
    EXPECT_EQ(gate->itemsParent->GetInChildren<ItemBox>()->Level(), 1);

    AnvilButton::Instance()->anvilLevel = 30;
    TheEvents<LevelEvents>().OnAnvilLevelUpgraded.Invoke();
    EXPECT_EQ(gate->GateLevel(), 30);
    EXPECT_EQ(gate->gateItemBox->Level(), Count(ChapterManager::Instance()->GetCurrentChapterData()->weaponDatas) - 1);
}

TEST_F(Gates, BeyondTheLastRarityTheGatesWearItButCountTheirTrueLevel) {
    Launch();
    const auto craft = PlaceCraftGate(10);
    const auto harvester = PlaceHarvester(100);
    constexpr int FarLevel = 40;
    // If the colour table ever grew to 40 entries, the level would no longer lie beyond it and the
    // test would prove nothing.
    ASSERT_GT(FarLevel, Count(Config().rarityColors));
    AnvilButton::Instance()->anvilLevel = EvolveManager::Instance()->level = FarLevel;
    TheEvents<LevelEvents>().OnAnvilLevelUpgraded.Invoke();
    TheEvents<LevelEvents>().OnEvolve.Invoke();

    for (const FillingGate* gate : {static_cast<FillingGate*>(&*craft), static_cast<FillingGate*>(&*harvester)}) {
        EXPECT_EQ(gate->GateLevel(), FarLevel);
        EXPECT_EQ(gate->frameRenderer->color, Config().rarityMaterials.back());
        EXPECT_EQ(gate->planeImage->color, Config().rarityColors.back());
    }
    EXPECT_EQ(harvester->coinsPerFillText->GetText(), fmt::format("+{}<sprite=3>", FarLevel + 1));
}

TEST_F(Gates, NothingFillsAfterTheHundredthBarOrWithoutAWidth) {
    Launch();
    const auto gate = PlaceCraftGate(1);
    // Three bars' worth per hit fills at least two bars here, as 1 + 1.17 is below 3, so 60 hits
    // are enough to reach 100.
    for (int hit = 0; hit < 60; ++hit) Fill(*gate, 1e30f);
    EXPECT_EQ(gate->CraftedItemCount(), 100);

    // A bar of zero health could count as full at any damage, without end, so such gates have to
    // stay empty.
    const auto emptyGate = PlaceCraftGate(0);
    const auto emptyHarvester = PlaceHarvester(0);
    Fill(*emptyGate, 5);
    Fill(*emptyHarvester, 5);
    EXPECT_EQ(emptyGate->CraftedItemCount(), 0);
    EXPECT_EQ(emptyHarvester->TotalHarvestedCoins(), 0);
}

TEST_F(Gates, TheHarvesterGrowsWithEachBarAndWithEvolvingAndPaysOnce) {
    Launch();
    const auto gate = PlaceHarvester(100);
    Fill(*gate, 207);
    EXPECT_EQ(gate->TotalHarvestedCoins(), 1);

    // Twice as wide and twice as full: 414 of the 416 that the second harvest now takes.
    EvolveManager::Instance()->level = 2;
    TheEvents<LevelEvents>().OnEvolve.Invoke();
    // 3 more make 417 and complete the second harvest. A fill pays the evolve level plus one: 1
    // coin at first, then 3 at level 2, so 4 together.
    Fill(*gate, 3);
    EXPECT_EQ(gate->TotalHarvestedCoins(), 4);

    Touch(*gate);
    Fill(*gate, 1000);
    Touch(*gate);
    EXPECT_EQ(gate->TotalHarvestedCoins(), 4);
    EXPECT_EQ(Balance(CurrencyType::Coins), 4);
}

TEST_F(Gates, AnUpgradeGateCountsInTheErasUnitsAndSwitchesItsPairOff) {
    Launch("set CurrentChapterIndex int 1");
    const int era = ChapterManager::Instance()->GetCurrentChapterData()->damageMultiplier;
    const auto gate = Place<UpgradeGate>(
        {{.kind = "FireRateGate", .z = 30, .x = -3, .value = 5}, {.kind = "RangeGate", .z = 30, .x = 3, .value = 5}});
    // Each hit is cut to a whole 12 before it is added, so two give 24, not 25.
    Shoot(*gate, 12.9f, 2);
    EXPECT_EQ(gate->view.gateValueText->GetText(), fmt::format("+{}", 5 * era + 24));
    Shoot(*gate->pairGate, 2e9f, 2);
    EXPECT_EQ(gate->pairGate->value, MaxInt);

    Touch(*gate);
    // The gate counts in the era's units, so the gain is divided by the multiplier again: (5 times
    // era + 24) / era.
    EXPECT_FLOAT_EQ(TroopManager::Instance()->baseFireRate, 5 + 24.f / era);
    EXPECT_FALSE(gate->pairGate->node().Get<Collider>()->IsEnabled());

    // A shot still in the air when the pair was switched off lands on it.
    Shoot(*gate->pairGate, 1);
    EXPECT_FALSE(gate->pairGate->view.arrows->IsActiveSelf());
    EXPECT_EQ(gate->pairGate->planeImage->color, Theme::Grey);
}

TEST_F(Gates, ALockTakesTheHitsFirstAndGivesNothingWhileItHolds) {
    Launch();
    const RoadObject locked{.kind = "RangeGate", .z = 30, .value = 9, .perHit = 2, .lock = 4, .hidden = true};
    const auto gate = Place<UpgradeGate>({locked});
    Shoot(*gate, 100);
    EXPECT_EQ(gate->view.unlockValueText->GetText(), "-2");
    EXPECT_EQ(gate->view.wallPiecesParrent->ChildCount(), 12);
    Shoot(*gate, 100);
    EXPECT_EQ(gate->view.wallPiecesParrent->ChildCount(), 0);
    EXPECT_EQ(gate->view.gateValueText->GetText(), "???");
    Shoot(*gate, 100);
    EXPECT_EQ(gate->view.gateValueText->GetText(), "+11");

    Touch(*Place<UpgradeGate>({locked}));
    EXPECT_EQ(TroopManager::Instance()->baseRange, 0);
}

}  // namespace
}  // namespace qs
