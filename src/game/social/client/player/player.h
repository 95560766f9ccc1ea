#pragma once

#include "game/social/client/team/team_response.h"

namespace qs::social {

/// A social profile. Its texts are absent until the first registration has succeeded.
struct Player {
    static constexpr bool SnakeCaseJson = true;

    /// A copy whose picture is never absent.
    Player Clone() const;
    bool HasSocialId() const { return socialId && !socialId->empty(); }

    NullableText playerName;
    NullableText country;
    NullableText socialId;
    /// The game keeps "<avatar id>-<frame id>" here.
    NullableText profilePicture;
    NullableText content;
    int status = 0;
    int badge = 0;
    int serverId = 0;
    std::optional<TeamResponse> team;
};
BOOST_DESCRIBE_STRUCT(Player, (),
                      (playerName, country, socialId, profilePicture, content, status, badge, serverId, team))

}  // namespace qs::social
