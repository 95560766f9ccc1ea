#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/social/client/player/board_player.h"

namespace qs {

/// How the race-end popup spreads its reward boxes: one row, or two when there are more than `maxItemsPerRow`.
struct RaceEndRewardRows {
    /// The width over which one row's boxes are spread.
    float rowLength = 120;
    /// How far the second row sits below the first.
    float rowYOffset = 110;
    int maxItemsPerRow = 4;

    /// Where each of `count` boxes sits, centred on the origin; the first row takes the larger half.
    std::vector<Vec2> Positions(int count) const;
};

/// "1st", "2nd", "3rd", "4th", "11th", "21st" ...; "-" for no place.
std::string ToOrdinal(int rank);

/// The same player: by social id when both rows have one, else by name and score.
bool IsSamePlayer(const social::BoardPlayer& a, const social::BoardPlayer& b);

/// The local player's place on the board, counting from 1, by score, then name ignoring case, then social id. A
/// local row that the board lacks is added. -1 without a local row.
int CalculateLocalRank(const social::BoardRows& rows, const std::optional<social::BoardPlayer>& local);

/// "You finished in 3rd place!"
std::string RaceRankText(int rank);

}  // namespace qs
