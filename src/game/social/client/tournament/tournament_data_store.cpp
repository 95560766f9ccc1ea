/*
 * Keeps tournament replies and unsent scores as records under text keys. The three list replies
 * have one fixed key each and overwrite their predecessor, while boards and score queues have a
 * key per schedule. Queues are found again through an index record that lists their keys, so queue
 * and index must change together: asking for a queue's key enters it, and deleting the queue
 * removes it. The manager service walks that index to send or drop what is queued.
 */
#include "game/social/client/tournament/tournament_data_store.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/number_text.h"
#include "engine/storage/record.h"
#include "game/persistence/saved_keys.h"
#include "game/social/client/request/stored_reply.h"

namespace qs::social::TournamentDataStore {
namespace {

constexpr TaggedLog TournamentLog{"TOURNAMENT"};

// These names are part of the saved data: under a changed name, what a device already holds is no
// longer found.
constexpr std::string_view TournamentResponseDataStoreKey = "TournamentResponseStoreKey";
constexpr std::string_view MyTournamentsResponseDataStoreKey = "MyTournamentsResponseKey";
constexpr std::string_view MyTournamentResultsDataStoreKey = "MyTournamentResultsResponseKey";
constexpr std::string_view TournamentBoardResponseStoreKey = "TournamentBoardResponseKey";
constexpr std::string_view OfflineScoresKeyPrefix = "OfflineScores_Tournament_";
constexpr std::string_view OfflineScoresKeyIndex = "OfflineScores_KeyIndex";

std::string PrepareBoardPrefKey(TournamentAndScheduleId schedule) {
    // Tournament 12 with schedule 3 gets `TournamentBoardResponseKey-12-3`, so the boards of
    // successive schedules do not overwrite each other.
    return fmt::format("{}-{}-{}", TournamentBoardResponseStoreKey, schedule.tournamentId, schedule.scheduleId);
}

std::vector<std::string> LoadIndex() { return LoadRecord<std::vector<std::string>>(OfflineScoresKeyIndex); }

/// The key of a schedule's queue, which is entered in the index.
std::string GetOfflineScoresKey(TournamentAndScheduleId schedule) {
    std::string key = fmt::format("{}{}_{}", OfflineScoresKeyPrefix, schedule.tournamentId, schedule.scheduleId);
    std::vector<std::string> index = LoadIndex();
    // Entered once, and before the caller writes the queue, so that no queue is saved without an
    // entry by which it can be found.
    if (std::ranges::count(index, key) == 0) {
        index.push_back(key);
        SaveRecord(OfflineScoresKeyIndex, index);
    }
    return key;
}

void DeleteQueue(const std::string& key) {
    Prefs::DeleteKey(key);
    std::vector<std::string> index = LoadIndex();
    if (std::erase(index, key) > 0) SaveRecord(OfflineScoresKeyIndex, index);
}

std::optional<TournamentAndScheduleId> ParseQueueKey(const std::string& key) {
    // The prefix has underscores of its own, so it goes before they are counted:
    // `OfflineScores_Tournament_12_3` becomes `12_3`, and then 12 and 3. A key left with no
    // underscore or several is rejected without a log entry, `12_x` with a warning.
    std::string ids = key;
    for (std::size_t at; (at = ids.find(OfflineScoresKeyPrefix)) != std::string::npos;) {
        ids.erase(at, OfflineScoresKeyPrefix.size());
    }
    if (std::ranges::count(ids, '_') != 1) return std::nullopt;

    const auto tournamentId = ParseNumber<int>(ids.substr(0, ids.find('_')));
    const auto scheduleId = ParseNumber<int>(ids.substr(ids.find('_') + 1));
    if (tournamentId && scheduleId) return TournamentAndScheduleId{*tournamentId, *scheduleId};
    TournamentLog.Warning("Failed to parse tournament key: {} + its ids are not integers", key);
    return std::nullopt;
}

}  // namespace

void SetTournaments(const TournamentsResponse& response) { SaveStored(TournamentResponseDataStoreKey, response); }

std::optional<TournamentsResponse> GetTournaments() {
    return LoadStored<TournamentsResponse>(TournamentResponseDataStoreKey);
}

void SetMyTournamentsResponse(const MyTournamentsResponse& response) {
    SaveStored(MyTournamentsResponseDataStoreKey, response);
}

std::optional<MyTournamentsResponse> GetMyTournamentsResponse() {
    return LoadStored<MyTournamentsResponse>(MyTournamentsResponseDataStoreKey);
}

void SetMyTournamentResults(const MyTournamentResultsResponse& response) {
    SaveStored(MyTournamentResultsDataStoreKey, response);
}

std::optional<MyTournamentResultsResponse> GetMyTournamentResults() {
    return LoadStored<MyTournamentResultsResponse>(MyTournamentResultsDataStoreKey);
}

void SetTournamentBoardResponse(TournamentAndScheduleId schedule, const TournamentBoardResponse& board) {
    SaveStored(PrepareBoardPrefKey(schedule), board);
}

std::optional<TournamentBoardResponse> GetTournamentBoardResponse(TournamentAndScheduleId schedule) {
    return LoadStored<TournamentBoardResponse>(PrepareBoardPrefKey(schedule));
}

void SaveOfflineScore(TournamentAndScheduleId schedule, int score) {
    std::vector<OfflineScore> queue = GetOfflineScores(schedule);
    // Two equal scores queued in different seconds differ by this time when a sent batch is
    // matched against the queue.
    queue.push_back({score, Clock::UtcNow().UnixSeconds()});
    SaveRecord(GetOfflineScoresKey(schedule), queue);
}

std::vector<OfflineScore> GetOfflineScores(TournamentAndScheduleId schedule) {
    return LoadStored<ReplyList<OfflineScore>>(GetOfflineScoresKey(schedule)).value_or(ReplyList<OfflineScore>());
}

void DeleteOfflineScores(TournamentAndScheduleId schedule) {
    DeleteQueue(GetOfflineScoresKey(schedule));
    Prefs::Flush();
}

void RemoveSentOfflineScores(TournamentAndScheduleId schedule, std::span<const OfflineScore> sent) {
    std::vector<OfflineScore> queue = GetOfflineScores(schedule);
    // Only the leading entries equal to the batch go. A queue of 50, 70 and 20 from which 50 and
    // 70 were sent keeps 20; if the queue was deleted meanwhile, nothing matches and nothing is
    // taken.
    queue.erase(queue.begin(), std::ranges::mismatch(queue, sent).in1);
    // An emptied queue is deleted rather than saved empty, which also takes out the index entry
    // that reading it has made sure of.
    if (queue.empty()) {
        DeleteOfflineScores(schedule);
    } else {
        SaveRecord(GetOfflineScoresKey(schedule), queue);
    }
}

std::vector<TournamentAndScheduleId> GetAllOfflineScoreTournaments() {
    std::vector<TournamentAndScheduleId> schedules;
    // The loop runs over a copy of the index, so `DeleteQueue` may rewrite the record on the way.
    for (const std::string& key : LoadIndex()) {
        if (const auto schedule = ParseQueueKey(key)) {
            schedules.push_back(*schedule);
        } else {
            DeleteQueue(key);
        }
    }
    return schedules;
}

void CleanupAllOfflineScores() {
    for (const std::string& key : LoadIndex()) {
        if (key.starts_with(OfflineScoresKeyPrefix)) DeleteQueue(key);
    }
    Prefs::Flush();
    TournamentLog.Info("Cleaned up all offline tournament scores");
}

namespace {

// Its replies are the server's to give again.
const SavedKey SavedKeys[] = {
    SavedKey::DeviceOnly(TournamentResponseDataStoreKey),  SavedKey::DeviceOnly(MyTournamentsResponseDataStoreKey),
    SavedKey::DeviceOnly(MyTournamentResultsDataStoreKey), SavedKey::DeviceOnlyFamily(TournamentBoardResponseStoreKey),
    SavedKey::DeviceOnly(OfflineScoresKeyIndex),           SavedKey::DeviceOnlyFamily(OfflineScoresKeyPrefix),
};

}  // namespace

}  // namespace qs::social::TournamentDataStore
