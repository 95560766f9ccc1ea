/*
 * Holds the blessing rules as plain functions of the data row, the saved entry and the level
 * number, so the manager and the labels reach the same answers.
 */
#include "game/progression/blessings/blessing_rules.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "game/core/asset_kinds.h"
#include "game/core/time/server_day.h"

namespace qs {

constexpr std::string_view BlessingsPath = "data/blessings.json";
const AssetKind AssetKinds[] = {AssetKind::List<BlessingData>(BlessingsPath)};

std::string BlessingData::ValueText(int level) const {
    return fmt::format("{}{}{}", valuePrefix, ValueAt(level), valueSuffix);
}

// With thresholds 0, 3 and 8, experience 3 gives 1: the first larger threshold is at index 2, less
// one. Reaching a threshold exactly is enough.
int BlessingData::LevelOf(int experience) const {
    return static_cast<int>(std::ranges::upper_bound(levelTresholds, experience) - levelTresholds.begin()) - 1;
}

std::span<const BlessingData> AllBlessings() { return LoadAsset<std::vector<BlessingData>>(BlessingsPath); }

int BlessingSaveData::RemainingLevels(int levelNo) const {
    return std::max(0, SaturatingAdd(expiresAtLevel, -levelNo));
}

void BlessingsSaveData::AppendMissing(bool isFreeAvailable) {
    for (const BlessingType type : EnumValues<BlessingType>()) {
        if (std::ranges::count(blessings, type, &BlessingSaveData::blessingType) > 0) continue;
        blessings.push_back({.blessingType = type, .isFreeAvailable = isFreeAvailable});
    }
}

// Only the daily count and free flag start afresh; experience and a running window carry over.
bool BlessingsSaveData::ResetIfNewDay(const std::string& today, bool isFreeAvailable) {
    if (!MoveOnToLaterDay(lastResetDate, today)) return false;
    for (BlessingSaveData& blessing : blessings) {
        blessing.dailyActivatedCount = 0;
        blessing.isFreeAvailable = isFreeAvailable;
    }
    return true;
}

// Discounts add up rather than compound: 20 and 30 percent give 0.5. The floor keeps prices from
// going negative.
float BlessingCardPerks::PriceFactor() const {
    return std::max(0.f, 1 - static_cast<float>(blessingCardDiscountPercent) / 100 -
                             static_cast<float>(skarvensCardDiscountPercent) / 100);
}

// With four costs, the first activation is free or by advert, the next three cost gems, and then
// the day is full.
BlessingOffer OfferFor(const BlessingData& data, const BlessingSaveData& save, int levelNo) {
    if (save.RemainingLevels(levelNo) > 0) return BlessingOffer::Active;
    if (save.dailyActivatedCount <= 0) return save.isFreeAvailable ? BlessingOffer::Free : BlessingOffer::Advert;
    return save.dailyActivatedCount < Count(data.activationCosts) ? BlessingOffer::Gems : BlessingOffer::DailyMax;
}

// Clamping keeps the index valid when the count has reached the end of the costs.
int GemPrice(const BlessingData& data, const BlessingSaveData& save, const BlessingCardPerks& perks) {
    return RoundToInt(static_cast<float>(ClampedAt(data.activationCosts, save.dailyActivatedCount)) *
                      perks.PriceFactor());
}

// The window is set, not extended: activating at level 10 expires at 15, so levels 10 to 14 are
// covered.
void Activate(const BlessingData& data, BlessingSaveData& save, int levelNo, int experience) {
    if (!data.IsMaxLevel(data.LevelOf(save.blessingProgression))) save.blessingProgression += experience;
    save.dailyActivatedCount = SaturatingAdd(save.dailyActivatedCount, 1);
    save.expiresAtLevel = SaturatingAdd(levelNo, LevelsPerActivation);
}

}  // namespace qs
