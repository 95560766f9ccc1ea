/*
 * Plays real levels with a bot beside each hero and passes when the hero's ability has shown
 * itself at least once. Showings pairs each hero with a predicate, a start card and a level; the
 * parameterised test launches that level, and ExpectToBeSeen then writes the hero into the save
 * records, announces it as equipped and polls the predicate during the bot's run. The level must
 * be launched first, as the predicates and the records go through the running game. The last test
 * takes the player's way instead, from buying on the page to the cards held when the run starts.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/base/enum_names.h"
#include "engine/render/line.h"
#include "engine/ui/slider.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/hero_manager.h"
#include "game/heroes/figures/orbiter_ring.h"
#include "game/heroes/skills/skill_card.h"
#include "game/heroes/skills/skill_purchase_panel.h"
#include "game/persistence/data_handler.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/progression/battle_power/battle_power_terms.h"
#include "game/run/crowd/crowd_fixture.h"
#include "game/run/pickups/pickup_pool.h"
#include "playtest/bot/bot.h"

namespace qs {
namespace {

constexpr int ForgeLevel = 13;
/// It opens with a totem in each lane.
constexpr int TotemLevel = 21;

Node& Figure() { return HeroManager::Instance()->currentHero->node(); }

/// Something that the hero threw or fired is in the air.
bool IsSomethingFlying() {
    // Without a HeroObjects node nothing counts as flying, and neither do its inactive children.
    const Ref<Node> loose = Scene::FindNamed("HeroObjects");
    return loose && std::ranges::any_of(loose->Children(), [](const auto& child) { return child->IsActive(); });
}

/// As it does when it sheds a fragment.
bool IsAnOrbSwelling() {
    const Ref<Node> pivot = Figure().FindDescendant("Orbiter");
    return pivot && pivot->Children().front()->Scale().x > 1.1f * OrbiterRing::OrbiterScale;
}

/// The hero's gauge has begun to fill, and then started over.
std::function<bool()> GaugeStartsOver() {
    // The last value lives in the returned closure, so each call of GaugeStartsOver begins afresh
    // at 0. Readings of 0.2, 0.9 and 0.1 give false, false and true, as only the third is below
    // the one before.
    return [last = 0.f]() mutable {
        const float now = Figure().GetInChildren<Slider>(Include::Inactive)->Value();
        return now < std::exchange(last, now);
    };
}

/// The value has grown since it was first looked at.
std::function<bool()> Rises(std::function<float()> value) {
    // The baseline is taken on the first poll and not here, because the table is built before the
    // level is launched and also when the tests are named, when there is no game to ask.
    return [value, first = std::optional<float>()]() mutable {
        if (!first) first = value();
        return value() > *first;
    };
}

float CriticalDamage() { return TroopManager::Instance()->shooterProperties.critDamageMultiplier; }

/// What shows a hero's ability at work, and the start card and the level that it needs for that.
struct Showing {
    HeroVariant variant;
    std::function<bool()> isSeen;
    SkillType startCard = SkillType::FireRate;
    int levelNo = ForgeLevel;
};

// The tests index this table from 0 up to the number of hero variants, so it needs an entry for
// each variant. Each test takes its name from the entry's variant, so a variant listed twice would
// give two tests one name.
std::vector<Showing> Showings() {
    using enum HeroVariant;
    return {{Viking, [] { return TroopManager::Instance()->fireRateMultiplier > 1; }, SkillType::AddTroop},
            {Sultan, Rises(CriticalDamage)},
            {Cowboy, IsSomethingFlying, SkillType::AddBullets},
            {CoinMaster, [] { return Figure().GetInChildren<Collectable>() != nullptr; }},
            {Crafter, GaugeStartsOver()},
            {General, IsSomethingFlying},
            {Commander, [] { return WeaponStack::Instance()->prestigeDamageMultiplier > 1; }},
            {Pirate, IsSomethingFlying, SkillType::GetBarrel},
            {Wizard, IsAnOrbSwelling, SkillType::GetOrbs, TotemLevel},
            {Demon, [] { return WeaponStack::Instance()->damageMultiplier > 1; }, SkillType::GetImps},
            {Cyber, [] { return Figure().GetInChildren<Line>() != nullptr; }, SkillType::AddSlots}};
}

class HeroInPlay : public CrowdFixture {
protected:
    /// The bot plays a real level beside the hero, who is at its top level.
    void ExpectToBeSeen(const Showing& showing) {
        HeroData& hero = *std::ranges::find(Config().heroDatas, showing.variant, &HeroData::variant);
        // The level, the start card and the selected ID are all written before the event is sent,
        // so that a listener that reads the records finds the new hero there.
        GetHeroCardRecord(hero.ID).HeroLevel = hero.heroPerkMaxLevel;
        GetHeroPerksRecord(hero.ID).SelectedSkillType = showing.startCard;
        DataHandler::GetData<SelectedHeroDataSO>()->SelectedHeroID = hero.ID;
        TheEvents<HeroEvents>().OnHeroEquipped.Invoke(hero);
        SetCrowdSize(6);

        bool wasSeen = false;
        // The flag latches: one sighting in the whole run is enough, and after it the predicate is
        // no longer called.
        bot::Run(game, [&] { wasSeen = wasSeen || showing.isSeen(); });
        EXPECT_TRUE(wasSeen) << hero.Name;
    }
};

class EveryHero : public HeroInPlay, public testing::WithParamInterface<int> {};

TEST_P(EveryHero, IsSeenToUseItsAbilityInALevel) {
    const Showing showing = Showings().at(GetParam());
    Play(fmt::format("set IsChapterNew int 0\nset LevelNo int {}\nlaunch", showing.levelNo));
    ExpectToBeSeen(showing);
}

// The range leaves out its end, so the last index is the number of variants less one.
INSTANTIATE_TEST_SUITE_P(Roster, EveryHero, testing::Range(0, EnumCount<HeroVariant>),
                         [](const auto& test) { return std::string(EnumName(Showings().at(test.param).variant)); });

TEST_F(HeroInPlay, HeroesJoinARace) {
    Play("set IsChapterNew int 0\nset LevelNo int 3\nset GameModeIndex int 5\nlaunch\nrun\ncontinue");
    // Stops here if the script did not lead into a race, since a sighting in an ordinary level
    // would prove nothing about races.
    ASSERT_TRUE(InRaceMode());
    // The level in this entry stays unused, as the script above has already launched one.
    ExpectToBeSeen({HeroVariant::Cowboy, IsSomethingFlying, SkillType::AddBullets});
}

TEST_F(HeroInPlay, WhatIsBoughtOnThePageCountsInTheNextRunAndAReplacedHeroDoesNot) {
    // Heroes 0 and 3 are owned and hero 0 holds the first slot, so the last two taps put hero 3 in
    // its place.
    Play(R"(set IsChapterNew int 0
            set CurrentChapterIndex int 6
            set LevelNo int 80
            set PrestigeLevel int 3
            set ScrollCount int 9000
            set Data_HeroCardData string {"HeroCards":[{"isUnlocked":true},{},{},{"isUnlocked":true}]}
            set Data_SelectedHeroData string {"SelectedHeroID":0,"SecondSelectedHeroID":-1}
            launch
            tap @CrewTab
            wait 0.4
            tap @HeroCard3
            tap @FirstSlot)");
    // How many steps lead to the first level is left to the roster's data, so the upgrade button
    // is tapped until the level is reached.
    const HeroData& hero = *GetRosterHero(3);
    while (GetHeroLevel(hero) < 1) Play("tap @UpgradeHero");
    Play("tap @Perks\nwait 0.4\ntap @PermaCardsTab\ntap @PermaCard1\ntap @BuyPermaCard\ntap @BattleTab\nwait 0.5");
    Play(fmt::format("expect 0/{}", hero.PerkValue(1)));
    // One is the power without any hero; the hero in the slot adds its share for level 1.
    EXPECT_EQ(BattlePowerManager::Instance()->GetHeroBattlePower(), 1 + battle_power::OfHero(1));

    const SkillPurchasePanel& cards = *SkillPurchasePanel::Instance();
    // A new record selects a fire rate card. The rate must therefore stay as it was when the run
    // starts, or that card was dealt in place of the bought one.
    const float fireRate = Crowd().fireRateMultiplier;
    Play("tap Tap to start");
    EXPECT_EQ(Crowd().fireRateMultiplier, fireRate);
    ASSERT_EQ(Count(cards.skillCardStack), 1);
    EXPECT_EQ(cards.skillCardStack[0]->skillData->skillName, hero.permaSkills[1].skillName);
    // Hero 0 was replaced, so none of its cards may be left to draw. This also needs cards that
    // belong to no hero to carry a heroID other than 0.
    EXPECT_EQ(std::ranges::count(cards.skillDataList, 0, &SkillData::heroID), 0);
    EXPECT_EQ(std::ranges::count(cards.skillDataList, hero.ID, &SkillData::heroID), Count(hero.heroSkills));
}

}  // namespace
}  // namespace qs
