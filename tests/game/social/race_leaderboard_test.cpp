#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "engine/storage/prefs.h"
#include "game/core/game_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/anvil/anvil_button.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/rewards/rewards_panel.h"
#include "services/local_backend/local_backend.h"
#include "support/game_test.h"

namespace qs {
namespace {

using Storage = GameplaySaveScopeStorage;

/// The driver's clock stands in the race's ninth cycle, which ends on 14 March; the tenth begins on the 16th.
class RaceLeaderboard : public GameTest {
protected:
    static constexpr int ToTheTenthCycle = 475200;

    static LeaderBoardManager& Board() { return *LeaderBoardManager::Instance(); }
    static std::vector<int> SentScores() {
        std::vector<int> scores;
        for (const auto& request : Slot<LocalBackend>().Requests("/tournament/score")) {
            scores.push_back(static_cast<int>(Json::Parse(request.body)["score"].AsInt()));
        }
        return scores;
    }
    void LaunchInRace() {
        Play("set IsChapterNew int 0\nset LevelNo int 3\nset GameModeIndex int 5\nlaunch");
        game.WaitUntil([] { return Board().GetLocalPlayerRank() > 0; }, "the board");
    }
    void UpgradeAnvil(int level) {
        AnvilButton::Instance()->anvilLevel = level;
        GameManager::Instance()->OnAnvilLevelUpgraded.Invoke();
    }
    /// Launches into the race on the clock's cycle and climbs its board to a rewarded place: gives that place's tier,
    /// which the cycle's candidate names.
    int PlaceOnTheBoard(int cycle) {
        LaunchInRace();
        UpgradeAnvil(40);
        game.Wait(0.5);
        const int tier = Board().GetLocalPlayerEntry()->rewardTierIndex;
        EXPECT_GE(tier, 0);
        EXPECT_EQ(Storage::GetRaceGlobalString(LeaderBoardManager::RewardCandidateKey),
                  "1|" + std::to_string(cycle) + "|" + std::to_string(tier));
        return tier;
    }
    /// The gems that a tier pays.
    static int PrizeOf(int tier) {
        return Board().Config().rewardTiers.at(static_cast<std::size_t>(tier)).rewards.at(0).quantity;
    }
    /// Places the player in the ninth cycle and comes back to the normal game in the tenth, with the reward of the
    /// ninth pending; gives the gems that it pays.
    int PendAPrize() {
        const int tier = PlaceOnTheBoard(9);
        Play("kill\nclock " + std::to_string(ToTheTenthCycle) + "\nlaunch\nwait 1.5");
        GameManager::Instance()->ExitRace();
        game.WaitForNextScene();
        return PrizeOf(tier);
    }
    static int ClaimStage() { return Storage::GetRaceGlobalInt(RewardClaimStageKey(1, 9)); }
    static void ExpectSettled() {
        EXPECT_EQ(Storage::GetRaceGlobalInt(RewardClaimKey(1, 9)), 1);
        EXPECT_EQ(Storage::GetRaceGlobalString(LeaderBoardManager::PendingRewardPopupKey), "");
        EXPECT_EQ(ClaimStage(), 0);
    }
};

TEST_F(RaceLeaderboard, RaceProgressSendsOnlyItsGainOneDeltaAtATime) {
    LaunchInRace();
    const auto rows = Board().GetRankedPlayers();
    EXPECT_EQ(rows.size(), 40u);
    EXPECT_EQ(Board().GetLocalPlayerEntry()->Score(), 0);

    // Asked twice before the first answer: the second waits, and goes with the answer as the rest.
    UpgradeAnvil(3);
    UpgradeAnvil(5);
    game.Wait(0.5);
    EXPECT_EQ(SentScores(), (std::vector{3, 2}));
    EXPECT_EQ(Board().GetLocalPlayerEntry()->Score(), 5);
    EXPECT_TRUE(TournamentBackendManager::Instance()->HasJoinedActiveTournament());

    // Lower progress sends nothing, and a new scene starts from what the server has.
    UpgradeAnvil(4);
    Play("kill\nlaunch");
    game.WaitUntil([] { return Board().GetLocalPlayerRank() > 0; }, "the board");
    UpgradeAnvil(6);
    game.Wait(0.5);
    EXPECT_EQ(SentScores().back(), 1);
    EXPECT_EQ(Board().GetLocalPlayerEntry()->Score(), 6);
}

TEST_F(RaceLeaderboard, ARaceEraAndAPrestigeMoveThePlayerUpAndAPrestigeCountsNoAnvil) {
    LaunchInRace();
    UpgradeAnvil(5);
    game.Wait(0.5);
    GameManager& gameManager = *GameManager::Instance();
    const int era = ChapterManager::Instance()->RaceChapterIndex();

    // The prestige's score leaves the anvil out: era, prestige 1 and anvil 0, above the 5 on the board.
    PrestigeManager::Instance()->prestigeLevel = 1;
    gameManager.OnPrestigeMade.Invoke();
    game.Wait(0.5);
    EXPECT_EQ(Board().GetLocalPlayerEntry()->Score(), era * 1000000 + 1000);

    // The next race era sends what it adds, the anvil counting again.
    ChapterManager::Instance()->IncrementRaceChapter();
    gameManager.OnRaceEraCompleted.Invoke();
    game.Wait(0.5);
    EXPECT_EQ(ChapterManager::Instance()->RaceChapterIndex(), era + 1);
    EXPECT_EQ(Board().GetLocalPlayerEntry()->Score(), (era + 1) * 1000000 + 1000 + 5);
    EXPECT_EQ(SentScores(), (std::vector{5, era * 1000000 + 995, 1000005}));
}

TEST_F(RaceLeaderboard, NormalProgressSendsNothing) {
    Play("set IsChapterNew int 0\nset LevelNo int 7\nlaunch");
    game.Wait(1);
    UpgradeAnvil(9);
    GameManager::Instance()->OnEraCompleted.Invoke();
    game.Wait(0.5);
    EXPECT_TRUE(SentScores().empty());
}

TEST_F(RaceLeaderboard, ACycleThatEndedWhileTheGameWasClosedPaysItsPlaceOnceInNormalMode) {
    const int tier = PlaceOnTheBoard(9);
    ASSERT_GE(tier, 0);

    // Relaunched straight into the race's next cycle, the ended one's candidate becomes its pending reward.
    Play("kill\nclock " + std::to_string(ToTheTenthCycle) + "\nlaunch");
    game.Wait(1.5);
    EXPECT_EQ(Storage::GetRaceGlobalString(LeaderBoardManager::RewardCandidateKey), "");
    EXPECT_EQ(Storage::GetRaceGlobalString(LeaderBoardManager::PendingRewardPopupKey), "1|9|" + std::to_string(tier));
    Play("expect-no Race Over");

    const int gems = Prefs::GetInt("GemsCount");
    const int prize = PrizeOf(tier);
    GameManager::Instance()->ExitRace();
    game.WaitForNextScene();
    Play("until Race Over\ntap @RaceEndPopup/Claim\nwait 1");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems + prize);
    EXPECT_EQ(Storage::GetRaceGlobalInt(RewardClaimKey(1, 9)), 1);
    EXPECT_EQ(Storage::GetRaceGlobalString(LeaderBoardManager::PendingRewardPopupKey), "");
    Play("kill\nlaunch\nwait 2\nexpect-no Race Over");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems + prize);
}

TEST_F(RaceLeaderboard, AClaimThatTheServerHasNoLongerEndsTheRewardUnpaidAndSaysSo) {
    PendAPrize();
    const int gems = Prefs::GetInt("GemsCount");

    // A server that records claims refuses the repeat of one whose answer was lost.
    Slot<LocalBackend>().Force("/tournament/result/claim",
                               {.status = 404, .body = R"({"error_code":404,"msg":"No result to claim"})"});
    Play(
        "until Race Over\ntap @RaceEndPopup/Claim\nwait 1\nexpect-no Race Over\n"
        "expect No reward is left to claim for this race. Reason:Error 404: No result to claim");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems);
    EXPECT_EQ(Storage::GetRaceGlobalInt(RewardClaimKey(1, 9)), 1);
    EXPECT_EQ(Storage::GetRaceGlobalString(LeaderBoardManager::PendingRewardPopupKey), "");
    Play("kill\nlaunch\nwait 2\nexpect-no Race Over");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems);
}

TEST_F(RaceLeaderboard, AClaimWhoseAnswerWasLostToAKillPaysOnceAtTheNextTry) {
    const int prize = PendAPrize();
    const int gems = Prefs::GetInt("GemsCount");

    Slot<LocalBackend>().Force("/tournament/result/claim", {.delay = 5});
    Play("until Race Over\ntap @RaceEndPopup/Claim\nwait 1\nkill\nlaunch\nuntil Race Over");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems);
    Play("tap @RaceEndPopup/Claim\nwait 1\nexpect-no Race Over");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems + prize);
    Play("kill\nlaunch\nwait 2\nexpect-no Race Over");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems + prize);
}

// The backend takes the claim and lists the result no more, but the answer never reaches the game, which is killed.
TEST_F(RaceLeaderboard, AClaimThatTheServerTookBeforeAKillIsPaidOnceAtTheNextLaunchWithoutThePopup) {
    const int prize = PendAPrize();
    const int gems = Prefs::GetInt("GemsCount");
    Slot<LocalBackend>().Force("/tournament/result/claim", {.lose = true});
    Play("until Race Over\ntap @RaceEndPopup/Claim\nwait 1");
    EXPECT_EQ(ClaimStage(), static_cast<int>(RewardClaimStage::Sent));
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems);

    // Paid from the stored record, without a second claim, and shown as the popup would have shown it.
    Play("kill\nlaunch\nwait 2\nexpect-no Race Over\nexpect-no could not be resolved");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems + prize);
    EXPECT_TRUE(RewardsPanel::Instance()->isPanelOpen);
    EXPECT_TRUE(Slot<LocalBackend>().Requests("/tournament/result/claim").empty());
    ExpectSettled();
    Play("kill\nlaunch\nwait 2\nexpect-no Race Over");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems + prize);
}

// As above, but the next launch cannot read the results, so its stored copy still lists the result and the claim goes
// out again: the backend, which took the first, answers this one 404.
TEST_F(RaceLeaderboard, AClaimThatTheServerTookBeforeAKillAndRefusesWhenSentAgainIsPaidOnce) {
    const int prize = PendAPrize();
    const int gems = Prefs::GetInt("GemsCount");
    Slot<LocalBackend>().Force("/tournament/result/claim", {.lose = true});
    Play("until Race Over\ntap @RaceEndPopup/Claim\nwait 1\nkill");
    game.Boot([] {
        for (int read = 0; read < 4; ++read) Slot<LocalBackend>().Force("/tournament/result", {.status = 503});
    });
    Play("until Race Over\ntap @RaceEndPopup/Claim\nwait 1\nexpect-no Race Over\nexpect-no No reward is left");
    EXPECT_EQ(Slot<LocalBackend>().Requests("/tournament/result/claim").size(), 1u);
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems + prize);
    EXPECT_TRUE(RewardsPanel::Instance()->isPanelOpen);
    ExpectSettled();
    Play("kill\nlaunch\nwait 2\nexpect-no Race Over");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems + prize);
}

// The popup was seen and closed while the result was listed; at the next launch the backend lists it no more.
TEST_F(RaceLeaderboard, AResultThatTheServerNoLongerListsAndWasNeverClaimedEndsWithOneToast) {
    PendAPrize();
    const int gems = Prefs::GetInt("GemsCount");
    Play("until Race Over\nwait 1\ntap @RaceEndPopup/Close\nwait 0.5");
    EXPECT_EQ(ClaimStage(), static_cast<int>(RewardClaimStage::Listed));
    Play("kill");
    // Every read of the results in the launch, as the client reads them anew when the scene starts it.
    game.Boot([] {
        for (int read = 0; read < 4; ++read) {
            Slot<LocalBackend>().Force("/tournament/result", {.status = 200, .body = R"({"tournaments":[]})"});
        }
    });
    Play(
        "until No reward is left to claim for this race. Reason:The server no longer lists this race's result.\n"
        "wait 1\nexpect-no Race Over");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems);
    ExpectSettled();
    EXPECT_TRUE(Slot<LocalBackend>().Requests("/tournament/result/claim").empty());
    Play("kill\nlaunch\nwait 2\nexpect-no Race Over\nexpect-no No reward is left");
}

// With the game running, the clock is set back from a cycle that the player has joined to the one before: the later
// cycle has not ended, so its reward waits for its end, not for a result that the server cannot have yet.
TEST_F(RaceLeaderboard, ACycleThatTheClockWasSetBackBeforeHasNotEndedAndPaysOnceAtItsEnd) {
    constexpr int Day = 86400;
    Play("clock " + std::to_string(ToTheTenthCycle));
    const int tier = PlaceOnTheBoard(10);
    ASSERT_GE(tier, 0);
    GameManager::Instance()->ExitRace();
    game.WaitForNextScene();

    Play("clock -" + std::to_string(6 * Day) + "\nwait 2\nexpect-no Race Over");
    EXPECT_EQ(Storage::GetRaceGlobalString(LeaderBoardManager::PendingRewardPopupKey), "");

    // Launched again past the tenth cycle's end, the reward is paid once.
    const int gems = Prefs::GetInt("GemsCount");
    const int prize = PrizeOf(tier);
    Play("kill\nclock " + std::to_string(12 * Day) + "\nlaunch\nuntil Race Over\ntap @RaceEndPopup/Claim\nwait 1");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems + prize);
    Play("kill\nlaunch\nwait 2\nexpect-no Race Over");
    EXPECT_EQ(Prefs::GetInt("GemsCount"), gems + prize);
}

TEST_F(RaceLeaderboard, AnUnjoinedPlayerRecordsNoCandidate) {
    Play("set IsChapterNew int 0\nset LevelNo int 7\nlaunch");
    game.Wait(1.5);
    EXPECT_FALSE(TournamentBackendManager::Instance()->HasJoinedActiveTournament());
    EXPECT_EQ(Storage::GetRaceGlobalString(LeaderBoardManager::RewardCandidateKey), "");
}

}  // namespace
}  // namespace qs
