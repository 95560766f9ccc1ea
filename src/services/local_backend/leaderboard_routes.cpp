/*
 * Keeps scores per board and player, and answers with one player's row or with the whole board
 * ranked. Each route reaches its board through `BoardOf`, whose indexing creates the board on
 * first use, even for a read. An update ends in `GetUser`, so it returns the row as stored.
 */
#include "services/local_backend/routes.h"

namespace qs::backend {
namespace {

/// Any id names a board, which has no schedule.
Scores& BoardOf(Call& call) { return call.state.leaderboards[call.Get<int>("leaderboard_id")]; }

Json GetUser(Call& call) {
    const Scores& board = BoardOf(call);
    const auto found = board.find(call.caller.socialId);
    return BoardRowJson(call.state, call.caller.socialId, found == board.end() ? 0 : found->second);
}

Json UpdateScore(Call& call) {
    const auto operation = call.Get<std::string>("operation");
    const int amount = call.Get<int>("score");
    // The id is in the path and in the body, and both must agree as text: for
    // "/leaderboard/7/score" the body must say 7. These checks come before the indexing below,
    // which would add a row.
    if (call.argument != std::to_string(call.Get<int>("leaderboard_id")))
        throw Refusal(Status::BadRequest, "The ids differ");
    if (operation != "set" && operation != "incr") throw Refusal(Status::BadRequest, "Unknown operation");

    int& score = BoardOf(call)[call.caller.socialId];
    score = operation == "set" ? amount : SaturatingAdd(score, amount);
    return GetUser(call);
}

/// Everybody here is in one country, so the two lists are the same.
Json GetBoard(Call& call) {
    std::vector<Json> rows;
    for (const auto& [socialId, score] : BoardOf(call)) rows.push_back(BoardRowJson(call.state, socialId, score));
    const Json list = Json::Object({{"next", 0}, {"records", RankedJson(std::move(rows))}});
    return Json::Object({{"country", PlayerCountry}, {"global", list}, {"local", list}});
}

}  // namespace

Routes LeaderboardRoutes() {
    return {{"/leaderboard/get_user", GetUser},
            {"/leaderboard/*/score", UpdateScore},
            {"/leaderboard/get_board_ext", GetBoard}};
}

}  // namespace qs::backend
