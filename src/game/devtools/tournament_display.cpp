/*
 * Runs the calls of the tournament client one by one from a menu of commands and writes their
 * outcome to the log. A command is a pointer to a member function without arguments, so its inputs
 * come from the public fields and the game configuration. Commands that work on one tournament or
 * its result look it up by the resolved ID and stop after a log line when there is none. Answers
 * that take time come back through callbacks bound to this object. While the component is enabled,
 * a data change reported by the manager lists all tournaments again.
 */
#include "game/devtools/tournament_display.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/devtools/debug_rules.h"
#include "game/social/client/player/board_player.h"
#include "game/social/client/tournament/tournament.h"
#include "game/social/client/tournament/tournament_manager.h"
#include "game/social/game/social_manager.h"

namespace qs {

using social::TournamentManager::GetTournamentById;

namespace {

// Completed leaves the switch, so the final return also names a value outside the enumeration.
// With no default case, the compiler can warn when a state is added without a name here.
std::string_view StateName(social::TournamentState state) {
    switch (state) {
        case social::TournamentState::Pending: return "Pending";
        case social::TournamentState::Running: return "Running";
        case social::TournamentState::Completed: break;
    }
    return "Completed";
}

}  // namespace

int TournementDisplay::ResolvedTournamentId() const {
    // The configured race tournament wins only with an ID above 0: a configured 7 gives 7, while
    // 0, a negative number or a missing GameManager falls back to tournamentId. Each command
    // resolves the ID afresh, so a changed configuration counts from the next command on.
    const auto game = GameManager::Instance();
    if (game && game->gameConfig.raceLeaderboardTournamentId > 0) return game->gameConfig.raceLeaderboardTournamentId;
    return tournamentId;
}

const std::vector<TournementDisplay::Command>& TournementDisplay::Commands() {
    using T = TournementDisplay;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries hold no object; whoever runs one must supply it.
    static const std::vector<Command> commands = {
        {"Tournament/Initialize Manager", &T::InitializeTournamentManagerExample},
        {"Tournament/Get All Tournaments", &T::GetAllTournamentDataExample},
        {"Tournament/Get Tournament By Id", &T::GetTournamentByIdExample},
        {"Tournament/Check Join Status", &T::CheckJoinStatusExample},
        {"Tournament/Join", &T::JoinTournamentExample},
        {"Tournament/Join With Segment", &T::JoinTournamentWithSegmentExample},
        {"Tournament/Get Remaining Time", &T::GetRemainingTimeExample},
        {"Tournament/Get Result", &T::GetTournamentResultExample},
        {"Tournament/Claim Result", &T::ClaimTournamentResultExample},
        {"Tournament/Get Players", &T::GetPlayersInTournamentExample},
        {"Tournament/Add Score", &T::AddScoreExample},
        {"Tournament/Check Internet", &T::CheckInternetConnectionExample},
        {"Tournament/Get Server Time", &T::GetServerTimeExample},
    };
    return commands;
}

void TournementDisplay::OnEnable() {
    social::TournamentManager::OnTournamentsUpdated().Add(this, &TournementDisplay::HandleOnTournamentsUpdated);
}

void TournementDisplay::OnDisable() {
    // Names the same object and method as OnEnable, to take back just that registration.
    social::TournamentManager::OnTournamentsUpdated().Remove(this, &TournementDisplay::HandleOnTournamentsUpdated);
}

void TournementDisplay::HandleOnTournamentsUpdated() {
    Info("Tournament data changed.");
    GetAllTournamentDataExample();
}

bool TournementDisplay::IsSocialReady() const {
    const auto social = SocialManager::Instance();
    // A SocialManager without a current player counts as not ready. Only the initialisation
    // command asks this; the others go straight to the tournament manager.
    if (social && social->CurrentPlayer) return true;
    Warning("Initialize SocialManager first. Tournament system depends on Tormalis Social.");
    return false;
}

std::shared_ptr<social::Tournament> TournementDisplay::GetTournamentOrLog() const {
    // Null means that the miss is already logged, so callers return without a message of their
    // own.
    auto tournament = GetTournamentById(ResolvedTournamentId());
    if (!tournament) Info(fmt::format("No tournament found with ID {}", ResolvedTournamentId()));
    return tournament;
}

void TournementDisplay::InitializeTournamentManagerExample() {
    if (!IsSocialReady()) return;
    // The first listing is left to the callback, because Init may return before the manager has
    // its data.
    social::TournamentManager::Init({this, [this] {
                                         Info("TournamentManager is ready to use.");
                                         GetAllTournamentDataExample();
                                     }});
}

void TournementDisplay::GetAllTournamentDataExample() {
    const auto tournaments = social::TournamentManager::GetTournaments();
    if (tournaments.empty()) {
        Info("No tournament data found.");
        return;
    }
    Info(fmt::format("Tournament count: {}", tournaments.size()));
    for (const auto& tournament : tournaments) LogTournament(*tournament, "Tournament listed");
}

void TournementDisplay::GetTournamentByIdExample() {
    if (const auto tournament = GetTournamentOrLog()) {
        LogTournament(*tournament, fmt::format("Tournament found with ID {}", ResolvedTournamentId()));
    }
}

void TournementDisplay::CheckJoinStatusExample() {
    if (const auto tournament = GetTournamentOrLog()) Info(tournament->HasJoined ? "Joined" : "Not joined yet");
}

// A plain join sends segment 0. The flag changes nothing but the wording of the log lines.
void TournementDisplay::JoinTournamentExample() { Join(0, false); }
void TournementDisplay::JoinTournamentWithSegmentExample() { Join(segmentId, true); }

void TournementDisplay::Join(int segment, bool withSegment) {
    const auto tournament = GetTournamentOrLog();
    if (!tournament) return;
    // A repeated join ends here, before any request is made, so neither callback runs.
    if (tournament->HasJoined) {
        Info(fmt::format("Tournament {} is already joined.", tournament->TournamentId()));
        return;
    }
    // The callbacks may run after this method has returned, so they hold copies of segment and
    // withSegment; references to the parameters would dangle.
    tournament->Join({this,
                      [this, segment, withSegment](const social::BoardRows& players) {
                          LogBoardPlayers(withSegment ? fmt::format("Join completed with segment {}. Player Count: {}",
                                                                    segment, players.size())
                                                      : fmt::format("Join completed. Player Count: {}", players.size()),
                                          players);
                      }},
                     {this,
                      [this, withSegment](const std::string& error) {
                          // Without the inner parentheses, the + would bind to the second prefix
                          // alone, and a failed join with a segment would lose its error text.
                          Error((withSegment ? "Join with segment failed: " : "Join failed: ") + error);
                      }},
                     segment);
}

void TournementDisplay::GetRemainingTimeExample() {
    const auto tournament = GetTournamentOrLog();
    if (!tournament) return;
    // The format string is chosen while the program runs, so fmt cannot check it at compile time
    // and needs fmt::runtime. Both variants must therefore keep the same two placeholders, seconds
    // first and ID second.
    Info(fmt::format(fmt::runtime(tournament->IsRunning() ? "{} seconds left until tournament {} ends."
                                                          : "{} seconds left until tournament {} starts."),
                     tournament->GetRemainingSeconds(), tournament->TournamentId()));
}

void TournementDisplay::GetTournamentResultExample() {
    // Resolved once, so that the lookup and both log lines speak of the same ID.
    const int id = ResolvedTournamentId();
    const auto result = social::TournamentManager::GetTournamentResultById(id);
    if (!result) {
        Info(fmt::format("No tournament result found for ID {}", id));
        return;
    }
    Info(fmt::format("Tournament result found with ID {}. ScheduleId: {}, State: {}", id,
                     result->TournamentData.scheduleID, StateName(result->TournamentData.tournamentState)));
}

void TournementDisplay::ClaimTournamentResultExample() {
    const int id = ResolvedTournamentId();
    // The result is looked up by ID alone, so a claim does not depend on the tournament still
    // being in the manager's list.
    const auto result = social::TournamentManager::GetTournamentResultById(id);
    if (!result) {
        Info(fmt::format("No tournament result found for ID {}", id));
        return;
    }
    result->Claim({this, [this, id] { Info(fmt::format("Rewards claimed for tournament {}", id)); }},
                  {this, [this](const std::string& error) { Error("Claim failed: " + error); }});
}

void TournementDisplay::GetPlayersInTournamentExample() {
    const auto tournament = GetTournamentOrLog();
    if (!tournament) return;
    // The ID is copied into the callback, which then needs no access to the tournament when the
    // board arrives.
    tournament->GetBoard({this, [this, id = tournament->TournamentId()](const social::BoardRows& players) {
                              LogBoardPlayers(fmt::format("Fetched board for tournament {}", id), players);
                          }});
}

void TournementDisplay::AddScoreExample() {
    const auto tournament = GetTournamentOrLog();
    if (!tournament) return;
    // The callback keeps its own copy of the score, so the log names the amount that was sent even
    // if scoreToAdd is changed before the answer comes.
    tournament->AddScore(
        scoreToAdd,
        {this, [this, score = scoreToAdd] { Info(fmt::format("Score added successfully. Score: {}", score)); }},
        {this, [this](const std::string& error) { Error("Failed to add score: " + error); }});
}

void TournementDisplay::CheckInternetConnectionExample() {
    social::TournamentManager::IsOnline(
        {this, [this](bool online) { Info(std::string("Connection status: ") + (online ? "online" : "offline")); }});
}

void TournementDisplay::GetServerTimeExample() {
    Info(fmt::format("Server time: {}", social::TournamentManager::GetServerTime()));
}

void TournementDisplay::LogTournament(const social::Tournament& tournament, std::string_view message) const {
    Info(fmt::format("{}. TournamentId: {}, ScheduleId: {}, State: {}, Start: {}, End: {}, HasJoined: {}", message,
                     tournament.TournamentId(), tournament.TournamentData.scheduleID,
                     StateName(tournament.TournamentData.tournamentState), tournament.StartTime(), tournament.EndTime(),
                     devtools::BoolText(tournament.HasJoined)));
}

void TournementDisplay::LogBoardPlayers(std::string_view message,
                                        const std::vector<social::BoardPlayer>& players) const {
    // The message goes out before the check for an empty board, so a join or fetch without players
    // still leaves its own line.
    Info(message);
    if (players.empty()) {
        Info("Board is empty.");
        return;
    }
    for (const social::BoardPlayer& player : players) {
        // Name, country and social ID are optional; a missing one is printed as empty text.
        Info(fmt::format("Player: {}, Score: {}, Country: {}, SocialId: {}", player.playerName.value_or(""),
                         player.score, player.country.value_or(""), player.socialId.value_or("")));
    }
}

// The text is passed as an argument and not as the format string, so braces in a player name or an
// error message are printed as they stand.
void TournementDisplay::Info(std::string_view text) const { Log::Info("{}{}", LogPrefix, text); }
void TournementDisplay::Warning(std::string_view text) const { Log::Warning("{}{}", LogPrefix, text); }
void TournementDisplay::Error(std::string_view text) const { Log::Warning("{}{}", LogPrefix, text); }

}  // namespace qs
