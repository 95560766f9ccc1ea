/*
 * Works out an upgrade's price, value, requirement and texts from its table entry and a level that
 * the caller passes in, and lists the two upgrade tables as assets.
 */
#include "game/progression/upgrades/upgrade_data.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/number_text.h"
#include "game/core/asset_kinds.h"
#include "game/core/game_config.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::List<UpgradeData>(TablePath(&GameConfig::chapterUpgradeDatas)),
                                AssetKind::List<UpgradeData>(TablePath(&GameConfig::prestigeUpgradeDatas))};

namespace {

// The double keeps a large step times a large level from overflowing before the result is brought
// into int range.
int Linear(int base, int step, int level) { return SaturateToInt(base + static_cast<double>(step) * level); }

}  // namespace

int PriceCurve::At(int level) const {
    // With first 100, growth 2 and 4 levels the prices are 100, 200, 400 and 800, and level 4
    // still gives 800. A table of 0 levels gives first; std::clamp would be undefined there, its
    // upper end being -1.
    return RoundToInt(first * std::pow(static_cast<double>(growth), std::max(0, std::min(level, levels - 1))));
}

/// A stored level outside the table is kept, but counts as the table's end: it could ask for billions of troops.
int UpgradeData::ValueAt(int level) const {
    // The upper end is levels itself, since 4 purchases lead through 5 values.
    return Linear(baseValue, valueChangeByLevel, std::clamp(level, 0, prices.levels));
}

int UpgradeData::RequiredPrestigeLevel(int level) const {
    // A minimum of 2 and an increment of 1 make level 3 ask for prestige level 5.
    return Linear(minimumUnlockPrestigeLevel, minimumRequiredLevelIncrement, level);
}

std::string UpgradeData::ValueText(int level) const {
    return valuePrefix + NumberText(ValueAt(level), format) + valuePostfix;
}

std::string UpgradeData::Description(int level) const {
    std::string text;
    for (const char letter : descriptionText) {
        if (letter == '*') {
            text += "<color=yellow>" + ValueText(level) + "</color>";
        } else {
            text += letter;
        }
    }
    return text;
}

}  // namespace qs
