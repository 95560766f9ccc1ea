#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

namespace social {
class Tournament;
struct BoardPlayer;
}  // namespace social

/// Walks through the tournament client one call at a time, on the race's tournament, and logs what comes back.
class TournementDisplay final : public MonoSingleton<TournementDisplay> {
public:
    static constexpr std::string_view LogPrefix = "[TournementDisplay] ";

    /// Used when the configuration names no race tournament.
    int tournamentId = 1;
    int segmentId = 3;
    int scoreToAdd = 10;

    int ResolvedTournamentId() const;

    void InitializeTournamentManagerExample();
    void GetAllTournamentDataExample();
    void GetTournamentByIdExample();
    void CheckJoinStatusExample();
    void JoinTournamentExample();
    void JoinTournamentWithSegmentExample();
    void GetRemainingTimeExample();
    void GetTournamentResultExample();
    void ClaimTournamentResultExample();
    void GetPlayersInTournamentExample();
    void AddScoreExample();
    void CheckInternetConnectionExample();
    void GetServerTimeExample();

    struct Command {
        std::string menuEntry;
        void (TournementDisplay::*run)();
    };
    /// In the order of the menu.
    static const std::vector<Command>& Commands();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleOnTournamentsUpdated();

    bool IsSocialReady() const;
    std::shared_ptr<social::Tournament> GetTournamentOrLog() const;
    void Join(int segment, bool withSegment);
    void LogTournament(const social::Tournament& tournament, std::string_view message) const;
    void LogBoardPlayers(std::string_view message, const std::vector<social::BoardPlayer>& players) const;
    void Info(std::string_view text) const;
    void Warning(std::string_view text) const;
    void Error(std::string_view text) const;
};

}  // namespace qs
