/*
 * Runs short samples of the soak sweeps and tests the checks that the sweeps rely on. A sweep
 * turns a saved game into a list of named trials; the parameterised test makes the save, finds the
 * sample's trial by name and runs it. The other tests block the screen, alter a ledger or spoil a
 * stored record on purpose and expect a failure, beside sound states that must pass. A ledger maps
 * the name of a line to an amount, and a list of ledgers taken after each step is what a later
 * state is judged against.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/record.h"
#include "engine/ui/button.h"
#include "game/core/cards/card_state.h"
#include "game/shop/cards/card_rules.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "playtest/script.h"
#include "soak/clock_jumps.h"
#include "soak/damaged_saves.h"
#include "soak/monkeys.h"
#include "soak/purchases.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace qs::soak {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// One trial of a sweep.
struct Sample {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* label;
    Trials (*sweep)(const std::filesystem::path&);
    // Must match the name that the sweep gives its trial to the letter.
    const char* trial;
};

// These wrappers fix the further arguments, so that the sweeps fit the pointer in Sample, which
// takes the save folder alone.
Trials Monkeys(const std::filesystem::path& save) { return MonkeyTrials(save, 1, 30); }
Trials Interruptions(const std::filesystem::path& save) { return InterruptionTrials(save, 1, 20); }
Trials Clocks(const std::filesystem::path& save) { return ClockTrials(save, 3); }

constexpr Sample Samples[] = {
    {"Monkey", Monkeys, "seed 01"},
    {"Interruptions", Interruptions, "seed 01"},
    {"NegativeLevel", DamagedKeyTrials, "LevelNo: -1"},
    {"NegativeEraScale", DamagedKeyTrials, "PreviousWorldDPS: -1"},
    {"CutOffCardNeverTaken", DamagedKeyTrials, "Card_Diamond_Basic_Data: cut off"},
    {"EndlessTalents", DamagedRecordTrials, "TalentsSaveData/talents/*/level: largest"},
    {"EndlessUpgrades", DamagedRecordTrials, "PrestigeUpgradesData/upgradeLevelFlags/*: largest"},
    {"CutShortRecord", UnreadableRecordTrials, "PrestigeUpgradesData: cut short"},
    {"RecordWithBytesChanged", UnreadableRecordTrials, "PrestigeUpgradesData: bytes changed"},
    {"CutOffSave", DamagedFileTrials, "save.db: cut off"},
    {"DamagedRemoteValue", DamagedFileTrials, "remote_config.json/energy_settings/maxEnergy: -1"},
    {"ClockBackWhileRunning", Clocks, "back a day: Running"},
    {"ClockThereAndBack", Clocks, "there and back: Closed"},
    {"TheSameDayAgain", Clocks, "back a day and on again: Closed"},
    {"AcrossTheSeasonsEnd", Clocks, "across the end of the season pass: Running"},
};

class SoakTest : public testing::TestWithParam<Sample> {};
INSTANTIATE_TEST_SUITE_P(Short, SoakTest, testing::ValuesIn(Samples),
                         [](const auto& info) { return info.param.label; });

TEST_P(SoakTest, TheGameStaysPlayable) {
    const TempFolder save;
    {
        // The scope ends before the sweep starts, so the driver has let go of the save when the
        // sweep reads it.
        Driver driver({.saveDir = save.path});
        // LevelNo, PreviousWorldDPS and PrestigeUpgradesData are among the things that the samples
        // damage, so they are written here with sound values.
        Script(R"(
            set LevelNo int 3
            set IsChapterNew int 0
            set MoneyCount int 500
            set PreviousWorldDPS float 1
            set PrestigeUpgradesData string {"upgradeLevelFlags":[0,0,0,0,0,0,0,0,0,0]}
            launch
            quit
        )")
            .Run(driver, std::cout);
    }
    const Trials trials = GetParam().sweep(save.path);
    const auto trial = std::ranges::find(trials, GetParam().trial, &Trial::name);
    // Stops a sample whose name is not in the list, before the end iterator would be dereferenced.
    ASSERT_NE(trial, trials.end());
    EXPECT_NO_THROW(soak::Run(*trial));
}

/// The checks themselves must be able to fail.
using SoakChecks = GameTest;

TEST_F(SoakChecks, TheMonkeyNoticesAScreenThatTakesTapsButNeverLetsGo) {
    Play("set LevelNo int 3\nset IsChapterNew int 0\nlaunch");
    kit::Tappable(kit::Box(*UIManager::Instance()->overlayPanel, Theme::Red));
    // The rest of the game would only cost time.
    game.frameRunner = [frame = 0](Engine& engine) mutable {
        // One call in twenty runs the engine, so the monkey gets through its 130 at a fraction of
        // the cost.
        if (++frame % 20 == 0) engine.Frame(Driver::FrameSeconds);
    };
    EXPECT_THAT([&] { Play("monkey 130"); }, ThrowsMessage<PlaytestFailure>(HasSubstr("no way out")));
}

TEST_F(SoakChecks, TheMonkeyNoticesATutorialThatNeverEnds) {
    Play("set LevelNo int 3\nset IsChapterNew int 0\nlaunch");
    // A step that, done, points at itself again; nothing else can be reached meanwhile.
    qs::Button& step = kit::Tappable(kit::Box(*UIManager::Instance()->overlayPanel, Theme::Red, At::Size(200, 200)));
    // When the hand is gone, the step is over, and the hand is set on the same button again at
    // once. This runs in each call, also in those that skip the engine's frame.
    game.frameRunner = [&step, frame = 0](Engine& engine) mutable {
        if (!Scene::FindNamed(HandIndicatorManager::HandName)) {
            HandIndicatorManager::Instance()->LockRaycastTarget();
            HandIndicatorManager::Instance()->CreateHandIndicator({}, step);
        }
        if (++frame % 20 == 0) engine.Frame(Driver::FrameSeconds);
    };
    EXPECT_THAT([&] { Play("monkey 130"); }, ThrowsMessage<PlaytestFailure>(HasSubstr("no way out")));
}

TEST_F(SoakChecks, AHalfDonePurchaseIsNoticed) {
    Play("set LevelNo int 3\nset IsChapterNew int 0\nset MoneyCount int 5000\nlaunch\nwait 1");
    const LedgerLines lines = CardLines();
    // The first entry is the state before any tap. The loop adds one after the first craft, one
    // after the income and one after the second craft.
    std::vector<Ledger> moments{ReadLedger(lines)};
    for (const char* card : {"CraftCard", "IncomeCard", "CraftCard"}) {
        game.TapNode(card);
        game.Wait(1);
        moments.push_back(ReadLedger(lines));
    }
    // If the taps had bought nothing, all the ledgers would be alike and the checks below would
    // prove nothing.
    ASSERT_NE(moments.back(), moments.front());
    // Taps can be lost: the second craft alone, or the income alone, is fair.
    Ledger incomeOnly = moments.front();
    for (const char* line : {"IncomeLevel", "IncomeProgression"}) incomeOnly.at(line) = moments.back().at(line);
    // What the income cost is the change in money between the second and the third moment. Added
    // to the starting money, it gives the balance of a game in which both crafts were lost.
    incomeOnly.at("Money") += moments[2].at("Money") - moments[1].at("Money");
    for (const Ledger& fair : {moments.front(), moments[1], moments.back(), incomeOnly}) {
        EXPECT_NO_THROW(ExpectFairLedger(lines, moments, fair));
    }
    // One coin fewer than the goods account for: paid for, but not received.
    Ledger robbed = moments.back();
    --robbed.at("Money");
    EXPECT_THAT([&] { ExpectFairLedger(lines, moments, robbed); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("the goods that it left make")));
    // One weapon more than the purchases led to.
    Ledger doubled = moments.back();
    ++doubled.at("crafted weapons");
    EXPECT_THAT([&] { ExpectFairLedger(lines, moments, doubled); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("no purchase led to")));
}

TEST(ClockChecks, ACardWaitsMoreThanADayOnlyForAClaimAheadOfTheClockAndThenToTheDayAfterIt) {
    // From 12:18:18 to midnight it is 11:41:42, the ordinary wait. After a claim on 2027-03-10 the
    // wait lasts until 2027-03-11, which is 365 days more, or 8760 hours, and gives 8771:41:42.
    const DateTime now = *DateTime::Parse("2026-03-10 12:18:18");
    // The cases mark the limits. A day more or less than 8771 hours is wild; two seconds off is
    // fair and twelve are not. Without a claim ahead, 24:00:00 is the longest fair wait. The month
    // 93 makes the last claim unreadable, so it does not excuse 30 hours.
    const struct {
        const char* countdown;
        const char* lastClaim;
        bool isFair;
    } cases[] = {
        {"11:41:42", "2026-03-10 08:00:00", true},
        {"24:00:00", "", true},
        // Claimed a year ahead, before the clock was set back: until the day after that claim, give or take the
        // second in which the text is written.
        {"8771:41:42", "2027-03-10 06:00:00", true},
        {"8771:41:40", "2027-03-10 23:59:59", true},
        {"8795:41:42", "2027-03-10 06:00:00", false},
        {"8747:41:42", "2027-03-10 06:00:00", false},
        {"8771:41:30", "2027-03-10 06:00:00", false},
        {"35:41:42", "2026-03-11 06:00:00", true},
        // Longer than a day with no claim ahead.
        {"8771:41:42", "2026-03-09 06:00:00", false},
        {"24:00:01", "", false},
        {"30:00:00", "2026-93-10 06:00:06", false},
    };
    for (const auto& [countdown, lastClaim, isFair] : cases) {
        EXPECT_EQ(IsFairClaimCountdown(countdown, lastClaim, now), isFair) << countdown << " after " << lastClaim;
    }
}

TEST_F(SoakChecks, ACardsCountdownIsJudgedByItsOwnLastClaim) {
    // The last claim lies a year ahead, so the card on the screen counts down from 8771 hours, as
    // in the table of fair countdowns.
    Play(
        "set IsChapterNew int 0\nset PrestigeOnboardingCompleted int 1\nset CurrentChapterIndex int 4\n"
        "set PreviousWorldCompleteLevel int 40\nset LevelNo int 42\n"
        "set Card_Skarvens_Basic_Data string "
        R"({"IsActive":true,"PurchaseDate":"2026-03-10 08:00:00","LastClaimDate":"2027-03-10 09:00:00"})"
        "\nlaunch\ntap @ShopTab\nwait 0.6\ntap @CardsTab\nwait 1.5\nexpect 8771:");
    EXPECT_NO_THROW(ExpectNoWildCountdown());
    // Against a stored claim of today, the same countdown is wild.
    CardOfferState card =
        LoadRecord<CardOfferState>(CardSaveKey(PreviligeCardType::Skarvens, PreviligeCardRarity::Basic));
    // Just the stored record changes. No script runs before the next check, so the screen still
    // shows the countdown of the old claim.
    card.LastClaimDate = "2026-03-10 09:00:00";
    SaveRecord(CardSaveKey(PreviligeCardType::Skarvens, PreviligeCardRarity::Basic), card);
    EXPECT_THAT([] { ExpectNoWildCountdown(); }, ThrowsMessage<PlaytestFailure>(HasSubstr("\"8771:")));
}

TEST(Ledger, APayoutRolledAtRandomMayComeOutEitherWay) {
    // A swing costs a pickaxe; breaking a pickaxe cell also pays one to three, which the real game rolls again. The
    // second swing breaks one on the window's top row, which moves the window on: nothing in the record tells of it.
    const LedgerLines lines{{.name = "pickaxes", .rolledSource = "found", .rollSpread = 2},
                            {.name = "health", .kind = "digs"},
                            {.name = "depth", .kind = "digs"}};
    // The key under which a ledger counts how often the line was rolled. The ledgers judged below
    // leave it out.
    const std::string rolled = RollsName(lines.front());
    // The first swing costs one pickaxe, from 100 to 99. The second costs one and finds three,
    // which makes 101, and it raises the count of rolls from 4 to 5. The third costs one again.
    const std::vector<Ledger> moments{{{"pickaxes", 100}, {"health", 10}, {"depth", 0}, {rolled, 4}},
                                      {{"pickaxes", 99}, {"health", 9}, {"depth", 0}, {rolled, 4}},
                                      {{"pickaxes", 101}, {"health", 9}, {"depth", 1}, {rolled, 5}},
                                      {{"pickaxes", 100}, {"health", 8}, {"depth", 1}, {rolled, 5}}};
    // One roll lies between the first two moments and the last two, so their amounts may be off by
    // the spread of 2 either way: 99 to 103 around 101, and 98 to 102 around 100. At depth 0
    // nothing has been rolled yet, and health 9 goes with 99 exactly.
    for (const auto& [pickaxes, health, depth] :
         {std::tuple{99, 9, 1}, {101, 9, 1}, {103, 9, 1}, {98, 8, 1}, {102, 8, 1}, {99, 9, 0}, {100, 10, 0}}) {
        EXPECT_NO_THROW(
            ExpectFairLedger(lines, moments, {{"pickaxes", pickaxes}, {"health", health}, {"depth", depth}}))
            << pickaxes << " at depth " << depth;
    }
    // 98 and 104 lie one beyond the spread around 101. At depth 0 there is no roll to excuse a
    // pickaxe too few or too many.
    for (const auto& [pickaxes, health, depth] : {std::tuple{98, 9, 1}, {104, 9, 1}, {98, 9, 0}, {100, 9, 0}}) {
        EXPECT_THAT(
            [&] { ExpectFairLedger(lines, moments, {{"pickaxes", pickaxes}, {"health", health}, {"depth", depth}}); },
            ThrowsMessage<PlaytestFailure>(HasSubstr("the goods that it left make")))
            << pickaxes << " at depth " << depth;
    }
}

TEST(Ledger, RollsAreCountedByTheirReports) {
    const TempFolder folder;
    const auto analytics = folder.path / "analytics.jsonl";
    // Two whole lines carry the source "found". The third has another source and the fourth breaks
    // off in the middle, as a killed game may leave it, so neither is counted.
    WriteFileAtomically(analytics, R"({"event":"currency_transaction","parameters":{"amount":2,"source":"found"}}
{"event":"currency_transaction","parameters":{"amount":-1,"source":"spent"}}
{"event":"currency_transaction","parameters":{"amount":3,"source":"found"}}
{"event":"currency_transaction","parameters":{"amount":1,"source":"fou
)");
    // Coal names no rolled source and gets no entry of its own in the ledger.
    const LedgerLines lines{{.name = "pickaxes", .rolledSource = "found", .rollSpread = 2}, {.name = "coal"}};
    Ledger ledger{{"pickaxes", 7}};
    CountRolls(lines, analytics, ledger);
    EXPECT_EQ(ledger, (Ledger{{"pickaxes", 7}, {RollsName(lines.front()), 2}}));
}

TEST_F(SoakChecks, StoredRecordsAreCounted) {
    Play(R"(
        set Fund_1 string {"freeFlags":"1100","paidFlags":"0001","isFundPurchased":true}
        set Other string {"freeFlags":"1111"}
        set BattlePassFunds string {"rewardsClaimed":[true,false,true],"isPassPurchased":true}
        set Draws string {"events":[{"drawCount":3,"prizes":[{"drawCount":4}]},{"drawCount":"text"}],"weekIndex":9}
        set Pack_1 string {"freeClaimCounts":[1,0],"rewardClaimCounts":[0,3]}
        set Pack_2 int 2
        set Packs int 7
        set LevelNo int 3
        set IsChapterNew int 0
        launch
    )");
    // A claims line takes in the keys whose names contain its word. Fund finds three set flags in
    // Fund_1 and two in BattlePassFunds, five in all; Pass finds just the latter two. The purchase
    // flags do not count, nor does the key Other.
    const Ledger ledger = ReadLedger({ClaimsLine("Fund"), ClaimsLine("Pass"), RecordSumLine("Draws", "drawCount"),
                                      RecordSumLine("Draws"), KeysSumLine("Pack_")});
    // The draw counts are 3 and, nested deeper, 4, which make 7, while the one that is a text adds
    // nothing. Without a field name the week index of 9 is added as well, for 16. Pack_1 gives 4
    // and Pack_2 gives 2; Packs lacks the underscore and stays out.
    EXPECT_EQ(
        ledger,
        (Ledger{
            {"claims in Fund", 5}, {"claims in Pass", 2}, {"Draws/drawCount", 7}, {"Draws", 16}, {"keys Pack_*", 6}}));
}

}  // namespace
}  // namespace qs::soak
