#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "game/core/config/raid_data.h"

namespace qs {

struct RaidDifficultyData {
    RaidType raidType{};
    /// From 0; the levels below it are cleared.
    int difficultyLevel = 0;
};
BOOST_DESCRIBE_STRUCT(RaidDifficultyData, (), (raidType, difficultyLevel))

struct RaidTicketsData {
    RaidType raidType{};
    int ticketCount = 0;
};
BOOST_DESCRIBE_STRUCT(RaidTicketsData, (), (raidType, ticketCount))

/// The player's progress in all raids. The normal game and the race share it.
struct RaidSaveData {
    std::vector<RaidDifficultyData> raidDifficulties;
    std::vector<RaidTicketsData> raidTickets;
    /// The server's date at the last daily refill.
    std::string lastTicketResetDate;
};
BOOST_DESCRIBE_STRUCT(RaidSaveData, (), (raidDifficulties, raidTickets, lastTicketResetDate))

}  // namespace qs
