/*
 * Keeps the lists of tournaments and results in step with the backend. `Init` awaits one fetch and
 * then starts a timer, whose rounds fetch again, see to the queued scores, and rebuild the lists
 * only if the tournaments differ. Joins and claims arrive as events and refresh just the part they
 * affect. Objects already handed out are updated in place, so the game can hold on to them across
 * refreshes. A fetch awaits its replies before it touches the lists, so no half-merged state shows
 * in between.
 */
#include "game/social/client/tournament/tournament_manager_service.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/base/date_time.h"
#include "engine/base/time.h"
#include "game/social/client/tournament/tournament_data_store.h"
#include "game/social/client/tournament/tournament_repository.h"
#include "services/publisher/remote_config.h"

namespace qs::social {
namespace {

constexpr float DefaultCheckInterval = 30;
constexpr float DefaultEndingSoonInterval = 5;

bool Lists(const std::vector<TournamentData>& listed, const Tournament& tournament) {
    return std::ranges::count(listed, tournament.TournamentId(), &TournamentData::tournamentID) > 0;
}

}  // namespace

TournamentManagerService::TournamentManagerService()
    : _config{RemoteConfig::GetFloat("tournament_update_interval", DefaultCheckInterval),
              RemoteConfig::GetFloat("tournament_ending_soon_update_interval", DefaultEndingSoonInterval)} {
    TournamentResult::OnTournamentClaimed().Add(this, [this] { StartTask(this, HandleTournamentClaimed()); });
    Tournament::OnTournamentJoined().Add(this, [this] { StartTask(this, HandleTournamentJoined()); });
}

void TournamentManagerService::Init(Callback<> onComplete) { StartTask(this, FetchFirst(std::move(onComplete))); }

std::shared_ptr<Tournament> TournamentManagerService::GetTournamentById(int tournamentId) const {
    const auto found = std::ranges::find(tournaments_, tournamentId, &Tournament::TournamentId);
    return found == tournaments_.end() ? nullptr : *found;
}

std::shared_ptr<TournamentResult> TournamentManagerService::GetTournamentResultById(int tournamentId) const {
    std::shared_ptr<TournamentResult> latest;
    for (const auto& result : results_) {
        if (result->TournamentId() != tournamentId) continue;
        if (!latest || result->TournamentData.scheduleID > latest->TournamentData.scheduleID) latest = result;
    }
    return latest;
}

std::int64_t TournamentManagerService::GetServerTime() const {
    // The cast drops fractions: a reply of 1000 seen 12.9 seconds ago gives 1012.
    return serverTime_ + static_cast<std::int64_t>(Time::RealNow() - _lastServerTimeUpdateTime);
}

Task TournamentManagerService::FetchFirst(Callback<> onComplete) {
    co_await Fetch(true);
    // Comes before the callback, so that `onComplete` can already ask for tournaments.
    initialized_ = true;
    onComplete();
    // A further `Init` fetches and calls back again, but must not start a second timer.
    if (!timer_.IsRunning()) timer_ = StartTask(this, RefreshPeriodically());
}

Task TournamentManagerService::RefreshPeriodically() {
    while (true) {
        // Not awaited, so a slow reply does not hold up the rounds; the interval below is worked
        // out from what is known at that moment.
        StartTask(this, Fetch(false));
        co_await RealSeconds(NextInterval());
    }
}

float TournamentManagerService::NextInterval() const {
    // Measured from the last reply's time. At 1000 with a check interval of 30, an end at 1025
    // shortens the wait, while one at 1040 does not, nor does one that has passed.
    const bool endingSoon = std::ranges::any_of(tournaments_, [this](const auto& tournament) {
        return tournament->EndTime() > serverTime_ &&
               static_cast<float>(tournament->EndTime() - serverTime_) <= _config.CheckInterval;
    });
    return endingSoon ? _config.EndingSoonInterval : _config.CheckInterval;
}

Task TournamentManagerService::Fetch(bool initial) {
    const TournamentsResponse answer = co_await TournamentRepository::GetTournaments();
    // Comes before the early return, as queued scores may wait while the list stays the same.
    SyncOfflineScores();
    if (!HasChanged(answer.tournaments)) co_return SetServerTime(answer.serverTime);

    const MyTournamentsResponse mine = co_await TournamentRepository::GetMyTournaments();
    const MyTournamentResultsResponse results = co_await TournamentRepository::GetMyTournamentResults();
    Merge(answer.tournaments);
    SetServerTime(answer.serverTime);
    // Fetching a board stores it, for when the network is gone.
    for (const auto& joined : MarkJoined(mine)) joined->GetBoard({});
    RebuildResults(results);
    // The first fetch raises no event; its caller learns of the end through `onComplete`.
    if (!initial) OnTournamentsUpdated.Invoke();
}

bool TournamentManagerService::HasChanged(const std::vector<TournamentData>& listed) const {
    const auto isKnown = [this](const TournamentData& data) {
        const auto known = GetTournamentById(data.tournamentID);
        return known && known->TournamentData == data;
    };
    const auto isListed = [&](const auto& tournament) { return Lists(listed, *tournament); };
    // Both directions are needed: the first test finds new or altered entries, the second those
    // that have disappeared. Two empty lists count as unchanged, so no results are fetched then.
    return !std::ranges::all_of(listed, isKnown) || !std::ranges::all_of(tournaments_, isListed);
}

void TournamentManagerService::Merge(const std::vector<TournamentData>& listed) {
    for (const auto& known : tournaments_) {
        // Whoever still holds a dropped tournament sees it as completed, and it refuses joins,
        // scores and matches from then on.
        if (!Lists(listed, *known)) known->TournamentData.tournamentState = TournamentState::Completed;
    }

    std::vector<std::shared_ptr<Tournament>> merged;
    for (const TournamentData& data : listed) {
        auto tournament = GetTournamentById(data.tournamentID);
        if (!tournament) tournament = std::make_shared<Tournament>(data);
        // Must come before the data is replaced, or the old schedule id is lost and the joined
        // mark carries over to the next schedule.
        if (tournament->TournamentData.scheduleID != data.scheduleID) tournament->HasJoined = false;
        tournament->TournamentData = data;
        merged.push_back(std::move(tournament));
    }
    tournaments_ = std::move(merged);
}

void TournamentManagerService::SetServerTime(std::int64_t serverTime) {
    // Kept within the calendar, so that no reply can make the arithmetic on it overflow.
    serverTime_ = std::clamp<std::int64_t>(serverTime, 0, DateTime::Max().UnixSeconds());
    _lastServerTimeUpdateTime = Time::RealNow();
}

std::vector<std::shared_ptr<Tournament>> TournamentManagerService::MarkJoined(const MyTournamentsResponse& mine) {
    std::vector<std::shared_ptr<Tournament>> joined;
    if (mine.myTournamentIds.empty()) return joined;
    for (const auto& tournament : tournaments_) {
        tournament->HasJoined = std::ranges::count(mine.myTournamentIds, tournament->TournamentData.Ids()) > 0;
        if (tournament->HasJoined) joined.push_back(tournament);
    }
    return joined;
}

void TournamentManagerService::RebuildResults(const MyTournamentResultsResponse& response) {
    std::vector<std::shared_ptr<TournamentResult>> rebuilt;
    for (const TournamentData& data : response.myTournamentResults) {
        // Matched by both ids, so each schedule keeps an object of its own, and a result the game
        // holds is updated rather than replaced.
        const auto known =
            std::ranges::find(results_, data.Ids(), [](const auto& result) { return result->TournamentData.Ids(); });
        rebuilt.push_back(known == results_.end() ? std::make_shared<TournamentResult>(data) : *known);
        rebuilt.back()->TournamentData = data;
    }
    results_ = std::move(rebuilt);
}

/// Sends the queues of the schedules that still run, and drops the others.
void TournamentManagerService::SyncOfflineScores() {
    for (const TournamentAndScheduleId schedule : TournamentDataStore::GetAllOfflineScoreTournaments()) {
        // Judged by the stored list, not by the one in memory. Without a stored list no schedule
        // counts as running, and the queues are dropped.
        const TournamentsResponse stored = TournamentDataStore::GetTournaments().value_or(TournamentsResponse());
        const bool running = std::ranges::any_of(stored.tournaments, [schedule](const TournamentData& data) {
            return data.Ids() == schedule && data.tournamentState == TournamentState::Running;
        });
        if (running) {
            StartTask(this, TournamentRepository::SyncOfflineScores(schedule));
        } else {
            TournamentDataStore::DeleteOfflineScores(schedule);
        }
    }
}

Task TournamentManagerService::HandleTournamentJoined() {
    // `Join` has already marked its own object, so an empty reply, which leaves the marks alone,
    // does not undo the join.
    const auto joined = MarkJoined(co_await TournamentRepository::GetMyTournaments());
    if (!joined.empty()) joined.front()->GetBoard({});
    OnTournamentsUpdated.Invoke();
}

Task TournamentManagerService::HandleTournamentClaimed() {
    // A claimed result stays in the list for as long as the reply still names it.
    RebuildResults(co_await TournamentRepository::GetMyTournamentResults());
    OnTournamentsUpdated.Invoke();
}

}  // namespace qs::social
