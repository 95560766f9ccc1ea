/*
 * Keeps the local player's row of one board and merges it into a board that is read through a
 * cache. Init has to come first: it fetches the row, creates the cache and then reads the board,
 * and the later calls check what these steps left behind. Score changes go to the local row at
 * once and to the server in a task. Calls within one caching interval share one board object, so a
 * merge stays in it until the next read.
 */
#include "game/social/client/leaderboard/leaderboard.h"

#include <algorithm>

#include "game/social/client/player/social.h"
#include "game/social/client/request/generic_response_ops.h"
#include "services/publisher/remote_config.h"

namespace qs::social {
namespace {

constexpr TaggedLog BoardLog{"Leaderboard"};
constexpr int DefaultCachingSeconds = 30;
constexpr const char* SetOperation = "set";
constexpr const char* AddOperation = "incr";

struct LeaderboardRequest : SocialBaseData {
    int leaderboardId = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRequest, (SocialBaseData), (leaderboardId))

struct LeaderboardPlayerRequest : LeaderboardRequest {
    int score = 0;
    std::string operation;
};
BOOST_DESCRIBE_STRUCT(LeaderboardPlayerRequest, (LeaderboardRequest), (score, operation))

template <class T>
TaskOf<JsonReply<T>> Read(std::string_view endpoint, int leaderboardId) {
    return HandleResponse(Post<T>(endpoint, LeaderboardRequest{{}, leaderboardId}, NoTimeout));
}

void Refuse(const Callback<std::string>& onError, const std::string& reason) {
    onError(reason);
    BoardLog.Error("{}", reason);
}

}  // namespace

// With scores 90, 70 and 50, where 70 is the player's entry, a local score of 80 replaces it and
// the list becomes 90, 80, 50. A local score of 40 is below the last one, so on a first merge the
// entry stays at 70; after an earlier merge it is replaced and sorts to the end.
void LeaderboardRecords::Merge(const BoardPlayer& ownRow) {
    if (records.empty()) records.push_back(ownRow);
    const auto entry = std::ranges::find(records, ownRow.socialId, &BoardPlayer::socialId);
    if (entry != records.end() && (holdsOwnRow || ownRow.score >= records.back().score)) {
        *entry = ownRow;
        holdsOwnRow = true;
    }
    // Stable, so that rows with equal scores keep their order.
    std::ranges::stable_sort(records, std::greater(), &BoardPlayer::score);
}

void Leaderboard::Init(Callback<> onResponse, Callback<std::string> onError) {
    if (_isInitializeRequested) return BoardLog.Error("Multiple init requested");
    StartTask(this, Initialize(std::move(onResponse), std::move(onError)));
}

Task Leaderboard::Initialize(Callback<> onResponse, Callback<std::string> onError) {
    const auto reply = co_await Read<BoardPlayer>(SocialConst::UserEp, leaderboardId);
    if (!reply.data) co_return onError(MissingRecordMessage(reply));
    boardPlayer = reply.data->Clone();

    // When Init runs again after a failed board read, the cache is kept, along with the callbacks
    // that still wait in it.
    if (!_leaderboardContainerCache) {
        _leaderboardContainerCache.emplace(
            [this](Callback<Board> onSuccess, Callback<std::string> onFailure) {
                StartTask(this, ReadBoard(onSuccess, onFailure));
            },
            RemoteConfig::GetInt("social_lb_caching_interval_seconds", DefaultCachingSeconds));
    }
    const auto complete = [this, onResponse](const Board& board) {
        BoardLog.Info("Global Leaderboard cached");
        nextUnixSeconds = board->global.next;
        // Set only once a board has arrived, so a failed Init can be repeated, and GetBoardPlayer
        // gives nothing until then.
        _isInitializeRequested = true;
        onResponse();
    };
    const auto report = [](const std::string& error) {
        BoardLog.Warning("{}", error);
        TaggedLog{"LeaderboardCache"}.Warning("{}", error);
    };
    _leaderboardContainerCache->GetData({this, complete}, {this, report});
}

Task Leaderboard::ReadBoard(Callback<Board> onSuccess, Callback<std::string> onError) {
    const auto reply = co_await Read<LeaderboardContainer>(SocialConst::BoardEp, leaderboardId);
    if (!reply.data) co_return onError(MissingRecordMessage(reply));
    // The cache keeps and hands out this pointer, so the merges in GetLeaderboard change the
    // cached board itself.
    onSuccess(std::make_shared<LeaderboardContainer>(*reply.data));
}

void Leaderboard::SetScore(int score, Callback<BoardPlayer> onResponse, Callback<std::string> onError) {
    if (!boardPlayer) return Refuse(onError, "Board player not initialized!");
    if (nextUnixSeconds != 0) return Refuse(onError, "Can not set score to scheduled tournament!");
    boardPlayer->score = score;
    StartTask(this, UpdateScore(SetOperation, score, std::move(onResponse), std::move(onError)));
}

void Leaderboard::AddScore(int scoreToAdd, Callback<BoardPlayer> onResponse, Callback<std::string> onError) {
    if (!boardPlayer) return Refuse(onError, "Board player not initialized!");
    boardPlayer->score = SaturatingAdd(boardPlayer->score, scoreToAdd);
    StartTask(this, UpdateScore(AddOperation, scoreToAdd, std::move(onResponse), std::move(onError)));
}

Task Leaderboard::UpdateScore(std::string operation, int score, Callback<BoardPlayer> onResponse,
                              Callback<std::string> onError) {
    const LeaderboardPlayerRequest request{{{}, leaderboardId}, score, operation};
    const auto reply = co_await HandleResponse(
        Post<BoardPlayer>(SocialConst::PlayerScoreEp, request, NoTimeout, std::to_string(leaderboardId)));
    if (!IsAccepted(reply)) co_return onError(ErrorMessage(reply));

    // The copy is made before the server's total is adopted. With a local score of 100,
    // AddScore(20) makes the row 120 and sends 20; if the reply says 135, onResponse gets 120 and
    // the row then holds 135. A set score is not replaced by the reply.
    const BoardPlayer asSent = boardPlayer->Clone();
    if (operation == AddOperation && reply.data) boardPlayer->score = reply.data->score;
    onResponse(asSent);
}

void Leaderboard::GetLeaderboard(Callback<LeaderboardContainer> onResponse, Callback<std::string> onError) {
    if (!_leaderboardContainerCache) return Refuse(onError, "Leaderboard caching system is not initialized.");
    const auto answer = [this, onResponse](const Board& board) {
        nextUnixSeconds = board->global.next;
        // Runs before the merges, which find the player's entry by the social id that this copies
        // from the profile.
        RefreshRow();
        // The row has a value here, since Initialize stores it before it creates the cache checked
        // above.
        board->global.Merge(*boardPlayer);
        board->local.Merge(*boardPlayer);
        onResponse(*board);
    };
    _leaderboardContainerCache->GetData({this, answer}, std::move(onError));
}

std::optional<BoardPlayer> Leaderboard::GetBoardPlayer() { return RefreshRow() ? boardPlayer : std::nullopt; }

// Brings the row up to the current profile and leaves its score alone. The result tells
// GetBoardPlayer whether there is a row to give.
bool Leaderboard::RefreshRow() {
    if (_isInitializeRequested) {
        boardPlayer->FillBaseData(Social::Instance().GetPlayer());
    } else {
        BoardLog.Error("Leaderboard not initialized!");
    }
    return _isInitializeRequested;
}

}  // namespace qs::social
