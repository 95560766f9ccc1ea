#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/mine/currency_progression.h"
#include "game/mine/mine_rules.h"
#include "game/mine/mine_stream.h"

namespace qs {

/// assets/data/mine.json: the rock, the tools' patterns, the progressions and the tokens.
struct MineContent {
    MineStreamSettings stream;
    bool treasureAsEmpty = false;
    ToolPattern pickaxePattern;
    ToolPattern dynamitePattern;
    ToolPattern drillPattern;
    /// "SingleCell" and "Treasure".
    std::vector<CurrencyProgression> progressions;
    CurrencyBurstSettings burst;

    /// The progression of that name, or null; for tests, as nothing in the game looks one up by name.
    const CurrencyProgression* Progression(const std::string& name) const;
    const ToolPattern& PatternOf(ToolKind kind) const;
};
BOOST_DESCRIBE_STRUCT(MineContent, (),
                      (stream, treasureAsEmpty, pickaxePattern, dynamitePattern, drillPattern, progressions, burst))

inline constexpr const char* MineContentPath = "data/mine.json";
const MineContent& LoadMineContent();

}  // namespace qs
