#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "game/social/client/leaderboard/generic_caching_system.h"
#include "game/social/client/player/board_player.h"

namespace qs::social {

struct LeaderboardRecords {
    /// Puts the local player's row in the place of their entry, and sorts by score. An empty list gets the row; any
    /// other is not joined by a player whom it lacks.
    void Merge(const BoardPlayer& ownRow);

    /// When the board is next scheduled, in Unix seconds; 0 for a board without a schedule.
    std::int64_t next = 0;
    ReplyList<BoardPlayer> records;
    /// The entry is the local row by now, and follows it also below the last score.
    bool holdsOwnRow = false;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRecords, (), (next, records))

struct LeaderboardContainer {
    std::string country;
    LeaderboardRecords global;
    LeaderboardRecords local;
};
BOOST_DESCRIBE_STRUCT(LeaderboardContainer, (), (country, global, local))

using LeaderboardContainerCache = GenericCachingSystem<std::shared_ptr<LeaderboardContainer>>;

/// The client of one leaderboard of the backend. A score changes locally at once, and stays so when its request fails.
/// Nothing in the game uses it yet; it is kept for the social screens to come.
class Leaderboard : public Object {
public:
    explicit Leaderboard(int id) : leaderboardId(id) {}

    /// Fetches the player's row and then the board. When only the board fails, neither callback is called.
    void Init(Callback<> onResponse, Callback<std::string> onError);
    /// Refused on a board with a schedule.
    void SetScore(int score, Callback<BoardPlayer> onResponse, Callback<std::string> onError);
    void AddScore(int scoreToAdd, Callback<BoardPlayer> onResponse, Callback<std::string> onError);
    /// The cached board with the local row merged in.
    void GetLeaderboard(Callback<LeaderboardContainer> onResponse, Callback<std::string> onError);

    std::int64_t GetNextUnixSeconds() const { return nextUnixSeconds; }
    /// The local row with the current profile; none before `Init` has completed.
    std::optional<BoardPlayer> GetBoardPlayer();

private:
    using Board = std::shared_ptr<LeaderboardContainer>;

    Task Initialize(Callback<> onResponse, Callback<std::string> onError);
    Task ReadBoard(Callback<Board> onSuccess, Callback<std::string> onError);
    Task UpdateScore(std::string operation, int score, Callback<BoardPlayer> onResponse, Callback<std::string> onError);
    bool RefreshRow();

    int leaderboardId;
    std::optional<LeaderboardContainerCache> _leaderboardContainerCache;
    std::optional<BoardPlayer> boardPlayer;
    bool _isInitializeRequested = false;
    std::int64_t nextUnixSeconds = 0;
};

}  // namespace qs::social
