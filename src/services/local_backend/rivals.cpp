/*
 * Computes the computer players' scores afresh for any moment, without storing them. The
 * schedule's id seeds the random draws, so each call for one schedule gives a rival the same final
 * result and pace, and only the elapsed share of the race moves the score.
 */
#include "services/local_backend/rivals.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/base/assets.h"
#include "services/local_backend/rival_table.h"

namespace qs::backend {
namespace {

// How the game packs race progress into a score.
constexpr int EraWeight = 1'000'000;
constexpr int PrestigeWeight = 1'000;

int ScoreAfter(double eras, const RivalTable& table) {
    const int levelsPerEra = table.prestigesPerEra * table.anvilLevelsPerPrestige;
    // With 2 prestiges of 5 levels, 1.75 eras give 1 + 17 = 18 levels: one era, one prestige and 3
    // levels, so 1,001,003.
    const int levels = 1 + FloorToInt(eras * levelsPerEra);
    const int prestige = levels % levelsPerEra / table.anvilLevelsPerPrestige;
    return levels / levelsPerEra * EraWeight + prestige * PrestigeWeight + levels % table.anvilLevelsPerPrestige;
}

}  // namespace

std::vector<Rival> RivalsAt(const RaceSchedule& schedule, std::int64_t now) {
    const auto& table = LoadAsset<RivalTable>(RivalTablePath);
    const double gone = static_cast<double>(std::clamp(now, schedule.start, schedule.end) - schedule.start) /
                        static_cast<double>(schedule.end - schedule.start);
    std::mt19937 draw(static_cast<std::uint32_t>(schedule.id));
    const auto fraction = [&] { return static_cast<double>(draw()) / std::mt19937::max(); };

    std::vector<Rival> rivals;
    for (const RivalProfile& profile : table.rivals) {
        // Each rival takes two draws in a fixed order; another draw in between would change the
        // results of those that follow.
        const double finalEras = table.bestEras * std::pow(fraction(), table.skew);
        // Some rush off and some catch up late, so places change during the race.
        const double pace = std::lerp(0.5, 1.2, fraction());
        // At the end the base is 1, so any pace arrives exactly at `finalEras`.
        const double eras = finalEras * std::pow(std::lerp(table.headStart, 1.0, gone), pace);
        rivals.push_back({fmt::format("rival-{:02}", rivals.size() + 1), profile.name, profile.country, profile.picture,
                          ScoreAfter(eras, table)});
    }
    return rivals;
}

}  // namespace qs::backend
