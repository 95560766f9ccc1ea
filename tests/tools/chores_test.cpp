/*
 * Runs the playtest bot's chores on prepared saves and checks what they leave behind. A test
 * writes preferences with `set` lines, launches the game, calls a bot function, and then reads
 * balances, managers or the saved records as text. The `set` lines come before `launch`, so that
 * the game starts from them. Most tests end with IsReadyToStart, because a chore must also leave
 * the game where the bot can go on.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/storage/prefs.h"
#include "game/companions/mounts/mount_shop_panel.h"
#include "game/companions/pets/pet_build_manager.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/core/config/raid_data.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_mode.h"
#include "game/mine/mine_offers_manager.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/progression/talents/talent_manager.h"
#include "game/race/entry/race_button.h"
#include "game/race/event/race_event_manager.h"
#include "game/race/raids/raids_panel.h"
#include "playtest/bot/blessing_chores.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/growth_chores.h"
#include "playtest/bot/hero_chores.h"
#include "playtest/bot/mine_chores.h"
#include "playtest/bot/pet_chores.h"
#include "playtest/bot/race_chores.h"
#include "playtest/bot/raid_chores.h"
#include "playtest/bot/stable_chores.h"
#include "playtest/bot/talent_chores.h"
#include "playtest/bot/timed_shop_chores.h"
#include "support/game_test.h"

namespace qs {
namespace {

/// Every tutorial done, at level 304 in an era where the race runs. Not yet launched.
constexpr std::string_view kRaceEraSave = R"(
        set OnboardingCompleteData string {"list":[{"featureType":0,"isCompleted":true},{"featureType":1,"isCompleted":true},{"featureType":2,"isCompleted":true},{"featureType":3,"isCompleted":true},{"featureType":4,"isCompleted":true},{"featureType":5,"isCompleted":true},{"featureType":6,"isCompleted":true},{"featureType":7,"isCompleted":true},{"featureType":8,"isCompleted":true},{"featureType":9,"isCompleted":true}]}
        set TalentsSaveData string {"talents":[{"talentId":0,"level":1}]}
        set IsChapterNew int 0
        set CurrentChapterIndex int 20
        set PrestigeOnboardingCompleted int 1
        set PreviousWorldCompleteLevel int 300
        set LevelNo int 304
)";

class Chores : public GameTest {
protected:
    /// The race era's save with what `sets` adds, launched and at home.
    void HomeInTheRaceEra(std::string_view sets = "") {
        // The save comes first, so a line in `sets` for the same key replaces its value.
        Play(kRaceEraSave);
        // The line break before `launch` gives it a line of its own even when `sets` does not end
        // in one, as a script takes one command a line.
        Play(std::string(sets) + "\nlaunch\nhome");
    }
};

TEST_F(Chores, TheBotHatchesEveryEggAndPutsAnOwnedPetIntoAFreeSlot) {
    Play(R"(
        set OnboardingCompleteData string {"list":[{"featureType":5,"isCompleted":true},{"featureType":6,"isCompleted":true},{"featureType":7,"isCompleted":true},{"featureType":8,"isCompleted":true}]}
        set PrestigeOnboardingCompleted int 1
        set IsChapterNew int 0
        set CurrentChapterIndex int 12
        set PreviousWorldCompleteLevel int 160
        set LevelNo int 170
        set PetEggCount int 3
        set PetCardsSave string {"petCardSaves":[{"Id":0,"petCardCount":5}]}
        launch
    )");
    bot::TendPets(game);
    // All three eggs of the save must be gone, not just one.
    EXPECT_EQ(Balance(CurrencyType::PetEgg), 0);
    const PetCardsManager& pets = *PetCardsManager::Instance();
    // This has to stop the test when it fails, since front() below needs a pet in the list. The
    // saved cards are printed to show why none was equipped.
    ASSERT_FALSE(pets.GetEquippedPets().empty()) << Prefs::GetString(PetCardsManager::PET_CARDS_SAVE_KEY);
    EXPECT_TRUE(IsOwned(pets.GetPetCardStatusType(*pets.GetEquippedPets().front())));
    EXPECT_TRUE(bot::IsReadyToStart());
}

TEST_F(Chores, TheBotStartsAResearchWhenAQueueIsFree) {
    Play(R"(
        set OnboardingCompleteData string {"list":[{"featureType":5,"isCompleted":true},{"featureType":6,"isCompleted":true}]}
        set PrestigeOnboardingCompleted int 1
        set TalentsSaveData string {"talents":[{"talentId":0,"level":1}]}
        set IsChapterNew int 0
        set CurrentChapterIndex int 8
        set PreviousWorldCompleteLevel int 90
        set LevelNo int 92
        launch
    )");
    bot::ResearchTalents(game);
    const std::string record = Prefs::GetString("TalentsSaveData");
    // The save above has no such flag, so a true one was written during this run.
    EXPECT_NE(record.find(R"("isResearching":true)"), std::string::npos) << record;
    EXPECT_TRUE(bot::IsReadyToStart());
}

TEST_F(Chores, TheBotClaimsTheGrowthMissionsThatItsSpendingFilled) {
    // The clock moves on by 172800 seconds, which is two days, before the launch. The hero is
    // already unlocked, so the taps on UpgradeHero can spend scrolls at once, and the waits let
    // each screen settle before the next tap.
    Play(R"(
        clock 172800
        set IsChapterNew int 0
        set PrestigeOnboardingCompleted int 1
        set CurrentChapterIndex int 7
        set PreviousWorldCompleteLevel int 80
        set LevelNo int 82
        set OnboardingCompleteData string {"list":[{"featureType":5,"isCompleted":true}]}
        set ScrollCount int 400
        set Data_HeroCardData string {"HeroCards":[{"isUnlocked":true,"ProgressLevel":0,"HeroLevel":0}]}
        launch
        tap @CrewTab
        wait 0.6
        tap @HeroCard0
        wait 0.5
        tap @UpgradeHero
        tap @UpgradeHero
        tap @UpgradeHero
        tap @UpgradeHero
        wait 1.2
        tap @BattleTab
        wait 0.6
    )");
    // The scrolls spent on the hero filled the scroll event's first missions.
    bot::ClaimGrowthEvents(game);
    // The pattern below wants a field between a bar and a comma or semicolon with at least one
    // digit other than zero: "|0," does not match, "|05;" does. One claimed mission in one round
    // is therefore enough.
    const std::string record = Prefs::GetString("Velmora.Growth.ContentProgressV2");
    // The flags of the missions claimed in each round, in hexadecimal.
    EXPECT_TRUE(std::regex_search(record, std::regex(R"(\|0*[1-9A-F][0-9A-F]*[,;])"))) << record;
    EXPECT_TRUE(bot::IsReadyToStart());
}

TEST_F(Chores, TheBotJoinsARunningRacePlaysItAndComesBackTheNextDay) {
    HomeInTheRaceEra();
    // Reads the race's level from the saved text, so it also works when the race is not on screen:
    // {"key":"LevelNo","value":6} gives 6. Without such an entry it gives -1, which no check below
    // can take for a level.
    const auto raceLevel = [] {
        const std::string bundle = Prefs::GetString("Velmora.Race.RunState.BundleV1");
        std::smatch level;
        return std::regex_search(bundle, level, std::regex(R"(\{"key":"LevelNo","value":(\d+)\})"))
                   ? std::stoi(level[1])
                   : -1;
    };
    bot::EnterTheRace(game);
    EXPECT_FALSE(InRaceMode());
    RaceEventWindow window;
    bool isActiveNow = false;
    // The call fills `window`, which the next check uses, so the test stops here if there is no
    // race or it is not running now.
    ASSERT_TRUE(TryGetLeaderboardRaceWindow(window, isActiveNow) && isActiveNow);
    // No longer a first entry: the bot has joined this very race, not merely looked at it.
    EXPECT_FALSE(RaceEventManager::Instance()->IsFirstEntryInInstance(window));
    // Five levels, each one past the level that it started.
    EXPECT_EQ(raceLevel(), 6);
    EXPECT_TRUE(bot::IsReadyToStart());
    // Not again on the same day, and on the next, as far as its energy goes.
    bot::EnterTheRace(game);
    EXPECT_EQ(raceLevel(), 6);
    // 86400 seconds are one day. The game is quit before the clock moves, so the bot meets the new
    // day through a launch.
    Play("quit\nclock 86400\nlaunch\nhome");
    bot::EnterTheRace(game);
    EXPECT_FALSE(InRaceMode());
    // Five more levels on top of the 6 that the first day reached.
    EXPECT_EQ(raceLevel(), 11);
    EXPECT_TRUE(bot::IsReadyToStart());
}

TEST_F(Chores, TheBotTakesTheRacePrizeRatherThanClosingItForTheNextLaunch) {
    Play(kRaceEraSave);
    // The gems start at 0, so whatever the bot holds later was gained after this. The player joins
    // the race, quits, and comes back 432000 seconds, or five days, later, when it has ended. The
    // script stops with the result still open, for the bot to deal with.
    Play(R"(
        set GemsCount int 0
        launch
        until Join
        tap @RaceJoinPopup/Join
        until-scene
        until The Race
        quit
        clock 432000
        launch
        until Race Over
    )");
    bot::GoHome(game);
    EXPECT_GT(Balance(CurrencyType::Gems), 0);
    // A second launch must not offer the result again, which shows that it was settled and not put
    // off.
    Play("quit\nlaunch\nwait 2\nexpect-no Race Over");
}

TEST_F(Chores, TheBotPlaysEachOpenRaidWithItsTicketAndComesBack) {
    Play(R"(
        set OnboardingCompleteData string {"list":[{"featureType":5,"isCompleted":true},{"featureType":7,"isCompleted":true}]}
        set IsChapterNew int 0
        set PrestigeLevel int 3
        set PreviousWorldPrestigeLevel int 3
        set PrestigeOnboardingCompleted int 1
        set TalentsSaveData string {"talents":[{"talentId":0,"level":1}]}
        set CurrentChapterIndex int 3
        set LevelNo int 36
        set PreviousWorldCompleteLevel int 35
        launch
        home
    )");
    const RaidsPanel& raids = *RaidsPanel::Instance();
    const int hunts = raids.GetRaidTickets(RaidType::GiantHunt);
    const int breakThroughs = raids.GetRaidTickets(RaidType::BreakThrough);
    // Only the hunts need this check. With no BreakThrough ticket at the start, the count expected
    // below would be -1, and the test would fail there.
    ASSERT_GT(hunts, 0);
    bot::PlayRaids(game);
    // The panel is asked for again, because `raids` would dangle if playing had replaced it.
    EXPECT_EQ(RaidsPanel::Instance()->GetRaidTickets(RaidType::GiantHunt), hunts - 1);
    EXPECT_EQ(RaidsPanel::Instance()->GetRaidTickets(RaidType::BreakThrough), breakThroughs - 1);
    EXPECT_TRUE(UsesMainChapterProgression(CurrentGameMode()));
    EXPECT_TRUE(bot::IsReadyToStart());
}

TEST_F(Chores, TheBotTakesTheMountShopsFreeItemsOnceADay) {
    HomeInTheRaceEra(R"(
        set GemsCount int 0
    )");
    bot::TendTheStable(game);
    // A free take of each of the two daily items that otherwise want an advert, and nothing that costs gems.
    const std::string counters = Prefs::GetString(MountShopPanel::SaveKey);
    // This pattern is tied to the start of the list and the next one to a later entry, so the two
    // counts belong to different items.
    EXPECT_NE(counters.find(R"({"list":[{"purchaseCount":1,)"), std::string::npos) << counters;
    EXPECT_NE(counters.find(R"(},{"purchaseCount":1,)"), std::string::npos) << counters;
    EXPECT_TRUE(bot::IsReadyToStart());
    // The chore counts as done for the day, so the bot will not open the shop again before the
    // next one.
    EXPECT_FALSE(bot::IsDueToday("mounts"));
}

TEST_F(Chores, TheBotUnlocksTheErasHeroWithGemsOnceTheEraIsOver) {
    Play(R"(
        set OnboardingCompleteData string {"list":[{"featureType":5,"isCompleted":true},{"featureType":6,"isCompleted":true}]}
        set PrestigeOnboardingCompleted int 1
        set IsChapterNew int 0
        set CurrentChapterIndex int 7
        set PreviousWorldCompleteLevel int 80
        set LevelNo int 82
        set GemsCount int 500
        set ScrollCount int 400
        set Data_HeroCardData string {"HeroCards":[{"isUnlocked":false,"ProgressLevel":14,"HeroLevel":3}]}
        set Data_SelectedHeroData string {"SelectedHeroID":0,"SecondSelectedHeroID":-1}
        launch
        home
    )");
    bot::TrainHero(game);
    // The unlock takes 50 of the 500 gems and nothing else may draw on them; the training is paid
    // in scrolls.
    EXPECT_EQ(Balance(CurrencyType::Gems), 450);
    const std::string heroes = Prefs::GetString("Data_HeroCardData");
    // Matching from the start of the record ties the flag to the first hero, the one that the save
    // had locked.
    EXPECT_TRUE(heroes.starts_with(R"({"HeroCards":[{"isUnlocked":true,)")) << heroes;
    // And trained on.
    EXPECT_LT(Balance(CurrencyType::Scroll), 400);
    EXPECT_TRUE(bot::IsReadyToStart());
}

TEST_F(Chores, TheBotBuildsThePetsWithItsCandyAndLocksABonusThatCounts) {
    HomeInTheRaceEra(R"(
        set CandyCount int 200
        set GemsCount int 0
    )");
    bot::TendPets(game);
    EXPECT_LT(Balance(CurrencyType::Candy), 200);
    // Spending some candy is not enough: the bot must go on until the rest no longer pays for
    // another build.
    EXPECT_FALSE(PetBuildManager::Instance()->CheckIsThereEnoughCandy());
    const std::string build = Prefs::GetString(PetBuildManager::SaveKey);
    // The locked bonus is looked for as a `sel` flag set to true anywhere in the saved build.
    EXPECT_NE(build.find(R"("sel":true)"), std::string::npos) << build;
    EXPECT_TRUE(bot::IsReadyToStart());
}

TEST_F(Chores, TheBotClaimsTheMinesFreePickaxesOnceADayAndDigsWithThem) {
    HomeInTheRaceEra(R"(
        set PickaxeCount int 5
        set GemsCount int 5000
    )");
    bot::DigInTheMine(game);
    const std::string quota = Prefs::GetString(FreePickaxeQuota::Key);
    // A quota of 0 means that the day's free claims are used up. The manager is asked too, at the
    // end, so the record and the running game must agree.
    EXPECT_NE(quota.find(R"("quota":0)"), std::string::npos) << quota;
    // Down to the few that it keeps, and no pack bought with the gems, which the rock may add to.
    EXPECT_LE(Balance(CurrencyType::Pickaxe), 10);
    EXPECT_GE(Balance(CurrencyType::Gems), 5000);
    EXPECT_TRUE(bot::IsReadyToStart());
    EXPECT_FALSE(MineOffersManager::Instance()->CanClaimFreePickaxe());
}

TEST_F(Chores, TheBotSpendsItsEventTicketsInTheRacesMarketBeforeItLeaves) {
    HomeInTheRaceEra(R"(
        set GrowthEventTicketCount int 100
    )");
    // One call covers joining, playing, shopping and leaving, so the balance is checked once the
    // bot is out of the race.
    bot::EnterTheRace(game);
    EXPECT_FALSE(InRaceMode());
    // Nothing in the market costs less than 20.
    EXPECT_LT(Balance(CurrencyType::GrowthEventTicket), 20);
    EXPECT_TRUE(bot::IsReadyToStart());
}

TEST_F(Chores, TheBotTakesAFreeBlessingAndOneForSpareGemsButWatchesNoAdvert) {
    // Three blessings in three states: one with a free use, one already activated once today, and
    // one with neither. The 400 gems leave plenty to spare for a paid one.
    HomeInTheRaceEra(R"(
        set GemsCount int 400
        set BlessingsSaveData string {"blessings":[{"blessingType":0,"isFreeAvailable":true},{"blessingType":1,"dailyActivatedCount":1},{"blessingType":2}],"lastResetDate":"2026-03-10"}
    )");
    bot::TakeBlessings(game);
    BlessingManager& blessings = *BlessingManager::Instance();
    EXPECT_GT(blessings.GetRemainingLevelsForBlessing(BlessingType::AddDamage), 0);
    EXPECT_GT(blessings.GetRemainingLevelsForBlessing(BlessingType::AddTroop), 0);
    // The third stays inactive, since the bot takes one for free and one for gems and leaves the
    // advert alone.
    EXPECT_EQ(blessings.GetRemainingLevelsForBlessing(BlessingType::AddIncome), 0);
    // Two blessings run but only 20 gems are gone, the price of one, so the other was free.
    EXPECT_EQ(Balance(CurrencyType::Gems), 380);
    EXPECT_TRUE(bot::IsReadyToStart());
}

}  // namespace
}  // namespace qs
