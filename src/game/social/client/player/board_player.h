#pragma once

#include "game/social/client/request/wire.h"

namespace qs::social {

struct Player;

/// One row of a board.
struct BoardPlayer {
    static constexpr bool SnakeCaseJson = true;

    /// Takes everything but the score from a profile.
    void FillBaseData(const Player& player);
    /// A copy whose picture is never absent.
    BoardPlayer Clone() const;

    NullableText playerName;
    NullableText country;
    NullableText socialId;
    NullableText profilePicture;
    int status = 0;
    int badge = 0;
    int score = 0;
    int serverId = 0;
};
BOOST_DESCRIBE_STRUCT(BoardPlayer, (), (playerName, country, socialId, profilePicture, status, badge, score, serverId))

using BoardRows = std::vector<BoardPlayer>;

}  // namespace qs::social
