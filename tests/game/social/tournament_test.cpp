/*
 * Takes a tournament race through joining, scoring, refreshing, ending and claiming, with the
 * backend's replies, the clock and the connection under the test's control. Calls report through
 * callbacks, which a Catch collects and Next waits for; Settle lets open work finish. Scores that
 * cannot be delivered go into a queue in Prefs and are sent as a batch at a later start or
 * refresh, while the stored board shows points meanwhile. Start must come before a race can be
 * looked up, and joining before a score can be found on the board.
 */
#include "game/social/client/tournament/tournament.h"

#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "game/social/client/tournament/tournament_data_store.h"
#include "game/social/client/tournament/tournament_manager.h"
#include "game/social/client/tournament/tournament_ops.h"
#include "game/social/client/tournament/tournament_repository.h"
#include "game/social/social_test.h"

namespace qs::social {
namespace {

constexpr TournamentAndScheduleId Current{1, 10};
// The key is built from the tournament id and the schedule id of Current, 1 and 10, so each
// schedule has a queue of its own.
constexpr const char* QueueKey = "OfflineScores_Tournament_1_10";

class TournamentTest : public SocialTest {
protected:
    // Initialising fetches the tournament list twice before this returns, so a test that forces
    // the list must supply two replies, or the second fetch gets the backend's own.
    void Start() {
        Register();
        Catch<> started;
        TournamentManager::Init(started);
        Next(started);
        Settle();
    }

    // Joins segment 3 without an error callback; if the join fails, rows stays empty and at(0)
    // throws.
    BoardRows StartAndJoin() {
        Start();
        Catch<BoardRows> rows;
        Race()->Join(rows, {}, 3);
        Settle();
        return rows.at(0);
    }

    static std::shared_ptr<Tournament> Race() { return TournamentManager::GetTournamentById(1); }

    /// The error text, or "added".
    std::string AddScore(int score) {
        // Success and failure write to the same list, so Next returns whichever comes, and a call
        // that reports nothing cannot pass for a success.
        Catch<std::string> outcome;
        Race()->AddScore(score, {outcome, [&] { outcome.push_back("added"); }}, outcome);
        return Next(outcome);
    }

    // Gives -1 when the player has no row, which keeps "not on the board" apart from a player who
    // joined and has 0 points.
    static int ScoreIn(const BoardRows& rows) {
        const auto row = std::ranges::find(rows, MyId(), &BoardPlayer::socialId);
        return row == rows.end() ? -1 : row->score;
    }

    // Reads the stored board without a request. A board must have been stored before, since the
    // result is dereferenced unchecked.
    static int StoredScore() { return ScoreIn(TournamentDataStore::GetTournamentBoardResponse(Current)->boardPlayers); }

    // Asks through the tournament, so the answer is the backend's board, or the stored one when
    // the backend cannot be reached.
    int Score() {
        Catch<BoardRows> rows;
        Race()->GetBoard(rows);
        return ScoreIn(Next(rows));
    }

    /// Lets the timer's wait pass in one frame, and starts the next refresh.
    void BeginRefresh() { engine().Frame(30); }
    void Refresh() {
        BeginRefresh();
        Settle();
    }

    static void List(std::string_view tournaments, int serverTime = 1000) {
        Force("/tournament/all", 200, fmt::format(R"({{"server_time":{},"tournaments":{}}})", serverTime, tournaments));
    }
};

TEST_F(TournamentTest, ARaceIsJoinedScoredFinishedAndClaimed) {
    const BoardRows joined = StartAndJoin();
    EXPECT_EQ(Sent("/tournament/join"), R"({"tournament_id":1,"schedule_id":10,"segment_id":3})");
    EXPECT_THAT(Backend().Requests("/tournament/all").at(0).body, testing::Not(HasSubstr("request_id")));
    EXPECT_EQ(joined.size(), 40u);
    EXPECT_EQ(ScoreIn(joined), 0);
    EXPECT_EQ(Race()->GetRemainingSeconds(), RaceEnd - Now);
    // The join is written to Prefs at once.
    EXPECT_EQ(Prefs::GetString("MyTournamentsResponseKey"),
              R"({"tournaments":[{"tournament_id":1,"schedule_id":10}]})");

    EXPECT_EQ(AddScore(40), "added");
    EXPECT_EQ(Sent("/tournament/score"), R"({"tournament_id":1,"schedule_id":10,"score":40,"online":true})");
    EXPECT_EQ(StoredScore(), 40) << "the fresh board held the points already";

    // The clock passes the end before the client has refreshed, so the first attempt and the one
    // after the refresh are turned down with different texts. Neither changes the score of 40.
    Clock::Advance(TimeSpan::FromSeconds(RaceEnd - Now));
    EXPECT_EQ(AddScore(5), "Tournament has ended");
    Refresh();
    EXPECT_EQ(AddScore(5), "Cannot add score to this tournament.");
    EXPECT_EQ(Race()->GetRemainingSeconds(), 0);
    EXPECT_EQ(Score(), 40);

    Texts order;
    Object listener;
    TournamentResult::OnTournamentClaimed().Add(
        listener, [&](int id, int schedule) { order.push_back(fmt::format("{}/{}", id, schedule)); });
    TournamentManager::OnTournamentsUpdated().Add(listener, [&] { order.push_back("updated"); });
    TournamentManager::GetTournamentResultById(1)->Claim({listener, [&] { order.push_back("claimed"); }}, {});
    Settle();
    // The caller's callback runs first, then the claimed event with tournament and schedule id,
    // and last the update of the list.
    EXPECT_THAT(order, ElementsAre("claimed", "1/10", "updated"));
    EXPECT_EQ(Sent("/tournament/result/claim"), R"({"tournament_id":1,"schedule_id":10})");

    const auto held = Race();
    Clock::Advance(TimeSpan::FromDays(1));
    Refresh();
    // A day later the race runs under schedule 11. The same object is kept and refilled, so a
    // pointer held by a caller stays valid but now describes a race that the player has not
    // joined.
    EXPECT_EQ(held, Race());
    EXPECT_EQ(held->TournamentData.scheduleID, 11);
    EXPECT_TRUE(held->IsRunning() && !held->HasJoined);
    // The backend keeps the claim: the result is listed no more.
    EXPECT_FALSE(TournamentManager::GetTournamentResultById(1));
}

TEST_F(TournamentTest, AClaimThatFindsNothingLeftToClaimIsToldApartFromOtherFailures) {
    StartAndJoin();
    Clock::Advance(TimeSpan::FromSeconds(RaceEnd - Now));
    Refresh();
    const auto result = TournamentManager::GetTournamentResultById(1);
    ASSERT_TRUE(result);
    Catch<std::string> outcome;
    // The third callback is told of a claim that is gone. Passing null for it sends the same error
    // to the ordinary failure callback.
    const auto claim = [&](bool hearsGone) {
        result->Claim({outcome, [&] { outcome.push_back("claimed"); }},
                      {outcome, [&](const std::string& error) { outcome.push_back("failed: " + error); }},
                      hearsGone ? Callback<std::string>(
                                      outcome, [&](const std::string& error) { outcome.push_back("gone: " + error); })
                                : nullptr);
        return Next(outcome);
    };
    // A 404 or 410 with the backend's error body counts as gone, and 409 or 500 as a failure. The
    // last case repeats 404 without the third callback.
    const std::tuple<int, bool, const char*> cases[] = {{404, true, "gone: Error 404: No result to claim"},
                                                        {410, true, "gone: Error 410: No result to claim"},
                                                        {409, true, "failed: Error 409: No result to claim"},
                                                        {500, true, "failed: Error 500: No result to claim"},
                                                        {404, false, "failed: Error 404: No result to claim"}};
    for (const auto& [status, hearsGone, told] : cases) {
        Force("/tournament/result/claim", status,
              fmt::format(R"({{"error_code":{},"msg":"No result to claim"}})", status));
        EXPECT_EQ(claim(hearsGone), told);
    }
    // A page that is not the backend's, such as a proxy's, says nothing of the claim.
    Force("/tournament/result/claim", 404, "<html>Not Found</html>");
    EXPECT_THAT(claim(true), testing::StartsWith("failed: "));
    Backend().Force("/tournament/result/claim", {.drop = true});
    EXPECT_THAT(claim(true), testing::StartsWith("failed: "));
    // The earlier failures left the result claimable: with no forced reply waiting, the same
    // object claims it.
    EXPECT_EQ(claim(true), "claimed");
}

TEST_F(TournamentTest, OfflineScoresCountAtOnceSurviveARelaunchAndGoOutOnce) {
    // Joining while online stores the board, which the offline scores are later added to.
    StartAndJoin();
    SetOnline(false);
    EXPECT_EQ(AddScore(40), "added");
    Launch(false);
    Start();
    // The relaunched client is still offline and has no server time to go by, so it uses the
    // device's clock.
    EXPECT_EQ(TournamentManager::GetServerTime(), Now);
    Clock::Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(AddScore(2), "added");
    // The stored board gives 40 + 2 = 42 although neither score has reached the backend. The queue
    // keeps them apart, and the second timestamp is 5 higher because the clock was moved by 5
    // seconds.
    EXPECT_EQ(Score(), 42);
    EXPECT_EQ(Prefs::GetString(QueueKey),
              R"([{"Score":40,"Timestamp":1773144000},{"Score":2,"Timestamp":1773144005}])");
    EXPECT_EQ(Prefs::GetString("OfflineScores_KeyIndex"), R"(["OfflineScores_Tournament_1_10"])");
    EXPECT_TRUE(Prefs::HasKey("TournamentBoardResponseKey-1-10"));

    Launch();
    Start();
    // The start has already sent the batch; this refresh would expose a second sending. The score
    // must stay 42, not become 84.
    Refresh();
    EXPECT_THAT(Backend().Requests("/tournament/scores"), SizeIs(1));
    EXPECT_EQ(Sent("/tournament/scores"), R"({"tournament_id":1,"schedule_id":10,"player_scores":[)"
                                          R"({"score":40,"date":1773144000,"online":false},)"
                                          R"({"score":2,"date":1773144005,"online":false}]})");
    EXPECT_EQ(Score(), 42);
    EXPECT_FALSE(Prefs::HasKey(QueueKey));
}

TEST_F(TournamentTest, NoBadReplyLosesAScore) {
    const std::string huge = R"({"added_score":1,"x":")" + std::string(3 << 20, 'x') + "\"}";
    // None of these replies may count as a delivery, even those that contain "added_score":1. The
    // huge one is over 3 MiB, and the raw one announces 99 bytes but carries 17.
    const Fault faults[] = {
        {.drop = true},
        {.delay = 6, .drop = true},
        {.status = 500},
        {.status = 4006},
        {.status = 302},
        {.status = 200, .body = "<html>"},
        {.status = 200, .body = std::string(10'000, '[')},
        {.status = 200, .body = huge},
        {.rawReply = "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"added_score\":1}"},
    };
    StartAndJoin();
    std::size_t queued = 0;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(queued);
        Backend().Force("/tournament/score", fault);
        // Both paths get the fault, so the score fails when it is added and again when the refresh
        // sends the queue. The queue therefore grows by one a round.
        Backend().Force("/tournament/scores", fault);
        Catch<> added;
        Race()->AddScore(1, added, {});
        // The second fault answers after 6 seconds, so the client has to give up by itself within
        // 5.1 for the callback to arrive.
        RunSeconds(5.1);
        EXPECT_THAT(added, SizeIs(1));
        BeginRefresh();
        RunSeconds(5.1);
        EXPECT_THAT(TournamentDataStore::GetOfflineScores(Current), SizeIs(++queued));
    }
    Refresh();
    // Nine faults leave nine queued points, and one good batch delivers them without loss or
    // repetition.
    EXPECT_EQ(Score(), std::ssize(faults));
}

TEST_F(TournamentTest, OneBatchIsInFlightAndLaterScoresOutliveIt) {
    StartAndJoin();
    TournamentDataStore::SaveOfflineScore(Current, 40);
    Backend().Force("/tournament/scores", {.delay = 2});
    TournamentManager::Init({});
    // The second call comes while the first batch is on its way and must not send the queue again.
    TournamentManager::Init({});
    RunSeconds(1);
    // Saved while the batch with the 40 is in flight. When the reply comes, the sent score alone
    // may leave the queue; clearing it whole would lose these 2 points. The board shows 40 until
    // the next refresh brings it to 42.
    TournamentDataStore::SaveOfflineScore(Current, 2);
    RunSeconds(2);
    EXPECT_THAT(Backend().Requests("/tournament/scores"), SizeIs(1));
    EXPECT_EQ(Score(), 40);
    Refresh();
    EXPECT_EQ(Score(), 42);
}

TEST_F(TournamentTest, QueuesOfEndedOrUnknownSchedulesAreDropped) {
    StartAndJoin();
    // Either status ends the race for the client, and the queue saved just before goes with it.
    for (const int status : {4002, 4005}) {
        TournamentDataStore::SaveOfflineScore(Current, 1);
        Force("/tournament/score", status);
        EXPECT_EQ(AddScore(1), "Tournament has ended");
        EXPECT_FALSE(Prefs::HasKey(QueueKey));
    }

    // The first key lacks a schedule id and the second has letters for numbers, so neither names a
    // schedule. With the two queues saved below, the index has four keys, yet one batch goes out
    // and the index ends empty.
    Prefs::SetString("OfflineScores_KeyIndex", R"(["OfflineScores_Tournament_7","OfflineScores_Tournament_a_b"])");
    Prefs::SetString("OfflineScores_Tournament_7", "[]");
    TournamentDataStore::SaveOfflineScore({1, -9}, 1);
    TournamentDataStore::SaveOfflineScore(Current, 1);
    Force("/tournament/scores", 4003);
    Refresh();
    EXPECT_THAT(Backend().Requests("/tournament/scores"), SizeIs(1));
    EXPECT_EQ(Prefs::GetString("OfflineScores_KeyIndex"), "[]");
    for (const char* key : {QueueKey, "OfflineScores_Tournament_7", "OfflineScores_Tournament_1_-9"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
}

TEST_F(TournamentTest, TheStoredRowIsRaisedWhenTheBoardCannotHoldThePoints) {
    StartAndJoin();
    // The score is accepted but the board cannot be fetched, so the stored row is raised from 0 to
    // 7.
    Force("/tournament/get_board", 500);
    AddScore(7);
    EXPECT_EQ(StoredScore(), 7);

    Force("/tournament/score", 200);
    // The row already holds 7, and 7 plus the largest int would overflow. The sum stops at the
    // largest int.
    AddScore(std::numeric_limits<int>::max());
    EXPECT_EQ(StoredScore(), std::numeric_limits<int>::max());
}

TEST_F(TournamentTest, RefreshesMergeIntoTheObjectsThatCallersHold) {
    const std::string first = R"({"id":1,"schedule_id":5,"start_date":900,"end_date":5000,"state":1})";
    const std::string second = R"({"id":2,"schedule_id":1,"start_date":1600})";
    EXPECT_EQ(Race(), nullptr);
    EXPECT_TRUE(ClaimError("TournamentManager is not initialized."));
    Catch<> updates;
    updates.Listen(TournamentManager::OnTournamentsUpdated());

    // Start uses up both lists. The null entry is skipped, and the second list has the same two
    // races in another order.
    List("[" + first + ",null," + second + "]");
    List("[" + second + "," + first + "]");
    Force("/tournament/mine", 200, R"({"tournaments":[null,{"id":1,"schedule_id":5}]})");
    // Of the results for tournament 1, the one with the highest schedule, 4, is kept over 3, the
    // null and the entry without a schedule.
    Force("/tournament/result", 200,
          R"({"tournaments":[{"id":1,"schedule_id":3},{"id":1,"schedule_id":4},null,{"id":1}]})");
    Start();
    ASSERT_THAT(TournamentManager::GetTournaments(), SizeIs(2));
    const auto pending = TournamentManager::GetTournamentById(2);
    EXPECT_THAT(updates, IsEmpty()) << "neither the first fetch nor a new order is an update";
    EXPECT_TRUE(Race()->HasJoined);
    EXPECT_EQ(TournamentManager::GetTournamentResultById(1)->TournamentData.scheduleID, 4);
    engine().Frame(2.5);
    // A race that has not begun counts down to its start: 1600 - 1000 gives 600 seconds, and 2.5
    // seconds later it reads 598.
    EXPECT_EQ(pending->GetRemainingSeconds(), 598);

    Force("/tournament/all", 201, R"({"tournaments":[]})");
    Refresh();
    EXPECT_THAT(updates, IsEmpty());

    // The second race is gone from the list. The manager no longer finds it, but the object held
    // here is marked completed, so its holder can tell. The null list of joined races does not
    // undo HasJoined.
    List("[" + first + "]");
    Force("/tournament/mine", 200, R"({"tournaments":null})");
    Refresh();
    EXPECT_THAT(updates, SizeIs(1));
    EXPECT_TRUE(Race()->HasJoined);
    EXPECT_EQ(pending->TournamentData.tournamentState, TournamentState::Completed);
    EXPECT_EQ(TournamentManager::GetTournamentById(2), nullptr);
}

TEST_F(TournamentTest, OneTimerRunsInRealTimeAndHurriesNearTheEnd) {
    const auto fetches = [] { return Backend().Requests("/tournament/all").size(); };
    Clock::Set(DateTime::FromUnixSeconds(RaceEnd - 50));
    Start();
    EXPECT_EQ(fetches(), 2u);
    TournamentManager::Init({});
    // With the time scale at 0 scaled time stands still, so the fetches below show that the timer
    // runs on real time.
    Time::SetScale(0);
    RunSeconds(29);
    // The third fetch is from the second Init, not from the timer, whose wait of 30 seconds is not
    // over.
    EXPECT_EQ(fetches(), 3u);
    RunSeconds(30);
    EXPECT_EQ(fetches(), 4u) << "when this wait began, the end was last seen 50 s away";
    RunSeconds(2);
    // The timer fetched at about 30 seconds and again at about 60. The end was last seen 20
    // seconds away, so the next wait is short, and the sixth fetch falls within the following 5
    // seconds. After that the race has ended and the long wait returns.
    EXPECT_EQ(fetches(), 5u);
    RunSeconds(5);
    EXPECT_EQ(fetches(), 6u);
    RunSeconds(25);
    EXPECT_EQ(fetches(), 6u) << "the race is over";
}

TEST_F(TournamentTest, JoiningReportsFailuresAndNeedsNoBoard) {
    Start();
    Catch<BoardRows> rows;
    Catch<std::string> errors;
    // The two replies are used in the order they are set: the first gives the error from its body,
    // the second, without a body, an empty text.
    Force("/tournament/join", 409, R"({"error_code":12,"msg":"full"})");
    Force("/tournament/join", 204);
    for (const char* text : {"Error 12: full", ""}) {
        Race()->Join(rows, errors);
        EXPECT_EQ(Next(errors), text);
        EXPECT_FALSE(Race()->HasJoined);
    }

    // Success without a body still counts as joined; the caller gets an empty board instead of an
    // error.
    Force("/tournament/join", 201);
    Race()->Join(rows, errors);
    EXPECT_THAT(Next(rows), IsEmpty());
    EXPECT_TRUE(Race()->HasJoined);
}

TEST_F(TournamentTest, ALongBoardArrivesWholeOrFallsBackToTheStoredOne) {
    Start();
    std::string board = R"({"board_players":[)";
    for (int i = 0; i < 5000; ++i) board += R"({"social_id":"s","score":1},)";
    // Each row ends in a comma, so the null closes the list properly, and it is not counted among
    // the 5000 rows. The second reply is cut off before the list closes, so the rows come from the
    // stored copy of the first.
    Force("/tournament/get_board", 200, board + "null]}");
    Force("/tournament/get_board", 200, board);
    Catch<BoardRows> rows;
    for (int i = 0; i < 2; ++i) {
        Race()->GetBoard(rows);
        EXPECT_EQ(Next(rows).size(), 5000u);
    }
}

TEST_F(TournamentTest, AReadThatFallsBackToTheStoredReplySaysWhy) {
    Start();
    namespace Repository = TournamentRepository;
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"/tournament/all", [&] { Await(Repository::GetTournaments()); }},
        {"/tournament/mine", [&] { Await(Repository::GetMyTournaments()); }},
        {"/tournament/result", [&] { Await(Repository::GetMyTournamentResults()); }},
        {"/tournament/get_board", [&] { EXPECT_TRUE(Await(Repository::GetBoard(Current)).fromStorage); }},
    };
    const std::pair<Fault, const char*> faults[] = {
        {{.status = 200, .body = R"({"tournaments":[)"}, "JSON"},
        {{.status = 200, .body = R"({"tournaments":7,"board_players":7})"}, "expected"},
        {{.status = 503, .body = R"({"msg":"down for repairs"})"}, "status 503, Error 0: down for repairs"},
    };
    for (const auto& [path, read] : reads) {
        for (const auto& [fault, reason] : faults) {
            SCOPED_TRACE(fmt::format("{}: {}", path, reason));
            const std::string warning = fmt::format("{} gave no usable reply, so the stored one stands in: ", path);
            // Earlier rounds logged the same texts, so the check is for exactly one more of each,
            // not for their presence.
            const int warnings = Logged(warning), reasons = Logged(reason);
            Backend().Force(path, fault);
            read();
            EXPECT_EQ(Logged(warning), warnings + 1);
            EXPECT_EQ(Logged(reason), reasons + 1);
        }
    }
    EXPECT_TRUE(HasWarning("stands in"));
}

TEST_F(TournamentTest, AScoreIsQueuedAlsoWhenItsCallerHasGone) {
    StartAndJoin();
    SetOnline(false);
    // The callback belongs to this node and must not run once it is destroyed, but the 9 points
    // must still be added to the stored board.
    Node& caller = NewNode();
    Race()->AddScore(9, {caller, [] { FAIL() << "called after its owner was destroyed"; }}, {});
    caller.Destroy();
    Settle();
    EXPECT_EQ(StoredScore(), 9);
}

TEST_F(TournamentTest, MatchesTheInitialConfigAndTheHealthCheck) {
    StartAndJoin();
    Catch<> added;
    Race()->AddMatch({{MyId(), 12}}, added, {});
    Next(added);
    EXPECT_EQ(Sent("/tournament/add_match"),
              R"({"tournament_id":1,"schedule_id":10,"score_updates":[{"social_id":")" + MyId() + R"(","score":12}]})");
    Catch<std::vector<TournamentMatchItem>> matches;
    Race()->ListMatches(matches, {});
    // AddMatch sent just an id and a score; the player's name in the listing is supplied by the
    // backend.
    EXPECT_EQ(Next(matches).at(0).ScoreUpdates.at(0).PlayerInfo->PlayerName, Social::Instance().GetPlayer().playerName);

    const std::string match =
        R"([{"game_id":1,"server_id":2,"tournament_id":3,"schedule_id":4,"metadata":"m","score_updates":[{"score":5,"social_id":"s",)"
        R"("player_info":{"player_name":"n","profile_picture":"p","status":6,"badge":7,"country":"c","level":8}}],"created_at":"t"}])";
    Force("/tournament/list_matches", 200, match);
    Race()->ListMatches(matches, {});
    EXPECT_EQ(ToJsonText(Next(matches)), match);

    const TournamentInitEntry entry = Await(TournamentOps::GetTournamentInitialConfig()).data->playerTournaments.at(0);
    EXPECT_TRUE(entry.HasJoined && entry.TournamentData == Race()->TournamentData);

    Catch<bool> online;
    // The forced 503 serves one check, so the second is answered normally: the online state is
    // asked anew each time and not remembered.
    Force("/", 503);
    for (const bool expected : {false, true}) {
        TournamentManager::IsOnline(online);
        EXPECT_EQ(Next(online), expected);
    }
}

}  // namespace
}  // namespace qs::social
