/*
 * Reads and writes a schedule's pair of ids as a JSON object through a hand-written converter.
 */
#include "game/social/client/tournament/tournament_data.h"

namespace qs {

using social::TournamentAndScheduleId;

void JsonConverter<TournamentAndScheduleId>::Read(const Json& json, TournamentAndScheduleId& out, JsonStyle) {
    for (const auto& [name, value] : json.Members()) {
        // A null or absent member leaves its id as the caller passed it, which is 0 in a fresh
        // value.
        if (value.IsNull()) continue;
        if (name == "tournament_id" || name == "id") out.tournamentId = FromJson<int>(value);
        if (name == "schedule_id") out.scheduleId = FromJson<int>(value);
    }
}

Json JsonConverter<TournamentAndScheduleId>::Write(const TournamentAndScheduleId& value, JsonStyle) {
    return Json::Object({{"tournament_id", value.tournamentId}, {"schedule_id", value.scheduleId}});
}

}  // namespace qs
