#include "game/progression/upgrades/upgrade_data.h"

#include "engine/base/math.h"
#include "engine/base/number_text.h"

namespace qs {
namespace {

int Linear(int base, int step, int level) { return SaturateToInt(base + static_cast<double>(step) * level); }

}  // namespace

int PriceCurve::At(int level) const {
    return RoundToInt(first * std::pow(static_cast<double>(growth), std::max(0, std::min(level, levels - 1))));
}

int UpgradeData::ValueAt(int level) const { return Linear(baseValue, valueChangeByLevel, level); }

int UpgradeData::RequiredPrestigeLevel(int level) const {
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
