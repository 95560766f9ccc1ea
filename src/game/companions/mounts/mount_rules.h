#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "game/core/rarity.h"

// The mounts' saved record and their authored tables, with the rules that read them.
namespace qs {

/// Owned means Unlocked or Mounted; every other status is a mount not yet owned. Play only ever writes Unlocked, and
/// loading turns everything past it back into Locked.
enum class MountCardStatusType { None, Locked, Unlocked, Mounted, WaitingUnlock, SpecialUnlockCondition };
BOOST_DESCRIBE_ENUM(MountCardStatusType, None, Locked, Unlocked, Mounted, WaitingUnlock, SpecialUnlockCondition)

constexpr bool IsOwned(MountCardStatusType status) {
    return status == MountCardStatusType::Unlocked || status == MountCardStatusType::Mounted;
}

struct MountSave {
    /// -1 until its first upgrade; every cost and effect reads it as at least 0.
    int mountLevel = -1;
    int mountCardCount = 0;
    MountCardStatusType mountCardStatusType{};
};
BOOST_DESCRIBE_STRUCT(MountSave, (), (mountLevel, mountCardCount, mountCardStatusType))

/// Everything the mounts remember. A mount's entry is at its place in the list of mount definitions.
struct MountSystemSave {
    int mountContentLevel = 0;
    /// How full the content level's current piece is, 0 to 1.
    float mountContentSliderValue = 0;
    /// -1 when the player is on foot.
    int mountedId = -1;
    std::vector<MountSave> mountSaves;

    /// Repairs what a stored text may hold out of range.
    void Validate();
    /// Appends fresh entries or drops the last ones, and dismounts a mount that is gone.
    void EnsureMountCount(int count);

    bool IsValidIndex(int index) const { return index >= 0 && index < static_cast<int>(mountSaves.size()); }
    /// Null outside the list.
    MountSave* Find(int index) { return IsValidIndex(index) ? &mountSaves[index] : nullptr; }
    const MountSave* Find(int index) const { return IsValidIndex(index) ? &mountSaves[index] : nullptr; }

    /// -1 outside the list.
    int GetMountLevel(int index) const;
    void SetMountLevel(int index, int level);
    int GetMountCardCount(int index) const;
    void SetMountCardCount(int index, int count);
    /// Locked outside the list.
    /// This and `RecalculateStatus` are for tools and tests; nothing in the game calls them.
    MountCardStatusType GetMountCardStatus(int index) const;
    void SetMountCardStatus(int index, MountCardStatusType status);
    /// Upgraded mounts are Unlocked; the others wait for their cards.
    void RecalculateStatus(int index, int requiredCardsToUnlock);
    /// For tools and tests; nothing in the game counts mounts by status yet.
    int CountMountsByStatus(MountCardStatusType status) const;

    bool HasMounted() const { return IsValidIndex(mountedId); }

    void SetMountContentLevel(int level);
    void SetMountContentSliderValue(float value);
    /// This and the two below convert between the slider and the level, for a mount screen to come; nothing in the game
    /// calls them yet.
    void IncrementMountContentSliderValue(float delta) { SetMountContentSliderValue(mountContentSliderValue + delta); }
    void SetSliderFromLevel(int maxLevel);
    /// Rounds half to even.
    void SetLevelFromSlider(int maxLevel);
};
BOOST_DESCRIBE_STRUCT(MountSystemSave, (), (mountContentLevel, mountContentSliderValue, mountedId, mountSaves))

enum class MountEffectType { Damage, AttackSpeed, CritDamage, MultishotChance, Income };
BOOST_DESCRIBE_ENUM(MountEffectType, Damage, AttackSpeed, CritDamage, MultishotChance, Income)

enum class MountSkillType { MainCharacterDamage, DamageReduction };
BOOST_DESCRIBE_ENUM(MountSkillType, MainCharacterDamage, DamageReduction)

/// A stored level of -1 counts as 0.
constexpr int EffectiveMountLevel(int level) { return level < 0 ? 0 : level; }

/// Of a skill or an effect entry, in percent points, at a stored level.
template <class Entry>
float ValueAtLevel(const Entry& entry, int level) {
    return entry.baseValue + entry.increaseValuePerLevel * static_cast<float>(EffectiveMountLevel(level));
}

/// Fills one '*' of its mount's skill text.
struct MountSkillStruct {
    MountSkillType mountSkillType{};
    float baseValue = 0;
    float increaseValuePerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(MountSkillStruct, (), (mountSkillType, baseValue, increaseValuePerLevel))

/// What owning the mount adds to every run.
struct MountEffectStruct {
    MountEffectType mountEffectType{};
    float baseValue = 0;
    float increaseValuePerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(MountEffectStruct, (), (mountEffectType, baseValue, increaseValuePerLevel))

/// Cards of the mount itself, and horseshoes.
struct MountCost {
    int cards = 0;
    int horseshoes = 0;
    bool operator==(const MountCost&) const = default;
};
BOOST_DESCRIBE_STRUCT(MountCost, (), (cards, horseshoes))

/// One row of assets/data/mounts.json; its place in the list is its index in the save.
struct MountDataSO {
    /// What is ridden in the run and turned in the page's preview, under assets/models/.
    std::string mountModel;
    std::string mountIcon;
    int mountId = 0;
    Rarity mountRarity{};
    std::string mountName;
    std::string mountSkillName;
    /// Each '*' stands for the next skill value.
    std::string mountSkillContent;
    int mountUnlockCardValue = 0;
    MountCost mountUpgradeBaseValues;
    MountCost mountUpgradePerLevelValue;
    std::vector<MountSkillStruct> mountSkillStructs;
    std::vector<MountEffectStruct> mountEffectStructs;

    /// Of the upgrade from a stored level to the one above it.
    MountCost UpgradeCost(int level) const;
    /// The skill text with its values at a stored level.
    std::string SkillText(int level) const;
};
BOOST_DESCRIBE_STRUCT(MountDataSO, (),
                      (mountModel, mountIcon, mountId, mountRarity, mountName, mountSkillName, mountSkillContent,
                       mountUnlockCardValue, mountUpgradeBaseValues, mountUpgradePerLevelValue, mountSkillStructs,
                       mountEffectStructs))

/// The definition with that id, which is its place in this scene's table; null for none.
const MountDataSO* FindMountData(int mountId);

/// A stored level is -1 before the first upgrade, which raises it to 1.
constexpr int NextMountLevel(int level) { return EffectiveMountLevel(level) + 1; }

/// Unlocking takes the mount's own cards only.
bool CanUnlock(const MountDataSO& mount, const MountSave& save);
bool CanUpgrade(const MountDataSO& mount, const MountSave& save, int horseshoes);
/// Spends the cards and makes the mount owned; false when they do not suffice.
bool Unlock(const MountDataSO& mount, MountSave& save);
/// Spends the cards and raises the level, owning the mount too; the horseshoes that it costs are the caller's to spend.
/// False when the cards or horseshoes do not suffice.
bool Upgrade(const MountDataSO& mount, MountSave& save, int horseshoes);

/// "AttackSpeed" to "Attack Speed"; a run of capitals stays together up to the one that begins a word.
std::string SplitCamelCase(std::string_view text);
/// Up to two decimals: "12.5%", "3%".
std::string FormatPercent(float value);

/// Of the owned mounts, by `MountEffectType`, in percent points.
using MountEffectTotals = std::array<float, 5>;
MountEffectTotals TotalEffects(const std::vector<MountDataSO>& mounts, const MountSystemSave& save);

/// Percent points, but for the experience that fills this level's piece.
struct MountStatsStruct {
    float doubleShotValue = 0;
    float critChanceValue = 0;
    float attackValue = 0;
    float incomeValue = 0;
    int expValue = 0;
    bool operator==(const MountStatsStruct&) const = default;
};
BOOST_DESCRIBE_STRUCT(MountStatsStruct, (), (doubleShotValue, critChanceValue, attackValue, incomeValue, expValue))

enum class TierTotalModel { Constant, Linear, Exponential };
BOOST_DESCRIBE_ENUM(TierTotalModel, Constant, Linear, Exponential)
enum class PartDistribution { Uniform, LinearRampUp, Geometric, EaseInOut };
BOOST_DESCRIBE_ENUM(PartDistribution, Uniform, LinearRampUp, Geometric, EaseInOut)

/// The mount content level bought with horseshoes: row i is level i, and every 11 rows are a tier whose pieces are
/// stars. assets/data/mount_stats.json holds it, generated by `RebuildNow` from its first row.
struct MountStatsDataSO {
    static constexpr int PartsPerTier = 11;
    using TierPieces = std::array<int, PartsPerTier>;

    int rebuildCount = 0;
    TierTotalModel tierTotalModel = TierTotalModel::Linear;
    int baseTierTotalExp = 500;
    int tierLinearIncrement = 300;
    float tierExpGrowth = 1.6f;
    PartDistribution partDistribution = PartDistribution::LinearRampUp;
    float partLinearSlope = 0.5f;
    float partGeometricR = 1.08f;
    float partEasePower = 2;
    bool enforceFirstPieceExp = true;
    int firstPieceExp = 3;
    /// Lets a tier cost more than its model says, so that no piece costs less than the one before.
    bool autoRaiseTierTotalIfNeeded = true;
    std::vector<MountStatsStruct> mountStatsStructs;

    int GetTierTotalExp(int tier) const;
    float WeightForPart(int part) const;
    /// The experience of each piece of a tier, never below the piece before it.
    TierPieces ComputeTierPiecesMonotonic(int tier, int prevLastPiece) const;
    /// Regenerates every row after the first.
    void RebuildNow();

    /// The row of a content level; an empty table reads as zeros.
    MountStatsStruct Row(int contentLevel) const;
    /// The first row of the level's tier, which holds its double shot.
    MountStatsStruct TierRow(int contentLevel) const;
};
BOOST_DESCRIBE_STRUCT(MountStatsDataSO, (),
                      (rebuildCount, tierTotalModel, baseTierTotalExp, tierLinearIncrement, tierExpGrowth,
                       partDistribution, partLinearSlope, partGeometricR, partEasePower, enforceFirstPieceExp,
                       firstPieceExp, autoRaiseTierTotalIfNeeded, mountStatsStructs))

/// The mount content level and how full its current piece is, read against the level table. One horseshoe buys one
/// point of experience.
struct MountContentProgress {
    int level = 0;
    float fill = 0;

    /// -1 for an empty table, else the level held within it.
    int RowIndex(const MountStatsDataSO& table) const;
    /// 0 for an empty table.
    static int LastRow(const MountStatsDataSO& table);
    /// Also for an empty table, where nothing can be bought.
    bool IsOnLastRow(const MountStatsDataSO& table) const {
        return table.mountStatsStructs.empty() || RowIndex(table) >= LastRow(table);
    }
    bool IsAtHardCap(const MountStatsDataSO& table) const { return IsOnLastRow(table) && fill >= 0.9999f; }
    int Tier() const { return std::max(level, 0) / MountStatsDataSO::PartsPerTier; }
    bool IsFinalTier(const MountStatsDataSO& table) const {
        return Tier() >= LastRow(table) / MountStatsDataSO::PartsPerTier;
    }
    /// Lit stars of the tier, 0 to 10.
    int Star() const { return level > 0 ? level % MountStatsDataSO::PartsPerTier : 0; }

    /// The experience that fills the current piece, at least 1.
    int PieceExp(const MountStatsDataSO& table) const;
    /// Rounds half to even.
    int ExpInPiece(const MountStatsDataSO& table) const;
    int RemainingExp(const MountStatsDataSO& table) const { return std::max(PieceExp(table) - ExpInPiece(table), 0); }

    /// For each piece that fills: whether it opened a new tier. The last row fills up to its cap and no further, and a
    /// level stored past the table is pulled back to its last row there.
    std::vector<bool> AddExp(const MountStatsDataSO& table, int amount);
};

/// The content level as the record holds it, within its range.
MountContentProgress ContentProgressOf(const MountSystemSave& save);
/// Whether horseshoes buy so much experience of the content level now: not at its cap, not less than one point, and
/// not more than are held.
bool CanBuyContentExp(const MountStatsDataSO& table, const MountSystemSave& save, int amount, int horseshoes);
/// Adds experience to the record's content level; for each piece that fills, whether it opened a new tier. Less than
/// one point changes nothing.
std::vector<bool> AddContentExp(const MountStatsDataSO& table, MountSystemSave& save, int amount);

/// Rides an owned mount, or gets off it when it is the one ridden; false, with nothing changed, for a mount that is
/// not owned or not in the list.
bool ToggleRide(MountSystemSave& save, int index);

/// What the mounts write into a run.
struct MountRunStats {
    float mountDamageMultiplier = 1;
    /// Of the health of the level's targets.
    float damageMultiplicationFactor = 1;
    float critDamageMultiplier = 0;
    float mountIncomeMultiplier = 1;
    float doubleShotChance = 0;
    float multiShotChance = 0;
    float mountFireRateBonus = 0;
    bool operator==(const MountRunStats&) const = default;
};

/// From the content level's row, its tier's double shot and the owned mounts' effects.
MountRunStats RunStatsOf(const MountStatsStruct& row, float tierDoubleShot, const MountEffectTotals& effects);

}  // namespace qs
