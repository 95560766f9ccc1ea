/*
 * Checks the rules for hero tracks, prices, unlock order, slots and perk cards, first on small
 * heroes made by hand and then on the game's own data files. The early tests call the rule
 * functions directly with values whose results can be worked out on paper. The HeroRoster tests
 * load the JSON assets and hold them to what the page and the run take for granted, such as an ID
 * that equals its index. OwnersOfHeroCards and FirstOrbiterCards are the tables that the roster's
 * cards are compared with.
 */
#include <map>
#include <set>

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/json_record.h"
#include "game/heroes/collection/equip_slots.h"
#include "game/heroes/collection/hero_authoring.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/collection/unlock_rules.h"
#include "game/heroes/figures/hero_builder.h"
#include "game/heroes/page/hero_tutorial.h"
#include "game/heroes/perks/perk_rules.h"
#include "game/heroes/skills/skill_pool.h"
#include "game/heroes/track/track_rules.h"
#include "support/engine_test.h"

namespace qs {
namespace {

/// Each step's value is its place.
HeroData HeroWithSteps(int count) {
    HeroData hero;
    for (int i = 0; i < count; ++i) hero.ScrollSkillDatas.push_back({.StartValue = static_cast<float>(i)});
    return hero;
}

TEST(HeroAuthoring, RepeatsAStretchOfTheTrack) {
    // The loop holds the first step, the last step and how often the stretch occurs in all, its
    // original place included: from 2 to the end three times gives 01234, 234, 234. A last step of
    // -1 or beyond the track means its end, and a first step below 0 means 0. Halves round to the
    // even number, so 2.5 starts at 2 but 3.5 at 4. A stretch that ends before it starts, or a
    // count of 0, adds nothing.
    const std::pair<Vec3, std::string> cases[] = {
        {{2, -1, 3}, "01234234234"}, {{2.5f, 9, 2}, "01234234"}, {{3.5f, -1, 2}, "012344"},
        {{-4, 1, 2}, "0123401"},     {{3, 1, 2}, "01234"},       {{0, 0, 0}, "01234"},
    };
    for (const auto& [loop, expected] : cases) {
        HeroData hero = HeroWithSteps(5);
        hero.ScrollSkillLoop = loop;
        RepeatScrollSkillDatas(hero);
        std::string steps;
        // As each step's value is its original place, the joined text spells out the order of the
        // steps.
        for (const auto& step : hero.ScrollSkillDatas) steps += StepValueText(step.StartValue);
        EXPECT_EQ(steps, expected);
    }
}

TEST(HeroAuthoring, OnlyLevelMarkersCostTokensAndAStepWithoutAPriceHasNoCost) {
    HeroData hero = HeroWithSteps(6);
    for (const int marker : {0, 2, 4}) hero.ScrollSkillDatas[marker].IsLevelMarker = true;
    // Scrolls start at 10 and grow by 2.5 a step, so step 3 costs 10 + 3 * 2.5 = 17.5.
    hero.FormulaVariables = {10, 2.5f, 6};
    // Tokens grow by 10 from one marker to the next, and not from step to step. The markers at 0,
    // 2 and 4 come to -5, 5 and 15, and the negative price is raised to 0.
    hero.HeroTokenFormulaVariables = {-5, 10, 5};
    CalculateFormula(hero);
    CalculateHeroCardFormula(hero);
    EXPECT_EQ(hero.HeroTokenNeedCounts, (std::vector<float>{0, 0, 5, 0, 15}));
    EXPECT_EQ(CostOfStep(hero, 3)->scrolls, 17.5f);
    // The token prices end with step 4, so the last of the six steps has no cost at all, rather
    // than a cost of nothing.
    EXPECT_FALSE(CostOfStep(hero, 5));
}

TEST(HeroTrack, ThePermaValueStartsAtItsBaseAndGrowsWithEachPermaStep) {
    using enum ScrollSkillType;
    const ScrollSkillDataSO normal{.ScrollSkillType = Damage, .StartValue = 2};
    const ScrollSkillDataSO perma{
        .IsPermaSkill = true, .ScrollSkillType = Damage, .StartValue = 10, .IncrementValuePerLevel = 5};
    // The permanent steps are at places 2 and 4, and progress counts the steps taken. The first of
    // them therefore counts from progress 3 and the second from progress 5.
    const std::vector track{normal, normal, perma, normal, perma};
    // A progress below 0 reads as the start and one past the end as the whole track. Before the
    // first permanent step the value is already its base of 10, and each such step adds 5.
    for (const auto& [progress, value] : {std::pair{-3, 10}, {0, 10}, {2, 10}, {3, 15}, {5, 20}, {99, 20}})
        EXPECT_EQ(SkillValues(track, progress).GetPermaSkillValue(Damage), value) << progress;
    // Four steps taken are three normal ones at 2 each and one permanent one: 6 + 15 = 21.
    EXPECT_EQ(SkillValues(track, 4).GetTotalValueForSkill(Damage), 21);
    // A track without a permanent step has no base to start from, so the value is 0.
    EXPECT_EQ(SkillValues({normal}, 1).GetPermaSkillValue(Damage), 0);
}

TEST(HeroTrack, Texts) {
    // The prefix is itself the placeholder, so text that was just put in must not be searched
    // again. Both places are filled, each with its own prefix and suffix.
    EXPECT_EQ(ReplaceValueInString("* and *", "*", "3", "*", "%"), "*3% and *3%");
    EXPECT_EQ(AddSpacesToPascalCase("FireRateBonus"), "Fire Rate Bonus");
    // A run of capitals stays together up to the one that starts the next word, and a digit does
    // not start a word.
    EXPECT_EQ(AddSpacesToPascalCase("DPSBonus8"), "DPS Bonus8");
}

TEST(HeroUnlockOrder, SkipsHeroesOnLoanComingSoonAndOwned) {
    // The first hero is on loan up to era 5, and only the fourth is owned in the cards below.
    const std::vector<HeroData> heroes{{.Name = "Loan", .EraIndex = 5, .isUseEraIndex = true},
                                       {.Name = "Soon", .isComingSoon = true},
                                       {.Name = "Next"},
                                       {.Name = "Owned"},
                                       {.Name = "Last"}};
    const std::vector<HeroCardStruct> cards{{}, {}, {}, {.isUnlocked = true}, {}};
    const auto statesIn = [&](int era) {
        std::vector<CardStateTypes> states;
        for (int i = 0; i < Count(heroes); ++i) states.push_back(UnlockOrder{heroes, cards, era}.StateOf(i));
        return states;
    };
    using enum CardStateTypes;
    // The loan makes the first hero Active without being owned, so the turn to be unlocked falls
    // to the third. One era later the loan is over, the turn goes back to the first hero, and the
    // third can merely be bought.
    EXPECT_EQ(statesIn(5), (std::vector{Active, ComingSoon, CurrentlyUnlock, Active, Buy}));
    EXPECT_EQ(statesIn(6), (std::vector{CurrentlyUnlock, ComingSoon, Buy, Active, Buy}));
    const UnlockOrder order{heroes, cards, 5};
    EXPECT_EQ(order.GetFirstUnlockingID(), 2);
    // Of the heroes before the last one, those on loan, coming soon or owned are passed over,
    // which leaves the third.
    EXPECT_EQ(order.GetFirstNotUnlockedPredecessorName(4), "Next");
    // Unlike GetFirstUnlockingID, this query does not pass over a hero that is coming soon, so the
    // two give different heroes for the same order.
    EXPECT_EQ(order.GetCurrentlyUnlockingHeroData()->Name, "Soon");
}

TEST(HeroUnlockOrder, ThePassUnlocksOnlyAHeroThatWasLockedAndElseGrantsTheSlot) {
    // The argument tells whether the hero was owned before the pass was bought.
    EXPECT_EQ(GrantHeading(GrantWithPass(false)), "Hero Unlocked!");
    EXPECT_EQ(GrantHeading(GrantWithPass(true)), "Second Slot Unlocked!");
}

TEST(HeroSlots, NeverHoldOneHeroTwiceNorFillTheSecondFirst) {
    using enum EquipSlot;
    // An ID of -1 is an empty slot. Putting a hero into the slot that the other one does not hold
    // swaps the two: with 2 and 3 equipped, 3 into the first gives 3 and 2. The second slot
    // refuses any hero while the first is empty, and it refuses the first slot's hero when the
    // swap would leave the first empty.
    const struct {
        EquipSlots before;
        EquipSlot slot;
        int hero;
        EquipSlots after;
    } cases[] = {
        {{-1, -1}, First, 2, {2, -1}}, {{-1, -1}, Second, 2, {-1, -1}}, {{2, -1}, Second, 2, {2, -1}},
        {{2, -1}, Second, 3, {2, 3}},  {{2, 3}, First, 3, {3, 2}},      {{2, 3}, Second, 2, {3, 2}},
        {{2, 3}, First, 4, {4, 3}},    {{2, 3}, First, 2, {2, 3}},      {{-1, 3}, First, 3, {3, -1}},
    };
    for (auto [slots, slot, hero, after] : cases) {
        // Accepts is asked before Equip, so a refused case must come out with its slots unchanged.
        if (slots.Accepts(slot, hero)) slots.Equip(slot, hero);
        EXPECT_EQ(std::pair(slots.first, slots.second), std::pair(after.first, after.second));
    }
}

TEST(HeroPerks, ACardNeedsTheLevelAPriceAndTheScrollsAndOnlyTheFirstBoughtIsChosen) {
    HeroData hero;
    hero.permaSkills = {{.skillType = SkillType::Burn}, {.skillType = SkillType::Range}};
    // One price for two cards: the second card has none, so it stays out of reach even with 999
    // scrolls.
    hero.NeedHeroSkillScrollCounts = {50};
    HeroPerksData record;
    EXPECT_TRUE(CanBuyPermaCard(hero, 0, record, PermaCardNeedLevel, 50));
    EXPECT_FALSE(CanBuyPermaCard(hero, 0, record, PermaCardNeedLevel, 49));
    EXPECT_FALSE(CanBuyPermaCard(hero, 0, record, PermaCardNeedLevel - 1, 50));
    EXPECT_FALSE(CanBuyPermaCard(hero, 1, record, PermaCardNeedLevel, 999));

    AddBoughtPermaCard(record, SkillType::Burn);
    // The second purchase leaves the selection alone, so buying more never changes the card that
    // the player starts with.
    AddBoughtPermaCard(record, SkillType::Range);
    EXPECT_EQ(record.SelectedSkillType, SkillType::Burn);
    // Level and scrolls would do, as in the first check, but a card that is already bought cannot
    // be bought again.
    EXPECT_FALSE(CanBuyPermaCard(hero, 0, record, PermaCardNeedLevel, 50));
}

/// The page shows the track's value while the run uses the perk's.
void ExpectTrackToMatchPerk(const HeroData& hero) {
    // Cowboy's track is written in tenths of his perk value: a perk of 15 stands beside 1.5 on the
    // track.
    const float unit = hero.variant == HeroVariant::Cowboy ? 0.1f : 1;
    int level = 0;
    for (int step = 0; step < Count(hero.ScrollSkillDatas); ++step) {
        // The marker counts as 0 or 1 and is added before the comparison, because the progress of
        // step + 1 below already includes this step.
        level += hero.ScrollSkillDatas[step].IsLevelMarker;
        EXPECT_GE(hero.PerkValue(level), 1);
        // A perk that does not grow with the level is not compared with the track; it is held to
        // the minimum of 1 and to the count of markers.
        if (hero.heroPerkValuePerLevel == 0) continue;
        EXPECT_FLOAT_EQ(SkillValues(hero.ScrollSkillDatas, step + 1).GetPermaSkillValue(hero.ScrollSkillType),
                        unit * static_cast<float>(hero.PerkValue(level)));
    }
    // The markers on the track must add up to the top level exactly, or the page and the perk
    // would end at different levels.
    EXPECT_EQ(level, hero.heroPerkMaxLevel);
}

/// The card types that only a hero acts on, by the hero that does.
std::map<SkillType, HeroVariant> OwnersOfHeroCards() {
    using enum SkillType;
    using enum HeroVariant;
    // A type that is missing here may appear on any hero's cards, so a new card that needs its
    // hero has to be added to be checked.
    return {{Craft8, Crafter},
            {CraftForEachTroop, Crafter},
            {AddFireRatePerTroop, Commander},
            {AddDamagePerTroop, Commander},
            {GiveCoins15, CoinMaster},
            {RoyalTaxes, CoinMaster},
            {CoronationGifts, CoinMaster},
            {GetImps, Demon},
            {DealWithTheDevil, Demon},
            {DoubleImps, Demon},
            {GetOrbs, Wizard},
            {GetDiamonds, Wizard},
            {DoubleOrbs, Wizard},
            {GetBarrel, Pirate},
            {GetGems, Pirate},
            {AddBullets, Cowboy},
            {AddSlots, Cyber}};
}

/// The card that gives a hero its first orbiters, for those that start without.
std::map<HeroVariant, SkillType> FirstOrbiterCards() {
    using enum HeroVariant;
    // A hero that is missing here is not asked for such a card.
    return {{Cowboy, SkillType::AddBullets},
            {Cyber, SkillType::AddSlots},
            {Demon, SkillType::GetImps},
            {Pirate, SkillType::GetBarrel},
            {Wizard, SkillType::GetOrbs}};
}

bool HasCardOf(const std::vector<SkillData>& cards, SkillType type) {
    return std::ranges::count(cards, type, &SkillData::skillType) > 0;
}

using HeroRoster = EngineTest;

TEST_F(HeroRoster, KeepsTheRulesThatThePageAndTheRunRelyOn) {
    const auto& roster = LoadAsset<std::vector<HeroData>>("data/heroes.json");
    // The size is asserted first, because the fixed indices below and the check for unique
    // variants build on it.
    ASSERT_EQ(Count(roster), EnumCount<HeroVariant>);
    EXPECT_TRUE(roster.at(0).isUseEraIndex && roster[0].EraIndex == HeroTutorialEra);
    // The pass hands this hero out, so it has to be one that players can already have.
    EXPECT_FALSE(roster.at(HeroesPanel::PassHeroIndex).isComingSoon);
    const auto owners = OwnersOfHeroCards();
    const auto orbiterCards = FirstOrbiterCards();
    std::set<HeroVariant> variants;
    std::set<std::string> figures;
    for (int i = 0; i < Count(roster); ++i) {
        const HeroData& hero = roster[i];
        SCOPED_TRACE(hero.Name);
        // Saves and slots name a hero by this ID, and it is used as the index into the roster.
        EXPECT_EQ(hero.ID, i);
        // With as many heroes as variants, no repeats means that each variant has exactly one
        // hero.
        EXPECT_TRUE(variants.insert(hero.variant).second);
        EXPECT_TRUE(HasFigure(hero));
        // Figures are compared by their JSON text, so two heroes with the same authored figure
        // fail here.
        EXPECT_TRUE(figures.insert(ToJsonText(hero.figure)).second) << "a figure of its own";
        // The last step has to have a cost, or the track could not be finished.
        EXPECT_TRUE(CostOfStep(hero, Count(hero.ScrollSkillDatas) - 1));
        EXPECT_EQ(hero.NeedHeroSkillScrollCounts.size(), hero.permaSkills.size());

        // The perks panel shows as many cards for every hero, and its tabs the second of each kind.
        EXPECT_GE(hero.heroSkills.size(), 2u);
        EXPECT_EQ(hero.heroSkills.size(), roster[0].heroSkills.size());
        EXPECT_EQ(hero.permaSkills.size(), roster[0].permaSkills.size());
        std::set<SkillType> types;
        // A bought card is recorded by its skill type, so two cards of one type could not be told
        // apart in the record.
        for (const SkillData& card : hero.permaSkills) EXPECT_TRUE(types.insert(card.skillType).second);
        EXPECT_EQ(PermaCardPrice(hero, 0), 0.f);
        EXPECT_EQ(hero.permaSkills.at(0).skillType, SkillType::FireRate) << "the card that a new record selects";

        // The run finds a hero's cards by heroID, so a wrong one would leave the card with another
        // hero.
        for (const SkillData& card : hero.heroSkills) EXPECT_TRUE(card.isHeroSkill && card.heroID == i);
        for (const auto& cards : {hero.heroSkills, hero.permaSkills}) {
            for (const SkillData& card : cards) {
                const auto owner = owners.find(card.skillType);
                if (owner != owners.end()) EXPECT_EQ(owner->second, hero.variant) << card.skillName;
            }
            // The card has to be in both sets, the ones drawn in a run and the permanent ones.
            if (const auto first = orbiterCards.find(hero.variant); first != orbiterCards.end())
                EXPECT_TRUE(HasCardOf(cards, first->second));
        }
        ExpectTrackToMatchPerk(hero);
    }
}

TEST_F(HeroRoster, NeutralCardsAreThoseThatActOnTheirOwn) {
    using enum SkillType;
    const std::set<SkillType> neutral{FireRate,     Damage,         Range,           CritChange,
                                      Income,       Burn,           AddTroop,        MultiShoot,
                                      DoubleShoot,  BouncingBullet, ExplosiveBullet, ElectricBullet,
                                      PiercingShot, RapidFuse,      DoubleCraft,     EfficientBluePrint,
                                      CloneTroops,  FreezeShot,     EMPShot};
    std::set<SkillType> authored;
    std::set<SkillType> fromTheStart;
    for (const SkillData& card : LoadAsset<std::vector<SkillData>>("data/skills.json")) {
        authored.insert(card.skillType);
        EXPECT_FALSE(card.isHeroSkill) << card.skillName;
        if (card.unlockEraIndex == 0) fromTheStart.insert(card.skillType);
    }
    // The sets must match both ways: a card type that is missing from the file fails just as an
    // extra one does. Several cards of one type count once.
    EXPECT_EQ(authored, neutral);
    EXPECT_TRUE(fromTheStart.contains(Burn) && fromTheStart.contains(PiercingShot)) << "the first level draws them";
    EXPECT_EQ(BackupSkills().size(), static_cast<std::size_t>(EnumCount<SkillRarity>));
}

TEST_F(HeroRoster, ANewPlayerHasBothSlotsEmpty) {
    // The current data and the defaults are separate files, and both must start without a hero.
    for (const char* name : {"data/datas/SelectedHeroData.json", "data/datas/Default_SelectedHeroData.json"}) {
        const auto& slots = LoadAsset<SelectedHeroDataSO>(name);
        EXPECT_EQ(std::pair(slots.SelectedHeroID, slots.SecondSelectedHeroID), std::pair(-1, -1)) << name;
    }
}

}  // namespace
}  // namespace qs
