/*
 * Runs timed races for points on the schedules of one tournament. RequestedSchedule checks what a
 * request names against the calendar; handlers that add points or matches then go through
 * RunningRace, which also demands that the race is on, while those that read take a copy from
 * RaceOf. A player has joined when the race's scores hold their id, even with 0 points, and has
 * claimed when its claimed list does. The phase is not stored but worked out from the call's time.
 */
#include <algorithm>

#include "services/local_backend/rivals.h"
#include "services/local_backend/routes.h"

namespace qs::backend {
namespace {

enum class Phase { Pending, Running, Completed };

// The start belongs to the race and the end does not: from 100 to 200, the times 100 and 199 are
// Running and 200 is Completed.
Phase PhaseOf(const RaceSchedule& schedule, std::int64_t now) {
    if (now < schedule.start) return Phase::Pending;
    return now < schedule.end ? Phase::Running : Phase::Completed;
}

Json ScheduleJson(const Call& call, const RaceSchedule& schedule) {
    return Json::Object({{"id", call.calendar.tournamentId},
                         {"schedule_id", schedule.id},
                         {"start_date", schedule.start},
                         {"end_date", schedule.end},
                         {"state", ToJson(PhaseOf(schedule, call.now))}});
}

// Ids run from 1 to that of the current schedule. If that is 7, then 7 passes and 0 and 8 are
// refused; earlier ones pass so that their boards and results stay within reach.
RaceSchedule RequestedSchedule(const Call& call) {
    const int id = call.Get<int>("schedule_id");
    if (call.Get<int>("tournament_id") != call.calendar.tournamentId || id < 1 || id > call.calendar.At(call.now).id) {
        throw Refusal(Status::NotFound, "Tournament not found");
    }
    return call.calendar.Schedule(id);
}

// Returns the stored race, which the lookup creates empty on first use. The phase is checked
// before that, so a refused request leaves no empty race in the state.
Race& RunningRace(Call& call) {
    const RaceSchedule schedule = RequestedSchedule(call);
    const Phase phase = PhaseOf(schedule, call.now);
    if (phase == Phase::Pending) throw Refusal(Status::Conflict, "Tournament has not started");
    if (phase == Phase::Completed) throw Refusal(Status::TournamentEnded, "Tournament has ended");
    return call.state.races[schedule.id];
}

// Returns a copy, or an empty race where none is stored. Reading this way adds nothing to the
// state, and changes to the copy do not reach it.
Race RaceOf(const Call& call, const RaceSchedule& schedule) {
    const auto found = call.state.races.find(schedule.id);
    return found == call.state.races.end() ? Race() : found->second;
}

bool HasJoined(const Call& call, const RaceSchedule& schedule) {
    return RaceOf(call, schedule).scores.contains(call.caller.socialId);
}

// The state keeps races by schedule id alone, so the dates are taken from the calendar again.
std::vector<RaceSchedule> JoinedSchedules(const Call& call) {
    std::vector<RaceSchedule> joined;
    for (const auto& [id, race] : call.state.races) {
        if (race.scores.contains(call.caller.socialId)) joined.push_back(call.calendar.Schedule(id));
    }
    return joined;
}

Json ListAll(Call& call) {
    return Json::Object(
        {{"server_time", call.now}, {"tournaments", Json::Array({ScheduleJson(call, call.calendar.At(call.now))})}});
}

Json ListMine(Call& call) {
    Json list = Json::Array();
    for (const RaceSchedule& schedule : JoinedSchedules(call)) {
        list.Add(Json::Object({{"id", call.calendar.tournamentId}, {"schedule_id", schedule.id}}));
    }
    return Json::Object({{"tournaments", list}});
}

bool HasClaimed(const Call& call, const RaceSchedule& schedule) {
    return std::ranges::count(RaceOf(call, schedule).claimed, call.caller.socialId) > 0;
}

/// The completed schedules that the player joined and has not claimed.
Json ListResults(Call& call) {
    Json list = Json::Array();
    for (const RaceSchedule& schedule : JoinedSchedules(call)) {
        if (PhaseOf(schedule, call.now) == Phase::Completed && !HasClaimed(call, schedule))
            list.Add(ScheduleJson(call, schedule));
    }
    return Json::Object({{"tournaments", list}});
}

// A current schedule that the player has joined appears in both lists.
Json Init(Call& call) {
    const auto entry = [&](const RaceSchedule& schedule) {
        return Json::Object(
            {{"TournamentData", ScheduleJson(call, schedule)}, {"HasJoined", HasJoined(call, schedule)}});
    };
    Json joined = Json::Array();
    for (const RaceSchedule& schedule : JoinedSchedules(call)) joined.Add(entry(schedule));
    return Json::Object(
        {{"tournaments", Json::Array({entry(call.calendar.At(call.now))})}, {"player_tournaments", joined}});
}

Json GetBoard(Call& call) {
    const RaceSchedule schedule = RequestedSchedule(call);
    const Race race = RaceOf(call, schedule);
    std::vector<Json> rows;
    for (const auto& [socialId, score] : race.scores) rows.push_back(BoardRowJson(call.state, socialId, score));
    // Rivals are worked out from the schedule and the present time and are not kept in the race.
    // Their name, country and picture replace what the row was built with.
    for (const Rival& rival : RivalsAt(schedule, call.now)) {
        Json& row = rows.emplace_back(BoardRowJson(call.state, rival.socialId, rival.score));
        row.Set("player_name", rival.name);
        row.Set("country", rival.country);
        row.Set("profile_picture", rival.picture);
    }
    return Json::Object({{"board_players", RankedJson(std::move(rows))}});
}

// try_emplace leaves an existing score alone, so joining a second time does not put it back to 0.
Json Join(Call& call) {
    RunningRace(call).scores.try_emplace(call.caller.socialId, 0);
    return GetBoard(call);
}

// The lookup starts a caller who has no entry at 0, which also counts as joining. The reply gives
// the points of this call and not the new total.
Json AddPoints(Call& call, int points) {
    int& score = RunningRace(call).scores[call.caller.socialId];
    score = SaturatingAdd(score, points);
    return Json::Object({{"added_score", points}});
}

Json AddScore(Call& call) { return AddPoints(call, call.Get<int>("score")); }

// The entries are summed first and credited to the caller in one step. An empty list still reaches
// AddPoints, and so adds 0.
Json AddScores(Call& call) {
    int points = 0;
    for (const Json& entry : call.body["player_scores"].Items())
        points = SaturatingAdd(points, FromJson<int>(entry["score"]));
    return AddPoints(call, points);
}

/// Recorded, as a publisher's backend does: the result is listed no more, and a repeated claim finds nothing.
Json Claim(Call& call) {
    const RaceSchedule schedule = RequestedSchedule(call);
    if (!HasJoined(call, schedule) || PhaseOf(schedule, call.now) != Phase::Completed || HasClaimed(call, schedule)) {
        throw Refusal(Status::NotFound, "No result to claim");
    }
    // HasJoined has found the caller in this race, so the lookup meets a stored race and creates
    // none.
    call.state.races[schedule.id].claimed.push_back(call.caller.socialId);
    return Json::Object();
}

Json AddMatch(Call& call) {
    Match match{.createdAt = call.now};
    for (const Json& update : call.body["score_updates"].Items()) {
        // Only the score and the id are taken over, so other fields of the request do not enter
        // the state.
        match.scoreUpdates.push_back(
            Json::Object({{"score", FromJson<int>(update["score"])}, {"social_id", update["social_id"].AsString()}}));
    }
    // The body has been read by now. An exception from a malformed update therefore ends the call
    // before a race is created or changed.
    RunningRace(call).matches.push_back(std::move(match));
    return Json::Object();
}

Json ListMatches(Call& call) {
    const RaceSchedule schedule = RequestedSchedule(call);
    // The player info set below goes into this copy and thus into the reply alone. It is looked up
    // anew for each request, so the state holds no outdated profiles.
    Race race = RaceOf(call, schedule);
    Json list = Json::Array();
    for (Match& match : race.matches) {
        for (Json& update : match.scoreUpdates)
            update.Set("player_info", PlayerInfoJson(call.state, update["social_id"].AsString()));
        list.Add(Json::Object({{"server_id", ServerId},
                               {"tournament_id", call.calendar.tournamentId},
                               {"schedule_id", schedule.id},
                               {"score_updates", Json::Array(match.scoreUpdates)},
                               {"created_at", TimeText(match.createdAt)}}));
    }
    return list;
}

}  // namespace

Routes TournamentRoutes() {
    return {
        {"/tournament/all", ListAll},
        {"/tournament/mine", ListMine},
        {"/tournament/result", ListResults},
        {"/tournament/result/claim", Claim},
        {"/tournament/init", Init},
        {"/tournament/get_board", GetBoard},
        {"/tournament/join", Join},
        {"/tournament/score", AddScore},
        {"/tournament/scores", AddScores},
        {"/tournament/add_match", AddMatch},
        {"/tournament/list_matches", ListMatches},
    };
}

}  // namespace qs::backend
