#include "game/companions/mounts/mount_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace qs {

void MountSystemSave::Validate() {
    mountContentLevel = std::max(mountContentLevel, 0);
    mountContentSliderValue = Clamp01(mountContentSliderValue);
    if (!HasMounted()) mountedId = -1;
    for (MountSave& save : mountSaves) {
        const int status = static_cast<int>(save.mountCardStatusType);
        if (status < 0 || status > static_cast<int>(MountCardStatusType::Unlocked))
            save.mountCardStatusType = MountCardStatusType::Locked;
    }
}

void MountSystemSave::EnsureMountCount(int count) {
    mountSaves.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (!HasMounted()) mountedId = -1;
}

int MountSystemSave::GetMountLevel(int index) const {
    const MountSave* save = Find(index);
    return save ? save->mountLevel : -1;
}

void MountSystemSave::SetMountLevel(int index, int level) {
    if (MountSave* save = Find(index)) save->mountLevel = std::max(level, 0);
}

int MountSystemSave::GetMountCardCount(int index) const {
    const MountSave* save = Find(index);
    return save ? save->mountCardCount : 0;
}

void MountSystemSave::SetMountCardCount(int index, int count) {
    if (MountSave* save = Find(index)) save->mountCardCount = std::max(count, 0);
}

MountCardStatusType MountSystemSave::GetMountCardStatus(int index) const {
    const MountSave* save = Find(index);
    return save ? save->mountCardStatusType : MountCardStatusType::Locked;
}

void MountSystemSave::SetMountCardStatus(int index, MountCardStatusType status) {
    if (MountSave* save = Find(index)) save->mountCardStatusType = status;
}

void MountSystemSave::RecalculateStatus(int index, int requiredCardsToUnlock) {
    MountSave* save = Find(index);
    if (!save) return;
    if (save->mountLevel >= 0) {
        save->mountCardStatusType = MountCardStatusType::Unlocked;
    } else {
        save->mountCardStatusType = save->mountCardCount < std::max(requiredCardsToUnlock, 0)
                                        ? MountCardStatusType::Locked
                                        : MountCardStatusType::WaitingUnlock;
    }
}

int MountSystemSave::CountMountsByStatus(MountCardStatusType status) const {
    return static_cast<int>(std::ranges::count(mountSaves, status, &MountSave::mountCardStatusType));
}

void MountSystemSave::SetMountContentLevel(int level) { mountContentLevel = std::max(level, 0); }

void MountSystemSave::SetMountContentSliderValue(float value) { mountContentSliderValue = Clamp01(value); }

void MountSystemSave::SetSliderFromLevel(int maxLevel) {
    mountContentSliderValue = maxLevel > 0 ? Clamp01(static_cast<float>(mountContentLevel) / maxLevel) : 0;
}

void MountSystemSave::SetLevelFromSlider(int maxLevel) {
    mountContentLevel = maxLevel > 0 ? std::max(RoundToInt(mountContentSliderValue * maxLevel), 0) : 0;
}

MountCost MountDataSO::UpgradeCost(int level) const {
    const int steps = EffectiveMountLevel(level);
    return {mountUpgradeBaseValues.cards + mountUpgradePerLevelValue.cards * steps,
            mountUpgradeBaseValues.horseshoes + mountUpgradePerLevelValue.horseshoes * steps};
}

std::string MountDataSO::SkillText(int level) const {
    std::string text;
    std::size_t next = 0;
    for (const char c : mountSkillContent) {
        if (c == '*' && next < mountSkillStructs.size()) {
            text += fmt::format("{:g}", ValueAtLevel(mountSkillStructs[next++], level));
        } else {
            text += c;
        }
    }
    return text;
}

int MountStatsDataSO::GetTierTotalExp(int tier) const {
    switch (tierTotalModel) {
        case TierTotalModel::Constant: return baseTierTotalExp;
        case TierTotalModel::Linear: return baseTierTotalExp + tier * tierLinearIncrement;
        case TierTotalModel::Exponential:
            return SaturateToInt(std::round(std::pow(static_cast<double>(tierExpGrowth), tier) * baseTierTotalExp));
    }
    return baseTierTotalExp;
}

float MountStatsDataSO::WeightForPart(int part) const {
    switch (partDistribution) {
        case PartDistribution::Uniform: return 1;
        case PartDistribution::LinearRampUp: return partLinearSlope * static_cast<float>(part) + 1;
        case PartDistribution::Geometric: return std::pow(partGeometricR, static_cast<float>(part));
        case PartDistribution::EaseInOut: {
            const float x = static_cast<float>(part) / (PartsPerTier - 1);
            return std::pow(x * x * (3 - 2 * x) + 0.5f, partEasePower);
        }
    }
    return 1;
}

MountStatsDataSO::TierPieces MountStatsDataSO::ComputeTierPiecesMonotonic(int tier, int prevLastPiece) const {
    const int total = GetTierTotalExp(tier);
    std::array<float, PartsPerTier> weights{};
    for (int part = 0; part < PartsPerTier; ++part) weights[part] = WeightForPart(part);
    const float weightSum = std::accumulate(weights.begin(), weights.end(), 0.0f);

    int floorValue = prevLastPiece;
    if (tier == 0 && enforceFirstPieceExp) floorValue = std::max(floorValue, firstPieceExp);
    const int remainder = total - PartsPerTier * floorValue;
    TierPieces pieces;
    pieces.fill(floorValue);
    if (remainder < 0 && !autoRaiseTierTotalIfNeeded) return pieces;

    if (remainder > 0) {
        std::array<float, PartsPerTier> fractions{};
        int handedOut = 0;
        for (int part = 0; part < PartsPerTier; ++part) {
            const float raw = weights[part] / weightSum * static_cast<float>(remainder);
            const int whole = FloorToInt(raw);
            pieces[part] += whole;
            fractions[part] = raw - static_cast<float>(whole);
            handedOut += whole;
        }
        for (; handedOut < remainder; ++handedOut) {
            int largest = 0;
            for (int part = 1; part < PartsPerTier; ++part) {
                if (fractions[part] > fractions[largest]) largest = part;
            }
            ++pieces[largest];
            fractions[largest] = 0;
        }
    }

    int excess = 0;
    for (int part = 0; part + 1 < PartsPerTier; ++part) {
        if (pieces[part + 1] < pieces[part]) {
            excess += pieces[part] - pieces[part + 1];
            pieces[part + 1] = pieces[part];
        }
    }
    for (int part = PartsPerTier - 1; part >= 0 && excess > 0; --part) {
        const int lowest = part == 0 ? floorValue : std::max(pieces[part - 1], floorValue);
        const int room = pieces[part] - lowest;
        if (room < 1) continue;
        const int taken = std::min(room, excess);
        pieces[part] -= taken;
        excess -= taken;
    }
    if (excess > 0 && autoRaiseTierTotalIfNeeded) pieces.back() += excess;
    for (int part = 0; part + 1 < PartsPerTier; ++part) pieces[part + 1] = std::max(pieces[part + 1], pieces[part]);
    return pieces;
}

void MountStatsDataSO::RebuildNow() {
    if (mountStatsStructs.empty()) return;
    mountStatsStructs.resize(1);
    int cachedTier = -1;
    TierPieces pieces{};
    for (int added = 0; added < rebuildCount; ++added) {
        const int row = static_cast<int>(mountStatsStructs.size());
        const MountStatsStruct& previous = mountStatsStructs.back();
        if (cachedTier != row / PartsPerTier) {
            cachedTier = row / PartsPerTier;
            pieces = ComputeTierPiecesMonotonic(cachedTier, previous.expValue);
        }
        mountStatsStructs.push_back({
            .doubleShotValue = previous.doubleShotValue + (row % PartsPerTier == 0 ? 1.0f : 0.0f),
            .critChanceValue = previous.critChanceValue + 3,
            .attackValue = previous.attackValue + 3,
            .incomeValue = previous.incomeValue + 3,
            .expValue = pieces[row % PartsPerTier],
        });
    }
}

MountStatsStruct MountStatsDataSO::Row(int contentLevel) const {
    if (mountStatsStructs.empty()) return {};
    return mountStatsStructs[std::clamp(contentLevel, 0, static_cast<int>(mountStatsStructs.size()) - 1)];
}

MountStatsStruct MountStatsDataSO::TierRow(int contentLevel) const {
    return Row(PartsPerTier * (std::max(contentLevel, 0) / PartsPerTier));
}

void MountChestDataSO::Rebuild() {
    for (int level = 0; level < static_cast<int>(mountChestRarityByLevelStructs.size()); ++level) {
        auto& entries = mountChestRarityByLevelStructs[level].mountChestRarityStructs;
        float sum = 0;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            entries[i].rarityPercent = std::clamp(static_cast<float>(40 + 2 * level - 20 * i), 0.0f, 100.0f);
            sum += entries[i].rarityPercent;
        }
        if (sum == 100 || sum <= 0) continue;
        Log::Warning("Total rarity percent for level {} is {}, adjusting to 100%", level, sum);
        for (MountChestRarityStruct& entry : entries) entry.rarityPercent = entry.rarityPercent / sum * 100;
    }
}

}  // namespace qs
