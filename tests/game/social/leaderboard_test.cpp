/*
 * Drives a Leaderboard, the cache type, the merging of the own row and the honor wall, mostly
 * against the test backend. Replies reach the Catch members as callbacks; Next takes one off, so a
 * size checked afterwards counts what is left. Force sets the backend's next reply for a path, and
 * Sent gives the body that went out. Init comes before any score or board call, because it loads
 * the player's own row and the board.
 */
#include "game/social/client/leaderboard/leaderboard.h"

#include "game/social/client/honor_wall/honor_wall.h"
#include "game/social/social_test.h"

namespace qs::social {
namespace {

constexpr const char* BoardPath = "/leaderboard/get_board_ext";
// The number in the path is the id that the fixture gives to its board, so the two change
// together.
constexpr const char* ScorePath = "/leaderboard/5/score";

class LeaderboardTest : public SocialTest {
protected:
    // Registers after the members are built and before the test body, so each test starts with a
    // known player.
    LeaderboardTest() { Register(); }

    Leaderboard board{5};
    Catch<> ready;
    Catch<BoardPlayer> rows;
    Catch<LeaderboardContainer> boards;
    Catch<std::string> errors;
};

// Writes id and score without a gap and a space after each row, so that one comparison covers
// order, ids and scores.
std::string Listed(const LeaderboardRecords& list) {
    std::string text;
    for (const BoardPlayer& row : list.records) text += fmt::format("{}{} ", row.socialId.value_or(""), row.score);
    return text;
}

TEST_F(LeaderboardTest, ScoresShowAtOnceAndTheBoardIsReadOnlyWhenStale) {
    As("ann", ScorePath, R"({"leaderboard_id":5,"score":12,"operation":"set"})");
    board.Init(ready, errors);
    Next(ready);
    EXPECT_EQ(Sent("/leaderboard/get_user"), R"({"leaderboard_id":5})");

    board.SetScore(10, rows, errors);
    EXPECT_EQ(Next(rows).score, 10);
    EXPECT_EQ(Sent(ScorePath), R"({"leaderboard_id":5,"score":10,"operation":"set"})");
    // The request carries only the 5 to add, while the caller gets the new total of 15.
    board.AddScore(5, rows, errors);
    EXPECT_EQ(Next(rows).score, 15);
    EXPECT_EQ(Sent(ScorePath), R"({"leaderboard_id":5,"score":5,"operation":"incr"})");

    Clock::Advance(TimeSpan::FromSeconds(30));
    board.GetLeaderboard(boards, errors);
    // After exactly 30 seconds the board still comes from the cache, which has the one row read at
    // Init.
    EXPECT_THAT(Next(boards).global.records, SizeIs(1));
    Clock::Advance(TimeSpan::FromSeconds(1));
    // One second more makes it stale. The three calls share a single request, which brings the
    // count to two.
    for (int i = 0; i < 3; ++i) board.GetLeaderboard(boards, errors);
    EXPECT_EQ(Next(boards).local.records.at(0).socialId, MyId());
    EXPECT_THAT(boards, SizeIs(2));
    EXPECT_THAT(Backend().Requests(BoardPath), SizeIs(2));
}

TEST_F(LeaderboardTest, TheBackendsScoreCountsWhenItSendsOne) {
    Force("/leaderboard/get_user", 200, R"({"score":10})");
    Force(BoardPath, 200, R"({"global":{"next":77,"records":[null]},"local":null})");
    board.Init(ready, errors);
    Next(ready);
    board.SetScore(1, rows, errors);
    EXPECT_EQ(Next(errors), "Can not set score to scheduled tournament!");
    EXPECT_TRUE(ClaimError("Can not set score"));

    Force(ScorePath, 200, R"({"score":16})");
    board.AddScore(5, rows, errors);
    // The callback reports the local sum, 10 + 5 = 15. The 16 from the backend then replaces it in
    // the board's own row.
    EXPECT_EQ(Next(rows).score, 15);
    EXPECT_EQ(board.GetBoardPlayer()->score, 16);

    Force(ScorePath, 201);
    // The reply has no score, so the local sum stands. 16 plus the largest int would overflow and
    // is held at 2147483647.
    board.AddScore(std::numeric_limits<int>::max(), rows, errors);
    Next(rows);
    board.GetLeaderboard(boards, errors);
    EXPECT_EQ(Listed(Next(boards).global), MyId() + "2147483647 ");
}

TEST_F(LeaderboardTest, AFailedReadIsReportedAndBlocksNothing) {
    Force("/leaderboard/get_user", 201);
    board.Init(ready, errors);
    EXPECT_EQ(Next(errors), "Response is null");

    Force(BoardPath, 200);
    board.Init(ready, errors);
    // An empty board reply calls neither callback, and Init goes on waiting.
    Settle();
    EXPECT_TRUE(ready.empty() && errors.empty());

    Force(BoardPath, 500, R"({"error_code":3,"msg":"busy"})");
    // Two calls that meet the same failed read report one error, not two.
    for (int i = 0; i < 2; ++i) board.GetLeaderboard(boards, errors);
    Settle();
    EXPECT_THAT(errors, ElementsAre("busy"));

    board.GetLeaderboard(boards, errors);
    Settle();
    // The next good read answers everyone still waiting: the earlier Init and all three board
    // calls.
    EXPECT_THAT(ready, SizeIs(1));
    EXPECT_THAT(boards, SizeIs(3));
}

TEST_F(LeaderboardTest, ACacheCallbackMayAskAgain) {
    int reads = 0;
    // The loader answers at once, so a callback runs while GetData is still on the stack.
    GenericCachingSystem<int> cache([&](Callback<int> onSuccess, Callback<std::string>) { onSuccess(++reads); }, 30);
    Catch<int> values;
    // The callback clears the cache and asks again, which makes the second read. The outer call
    // must not put its 1 back over the 2, or the last GetData would return it.
    cache.GetData({cache,
                   [&] {
                       cache.ClearCache();
                       cache.GetData(values, {});
                   }},
                  {});
    cache.GetData(values, {});
    EXPECT_THAT(values, ElementsAre(2, 2));
}

TEST(LeaderboardRecords, TheOwnRowReplacesItsEntryUnlessItIsBelowTheLast) {
    const auto merged = [](const char* id, int score) {
        LeaderboardRecords list;
        list.records = {
            {.socialId = "me", .score = 400}, {.socialId = "a", .score = 700}, {.socialId = "b", .score = 600}};
        list.Merge({.socialId = id, .score = score});
        return Listed(list);
    };
    // 500 is below the 600 of the last other row, so the old entry of 400 stays.
    EXPECT_EQ(merged("me", 500), "a700 b600 me400 ");
    // On a tie at 700 the own row goes first.
    EXPECT_EQ(merged("me", 700), "me700 a700 b600 ");
    // A row whose id isn't in the list is not added, however high its score.
    EXPECT_EQ(merged("absent", 900), "a700 b600 me400 ");
}

using HonorWallTest = SocialTest;

TEST_F(HonorWallTest, AnHonorIsGrantedAndListed) {
    Register();
    Catch<> granted;
    Catch<std::optional<HonorWallResponse>> walls;
    Catch<std::string> errors;
    HonorWall::GrantHonor(2, granted, errors);
    Next(granted);
    EXPECT_EQ(Sent("/honorwall/grant"), R"({"id":2})");
    HonorWall::GetHonors(walls, errors);
    const Honor honor = Next(walls)->at(1);
    EXPECT_EQ(std::tuple(honor.id, honor.social_id, honor.unlocked_at), std::tuple(2, MyId(), Now));

    HonorWall::GrantHonor(99, granted, errors);
    EXPECT_EQ(Next(errors), "Honor not found");
    // The status decides: a 201 gives no wall at all, even though its body is a valid empty list.
    Force("/honorwall", 201, "[]");
    HonorWall::GetHonors(walls, errors);
    EXPECT_FALSE(Next(walls));
}

}  // namespace
}  // namespace qs::social
