/*
 * Holds the steps that turn authored values into one scene's configuration. LoadValues has to come
 * before the privilege card steps, because it overwrites the figures that they adjust.
 */
#include "game/core/game_config.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/platform/clipboard.h"
#include "game/core/asset_kinds.h"
#include "game/core/cards/card_state.h"
#include "game/core/config/raid_data.h"
#include "game/core/config/skill_data.h"

namespace qs {

constexpr std::string_view ValuesPath = "data/game_config.json";
const AssetKind AssetKinds[] = {AssetKind::Record<ConfigValues>(ValuesPath),
                                AssetKind::List<RaidData>(TablePath(&GameConfig::raidDatas)),
                                AssetKind::List<SkillData>(TablePath(&GameConfig::skillDatas))};

const GameConfig& UnloadedConfig() {
    // Built on first use, because constants such as AssetKinds ask for table paths during static
    // initialisation, whose order across source files is not fixed.
    static const GameConfig unloaded;
    return unloaded;
}

// Assigns the ConfigValues part alone: the tables and the two card flags keep their state.
void GameConfig::LoadValues() { static_cast<ConfigValues&>(*this) = LoadAsset<ConfigValues>(ValuesPath); }

const FeaureUnlockData* GameConfig::FindFeatureUnlock(FeatureType feature) const {
    // The result points into featureUnlockDatas, so it must not be kept across a change to that
    // list.
    const auto row = std::ranges::find(featureUnlockDatas, feature, &FeaureUnlockData::featureType);
    return row == featureUnlockDatas.end() ? nullptr : &*row;
}

void GameConfig::InitEnergyCardData() {
    if (energyCardApplied_ || !IsPrivilegeCardActive(PreviligeCardType::Energy)) return;
    energyCardApplied_ = true;
    energySettings.maxEnergy = SaturatingAdd(energySettings.maxEnergy, basicEnergyCardData.energyCapIncrease);
    // The reduction is scaled by 60 to match the recharge time: a reduction of 2 takes off 120.
    energySettings.energyRechargeTime -= static_cast<float>(basicEnergyCardData.energyReplenishTimeReduction) * 60;
}

void GameConfig::InitPrestigeCardData() {
    if (prestigeCardApplied_ || !IsPrivilegeCardActive(PreviligeCardType::Prestige)) return;
    prestigeCardApplied_ = true;
    // Subtracting as double cannot overflow an int; the result is then clamped to the int range.
    neededLevelsPerPrestige = SaturateToInt(static_cast<double>(neededLevelsPerPrestige) -
                                            basicPrestigeCardData.neededLevelsPerPrestigeReduction);
}

void GameConfig::CalculateIncomePerSecond() {
    for (CurrencyData& currency : currencies) currency.incomePerSecond = currency.incomePerHour / 3600;
}

void GameConfig::CopyConfigJSONToClipboard() const {
    // The cast leaves the tables out of the text.
    const std::string text = ToJsonText(static_cast<const ConfigValues&>(*this));
    Slot<Clipboard>().Copy(text);
    Log::Info("Text copied to clipboard: {}", text);
}

}  // namespace qs
