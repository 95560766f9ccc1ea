#include <fmt/format.h>
#include <gmock/gmock.h>
#include <boost/pfr/core.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/context.h"
#include "engine/scene/scene.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/loading_screen.h"
#include "game/core/game_manager.h"
#include "game/equipment/gear/god_gear_set_label.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/run/levels/run_progress.h"
#include "game/run/raids/raid_run.h"
#include "game/run/troops/loadout.h"
#include "game/shop/shop_hooks.h"
#include "game/social/game/player_content.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/navigation/shop_link.h"
#include "support/game_test.h"

namespace qs {
namespace {

// Every slot that the foundation or a lower feature asks has a default that answers as though the feature that owns
// it were absent, and some of those answer yes: a race level that is paid for, a tournament that is entered. A slot
// that the wiring forgets would go unnoticed, so this looks at each of them once the assembled game has started.

/// A slot of a struct of answers, and its name.
template <class Hooks, class Answer>
struct NamedSlot {
    std::string_view name;
    Answer Hooks::* member;
};

#define SLOT(Hooks, member) \
    NamedSlot { #member, &Hooks::member }

/// The slots whose absence is right, with the reason why.
const std::map<std::string, std::string, std::less<>> AbsentOnPurpose = {};

class Unanswered {
public:
    /// Each slot of the struct, which must all be named, that still holds what a struct made anew holds.
    template <class Hooks, class... Answers>
    void Check(std::string_view hooksName, const Hooks& answered, NamedSlot<Hooks, Answers>... slots) {
        static_assert(sizeof...(Answers) == boost::pfr::tuple_size_v<Hooks>, "name every slot of the struct");
        const Hooks absent{};
        std::set<const void*> named;
        (named.insert(&(absent.*slots.member)), ...);
        EXPECT_EQ(named.size(), sizeof...(Answers)) << hooksName << ": a slot is named twice";
        (Compare(fmt::format("{}::{}", hooksName, slots.name), answered.*slots.member, absent.*slots.member), ...);
    }

    /// A slot of a component, which the test cannot make anew, against the named function that is its default.
    template <class Answer>
    void Compare(std::string name, Answer answered, Answer absent) {
        const bool listed = AbsentOnPurpose.contains(name);
        if (answered == absent && !listed) unanswered_.push_back(name);
        if (answered != absent && listed) answeredAfterAll_.push_back(name);
        seen_.insert(std::move(name));
    }

    /// The slots that are at their defaults unlisted; and those listed that are answered, or that there are not.
    std::vector<std::string> Unlisted() const { return unanswered_; }
    std::vector<std::string> ListedWrongly() const {
        std::vector<std::string> wrong = answeredAfterAll_;
        for (const auto& [name, reason] : AbsentOnPurpose) {
            if (!seen_.contains(name)) wrong.push_back(name);
        }
        return wrong;
    }

private:
    std::vector<std::string> unanswered_;
    std::vector<std::string> answeredAfterAll_;
    std::set<std::string, std::less<>> seen_;
};

class AnswersTest : public GameTest {};

TEST_F(AnswersTest, TheAssembledGameAnswersEverySlot) {
    Unanswered unanswered;
    game.Boot();
    game.Step();
    const auto loading = Scene::Root().GetAllInChildren<LoadingScreen>();
    ASSERT_EQ(loading.size(), 1u);
    unanswered.Compare("LoadingScreen::hasSocialAnswered", loading[0]->hasSocialAnswered,
                       &LoadingScreen::NoSocialToWaitFor);

    game.WaitForScene();
    using Hooks = GameHooks;
    unanswered.Check("GameHooks", GameManager::Instance()->hooks, SLOT(Hooks, openLevelFinishPanel),
                     SLOT(Hooks, forgetSceneStartAction), SLOT(Hooks, hasAdManager),
                     SLOT(Hooks, listenEventsForAdManager), SLOT(Hooks, tryShowInterstitial), SLOT(Hooks, placeLevel),
                     SLOT(Hooks, prestigeLevel), SLOT(Hooks, lastPrestigeLevel), SLOT(Hooks, selectedHeroName),
                     SLOT(Hooks, handleOnDiamondLevelEndReached), SLOT(Hooks, tryPayRaceLevel),
                     SLOT(Hooks, resetChapterFinishedStates), SLOT(Hooks, completeChapter),
                     SLOT(Hooks, playUnlockChapterAnimation), SLOT(Hooks, markChapterFinished),
                     SLOT(Hooks, currentChapterIndex), SLOT(Hooks, isChapterFinished), SLOT(Hooks, joinRaceTournament),
                     SLOT(Hooks, refreshRaceEventState), SLOT(Hooks, deferRaceEndRewardPopup));
    unanswered.Check("RunProgress", Progress(), SLOT(RunProgress, currentIndex), SLOT(RunProgress, normalIndex),
                     SLOT(RunProgress, chapterData), SLOT(RunProgress, nextIndex), SLOT(RunProgress, isFinished),
                     SLOT(RunProgress, isRaceFinished), SLOT(RunProgress, markFinished), SLOT(RunProgress, anvilLevel),
                     SLOT(RunProgress, craftedWeaponCount), SLOT(RunProgress, craftingThresholds),
                     SLOT(RunProgress, evolveLevel), SLOT(RunProgress, multiplyEvolveHealth),
                     SLOT(RunProgress, addEvolveValue), SLOT(RunProgress, evolveTargetPosition),
                     SLOT(RunProgress, prestigeUpgradeValue), SLOT(RunProgress, hasPrestigeUpgrade),
                     SLOT(RunProgress, battlePower));
    unanswered.Check("ShopHooks", ShopAnswers(), SLOT(ShopHooks, addEnergy), SLOT(ShopHooks, refreshEnergyCounter),
                     SLOT(ShopHooks, energyCapacity), SLOT(ShopHooks, energyRechargeSeconds),
                     SLOT(ShopHooks, mineFundLevel), SLOT(ShopHooks, towerFundLevel), SLOT(ShopHooks, openMine),
                     SLOT(ShopHooks, claimTimedEventTrack), SLOT(ShopHooks, runningRace),
                     SLOT(ShopHooks, isFirstRaceEntry));
    unanswered.Check("RunLoadout", Loadout(), SLOT(RunLoadout, wornGearIds), SLOT(RunLoadout, gearWeapon),
                     SLOT(RunLoadout, showGearWeapon), SLOT(RunLoadout, mountedIndex), SLOT(RunLoadout, addMount),
                     SLOT(RunLoadout, setPetsShooting));
    unanswered.Check("RaidHub", Raids(), SLOT(RaidHub, difficultyLevel), SLOT(RaidHub, strengthOverPlayer),
                     SLOT(RaidHub, recommendedBattlePower), SLOT(RaidHub, claimVictory));
    unanswered.Check("ShopFront", TheShop(), SLOT(ShopFront, openSection), SLOT(ShopFront, queuePopup),
                     SLOT(ShopFront, isBattlePassPurchased));
    using Companions = BattlePowerManager::CompanionPowers;
    unanswered.Check("CompanionPowers", BattlePowerManager::Companions(), SLOT(Companions, pets),
                     SLOT(Companions, mounts));
    unanswered.Check("GodSetShops", GodSetShopRoutes(), SLOT(GodSetShops, openGrowthShop),
                     SLOT(GodSetShops, openGacha));
    unanswered.Check("RaceSources", Slot<RaceSources>(), SLOT(RaceSources, isRaceGameplayActive),
                     SLOT(RaceSources, currentRaceScope));
    unanswered.Check("ProfileContentHooks", ProfileContent(), SLOT(ProfileContentHooks, collect),
                     SLOT(ProfileContentHooks, showEmptyGearSlot));
    unanswered.Compare("CurrencyManager::raceCoinMultiplier", CurrencyManager::Instance()->raceCoinMultiplier,
                       &CurrencyManager::NoRaceCoinBoost);
    unanswered.Compare("TournamentBackendManager::scheduleAnchor", TournamentBackendManager::Instance()->scheduleAnchor,
                       &RaceEventConfig::DefaultAnchorLocal);

    EXPECT_THAT(unanswered.Unlisted(), testing::IsEmpty())
        << "still at their defaults after the start-up: answer each from the scene builder of the feature that owns "
           "it, or, where its absence is right, list it in AbsentOnPurpose with the reason why";
    EXPECT_THAT(unanswered.ListedWrongly(), testing::IsEmpty())
        << "listed in AbsentOnPurpose, but answered or not a slot: drop it from the list";
}

}  // namespace
}  // namespace qs
