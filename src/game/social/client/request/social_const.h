/*
 * Names the backend's paths as compile-time constants and declares the functions that put a host
 * before them. A client hands a path to `Api`, which fills in a name in braces if there is one and
 * returns the full URL. Each path starts with a slash, because `Api` appends it directly to a
 * prefix that ends without one.
 */
#pragma once

#include <string>
#include <string_view>

/// The backend's endpoints. Every environment has the same paths; its hosts come from the settings.
namespace qs::social::SocialConst {

constexpr std::string_view PlayerEp = "/player";
constexpr std::string_view PlayerUp = "/player/save";
// The name in braces only marks a place: `Api` replaces the first pair with all that stands
// between, so the name itself never reaches the URL.
constexpr std::string_view GetPlayerWithSocialIDEp = "/player/{socialId}/detail";

constexpr std::string_view PlayerScoreEp = "/leaderboard/{id}/score";
constexpr std::string_view BoardEp = "/leaderboard/get_board_ext";
constexpr std::string_view UserEp = "/leaderboard/get_user";

constexpr std::string_view TournamentsAll = "/tournament/all";
constexpr std::string_view TournamentsMine = "/tournament/mine";
constexpr std::string_view TournamentsResult = "/tournament/result";
constexpr std::string_view TournamentAddScoreEp = "/tournament/score";
constexpr std::string_view TournamentAddScoresEp = "/tournament/scores";
constexpr std::string_view TournamentInit = "/tournament/init";
constexpr std::string_view TournamentGetBoardEp = "/tournament/get_board";
constexpr std::string_view TournamentJoinEp = "/tournament/join";
constexpr std::string_view TournamentClaimEp = "/tournament/result/claim";
constexpr std::string_view TournamentAddMatchEp = "/tournament/add_match";
constexpr std::string_view TournamentListMatchesEp = "/tournament/list_matches";

constexpr std::string_view HonorWallEp = "/honorwall";
constexpr std::string_view HonorWallGrantEp = "/honorwall/grant";

// Takes the player's level. A team search with an empty term goes here and not to the search path.
constexpr std::string_view GetTeamsEp = "/team/suggest";
constexpr std::string_view SearchTeamsEp = "/team/search";
constexpr std::string_view GetTeamDetailEp = "/team/detail";
constexpr std::string_view JoinTeamEp = "/team/join";
constexpr std::string_view CreateTeamEp = "/team/create";
constexpr std::string_view UpdateTeamEp = "/team/update";
constexpr std::string_view LeaveTeamEp = "/team/leave";
constexpr std::string_view PromoteTeamMemberEp = "/team/promote_member";
constexpr std::string_view DemoteTeamMemberEp = "/team/demote_member";
constexpr std::string_view KickTeamMemberEp = "/team/kick_member";
constexpr std::string_view AcceptJoinEp = "/team/accept";
constexpr std::string_view RejectJoinEp = "/team/reject";
// Lists the players who ask to join the player's own team, while the next path lists the player's
// own requests to teams.
constexpr std::string_view JoinRequestsEp = "/team/join_requests";
constexpr std::string_view PlayerJoinRequestsEp = "/team/player_join_requests";
constexpr std::string_view IncrementStatEp = "/team/stat/increment";

constexpr std::string_view GetInboxEp = "/inbox/get";
constexpr std::string_view InboxReadEp = "/inbox/mark_as_read";

/// The URL of an endpoint in the current environment. `argument`, escaped, takes the place of a name in braces.
std::string Api(std::string_view endpoint, std::string_view argument = {});
// The bare API host without a final slash, which `Api` also uses as the start of its URLs.
std::string HealthCheckEp();
// The prefix for chat, which has a host setting of its own; `Api` does not use it.
std::string ChatEp();

}  // namespace qs::social::SocialConst
