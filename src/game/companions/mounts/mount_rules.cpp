/*
 * Holds the mounts' rules as functions over the save and the config tables, without state of their
 * own. They repair saved values, decide and carry out unlocking, upgrading and riding, sum the
 * effects into run stats, and generate the experience table. The content level is saved as a level
 * and a fill; ContentProgressOf joins the two, AddExp advances them, and AddContentExp writes them
 * back. Upgrade and AddContentExp take no horseshoes away: paying them is left to the caller.
 */
#include "game/companions/mounts/mount_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "game/core/config/config_row.h"
#include "game/core/game_config.h"

namespace qs {

// Brings saved values back into range. A status number outside the enum becomes Locked, and a
// mountedId that HasMounted rejects becomes -1, which stands for no mount ridden.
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
    // Tested after the resize, because shrinking the list may have cut off the ridden mount.
    if (!HasMounted()) mountedId = -1;
}

int MountSystemSave::GetMountLevel(int index) const {
    const MountSave* save = Find(index);
    // -1 for an index without a save, which keeps it apart from a real level 0.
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

// The level decides before the cards: 0 or more means unlocked, however few cards are left. Below
// that, with 10 cards required, 9 give Locked and 10 give WaitingUnlock.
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

// Stores the level as a share of maxLevel, and SetLevelFromSlider turns it back: level 5 of 20 is
// 0.25, and 0.25 of 20 rounds to 5. A maxLevel of 0 or less gives 0 and avoids the division.
void MountSystemSave::SetSliderFromLevel(int maxLevel) {
    mountContentSliderValue = maxLevel > 0 ? Clamp01(static_cast<float>(mountContentLevel) / maxLevel) : 0;
}

void MountSystemSave::SetLevelFromSlider(int maxLevel) {
    mountContentLevel = maxLevel > 0 ? std::max(RoundToInt(mountContentSliderValue * maxLevel), 0) : 0;
}

// Grows linearly with the level: at a base of 5 cards and 2 more per level, three steps cost 11.
MountCost MountDataSO::UpgradeCost(int level) const {
    const int steps = EffectiveMountLevel(level);
    return {mountUpgradeBaseValues.cards + mountUpgradePerLevelValue.cards * steps,
            mountUpgradeBaseValues.horseshoes + mountUpgradePerLevelValue.horseshoes * steps};
}

// Each star in the text takes the next skill value in order, at the given level. Once the values
// run out, further stars are kept as they are. The g format drops needless zeros, so 12.50 reads
// 12.5.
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

const MountDataSO* FindMountData(int mountId) {
    const GameConfig* config = CurrentConfig();
    if (!config) return nullptr;
    const auto& rows = config->mountDataSOs.Rows();
    // The pointer leads into the config's own rows, so it must not be kept beyond them. An id
    // outside the list gives null, as does a missing config.
    return HasIndex(rows, mountId) ? &rows[mountId] : nullptr;
}

bool CanUnlock(const MountDataSO& mount, const MountSave& save) {
    return !IsOwned(save.mountCardStatusType) && save.mountCardCount >= mount.mountUnlockCardValue;
}

bool CanUpgrade(const MountDataSO& mount, const MountSave& save, int horseshoes) {
    const MountCost cost = mount.UpgradeCost(save.mountLevel);
    return IsOwned(save.mountCardStatusType) && save.mountCardCount >= cost.cards && horseshoes >= cost.horseshoes;
}

// Only the price is taken, so surplus cards remain for upgrades. When it returns false, the save
// is unchanged.
bool Unlock(const MountDataSO& mount, MountSave& save) {
    if (save.mountCardCount < mount.mountUnlockCardValue) return false;
    save.mountCardCount -= mount.mountUnlockCardValue;
    save.mountCardStatusType = MountCardStatusType::Unlocked;
    return true;
}

bool Upgrade(const MountDataSO& mount, MountSave& save, int horseshoes) {
    // The price is that of the level being left, so it is fixed before the level moves on.
    // Horseshoes are only compared with it, while the cards are deducted here.
    const MountCost cost = mount.UpgradeCost(save.mountLevel);
    if (save.mountCardCount < cost.cards || horseshoes < cost.horseshoes) return false;
    save.mountCardCount -= cost.cards;
    save.mountLevel = NextMountLevel(save.mountLevel);
    if (!IsOwned(save.mountCardStatusType)) save.mountCardStatusType = MountCardStatusType::Unlocked;
    return true;
}

std::string SplitCamelCase(std::string_view text) {
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    std::string split;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A space goes before a capital that follows a small letter, and before the last capital
        // of a run when a small letter comes next: AttackSpeed becomes Attack Speed, and HPBonus
        // becomes HP Bonus.
        if (i > 0 && isUpper(text[i]) &&
            (isLower(text[i - 1]) || (isUpper(text[i - 1]) && i + 1 < text.size() && isLower(text[i + 1]))))
            split += ' ';
        split += text[i];
    }
    return split;
}

std::string FormatPercent(float value) {
    // Two decimals guarantee a point, where the removal of zeros stops: 12.50 becomes 12.5 and
    // 3.00 becomes 3, while 100.00 keeps the zeros of its 100.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + "%";
}

// Adds up the effects of every owned mount, ridden or not, each at its own level.
MountEffectTotals TotalEffects(const std::vector<MountDataSO>& mounts, const MountSystemSave& save) {
    MountEffectTotals totals{};
    for (int index = 0; index < static_cast<int>(mounts.size()); ++index) {
        const MountSave* entry = save.Find(index);
        if (!entry || !IsOwned(entry->mountCardStatusType)) continue;
        for (const MountEffectStruct& effect : mounts[index].mountEffectStructs) {
            const auto type = static_cast<std::size_t>(effect.mountEffectType);
            // An effect type beyond the totals is ignored and does not write past the array.
            if (type < totals.size()) totals[type] += ValueAtLevel(effect, entry->mountLevel);
        }
    }
    return totals;
}

// Turns percentages into the run's factors. A row's attack of 30 and a damage effect of 20 make
// 50: the damage multiplier is 1.5, and the multiplication factor, which takes four fifths of it,
// 1.4. Crit, the chances and the fire rate remain plain fractions without the added 1.
MountRunStats RunStatsOf(const MountStatsStruct& row, float tierDoubleShot, const MountEffectTotals& effects) {
    const auto effect = [&](MountEffectType type) { return effects[static_cast<std::size_t>(type)]; };
    const float attack = row.attackValue + effect(MountEffectType::Damage);
    return {
        .mountDamageMultiplier = 1 + attack / 100,
        .damageMultiplicationFactor = 1 + 0.8f * attack / 100,
        .critDamageMultiplier = (row.critChanceValue + effect(MountEffectType::CritDamage)) / 100,
        .mountIncomeMultiplier = 1 + (row.incomeValue + effect(MountEffectType::Income)) / 100,
        .doubleShotChance = tierDoubleShot / 100,
        .multiShotChance = effect(MountEffectType::MultishotChance) / 100,
        .mountFireRateBonus = effect(MountEffectType::AttackSpeed) / 100,
    };
}

int MountStatsDataSO::GetTierTotalExp(int tier) const {
    switch (tierTotalModel) {
        case TierTotalModel::Constant: return baseTierTotalExp;
        case TierTotalModel::Linear: return baseTierTotalExp + tier * tierLinearIncrement;
        case TierTotalModel::Exponential:
            // Computed in double and saturated, since high tiers can outgrow an int. With a base
            // of 100 and a growth of 1.5, tier 2 totals 225.
            return SaturateToInt(std::round(std::pow(static_cast<double>(tierExpGrowth), tier) * baseTierTotalExp));
    }
    return baseTierTotalExp;
}

// Weights matter only relative to each other, as the caller divides them by their sum.
float MountStatsDataSO::WeightForPart(int part) const {
    switch (partDistribution) {
        case PartDistribution::Uniform: return 1;
        case PartDistribution::LinearRampUp: return partLinearSlope * static_cast<float>(part) + 1;
        case PartDistribution::Geometric: return std::pow(partGeometricR, static_cast<float>(part));
        case PartDistribution::EaseInOut: {
            // Runs from 0 at the first part to 1 at the last. The smooth curve plus 0.5 then goes
            // from 0.5 to 1.5 before the power is applied.
            const float x = static_cast<float>(part) / (PartsPerTier - 1);
            return std::pow(x * x * (3 - 2 * x) + 0.5f, partEasePower);
        }
    }
    return 1;
}

// Splits a tier's total into pieces that never get cheaper, neither within the tier nor against
// the last piece before it. Every piece starts at that floor, and the remainder is shared out by
// weight.
MountStatsDataSO::TierPieces MountStatsDataSO::ComputeTierPiecesMonotonic(int tier, int prevLastPiece) const {
    const int total = GetTierTotalExp(tier);
    std::array<float, PartsPerTier> weights{};
    for (int part = 0; part < PartsPerTier; ++part) weights[part] = WeightForPart(part);
    const float weightSum = std::accumulate(weights.begin(), weights.end(), 0.0f);

    int floorValue = prevLastPiece;
    if (tier == 0 && enforceFirstPieceExp) floorValue = std::max(floorValue, firstPieceExp);
    // Negative when the floors alone exceed the total. The pieces then stay at the floor, and the
    // tier costs more than its total.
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
        // Rounding down leaves a few units over, which go to the largest fractions. Shares of 2.6,
        // 1.3 and 1.1 of 5 give 2, 1 and 1, and the unit left makes the first 3.
        for (; handedOut < remainder; ++handedOut) {
            int largest = 0;
            for (int part = 1; part < PartsPerTier; ++part) {
                if (fractions[part] > fractions[largest]) largest = part;
            }
            ++pieces[largest];
            // A part that was served drops out, so that the next unit goes to another one.
            fractions[largest] = 0;
        }
    }

    // Lifts each piece that is lower than the one before it and counts what this added: 5, 3, 4
    // becomes 5, 5, 5 with an excess of 3.
    int excess = 0;
    for (int part = 0; part + 1 < PartsPerTier; ++part) {
        if (pieces[part + 1] < pieces[part]) {
            excess += pieces[part] - pieces[part + 1];
            pieces[part + 1] = pieces[part];
        }
    }
    // Takes the excess back from the end, never below the piece before or the floor. In 5, 5, 5
    // with a floor of 1 only the first has room, which gives 2, 5, 5 and the old sum of 12.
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

// Keeps the first row as the seed and derives each further row from the one before it. An empty
// table has no seed and stays empty.
void MountStatsDataSO::RebuildNow() {
    if (mountStatsStructs.empty()) return;
    mountStatsStructs.resize(1);
    int cachedTier = -1;
    TierPieces pieces{};
    for (int added = 0; added < rebuildCount; ++added) {
        const int row = static_cast<int>(mountStatsStructs.size());
        const MountStatsStruct& previous = mountStatsStructs.back();
        // The pieces are computed once per tier, with the previous row's experience as their
        // floor.
        if (cachedTier != row / PartsPerTier) {
            cachedTier = row / PartsPerTier;
            pieces = ComputeTierPiecesMonotonic(cachedTier, previous.expValue);
        }
        // The new row is complete before push_back may move the storage that previous refers to.
        // The double shot gains 1 only where a tier begins, the other stats 3 on each row, so row
        // 5 lies 15 above the seed.
        mountStatsStructs.push_back({
            .doubleShotValue = previous.doubleShotValue + (row % PartsPerTier == 0 ? 1.0f : 0.0f),
            .critChanceValue = previous.critChanceValue + 3,
            .attackValue = previous.attackValue + 3,
            .incomeValue = previous.incomeValue + 3,
            .expValue = pieces[row % PartsPerTier],
        });
    }
}

// Levels outside the table read its nearest end, and an empty table gives a default row.
MountStatsStruct MountStatsDataSO::Row(int contentLevel) const {
    if (mountStatsStructs.empty()) return {};
    return mountStatsStructs[std::clamp(contentLevel, 0, static_cast<int>(mountStatsStructs.size()) - 1)];
}

MountStatsStruct MountStatsDataSO::TierRow(int contentLevel) const {
    // The integer division drops the star: at 11 parts a tier, level 25 reads row 22.
    return Row(PartsPerTier * (std::max(contentLevel, 0) / PartsPerTier));
}

int MountContentProgress::RowIndex(const MountStatsDataSO& table) const {
    if (table.mountStatsStructs.empty()) return -1;
    return std::clamp(level, 0, LastRow(table));
}

int MountContentProgress::LastRow(const MountStatsDataSO& table) {
    return std::max(static_cast<int>(table.mountStatsStructs.size()) - 1, 0);
}

int MountContentProgress::PieceExp(const MountStatsDataSO& table) const {
    // At least 1, because AddExp divides by it.
    return std::max(table.Row(level).expValue, 1);
}

int MountContentProgress::ExpInPiece(const MountStatsDataSO& table) const {
    // Rounding recovers the whole count from the stored fraction: 7 of 30 is kept as about 0.2333
    // and comes back as 7.
    return RoundToInt(fill * static_cast<float>(PieceExp(table)));
}

// Fills piece after piece and returns one entry for each one filled, true where it also began a
// new tier. With pieces of 10 and 20, a fill of 0.4 and an amount of 15, the first takes 6 and the
// second holds the other 9, a fill of 0.45.
std::vector<bool> MountContentProgress::AddExp(const MountStatsDataSO& table, int amount) {
    std::vector<bool> filled;
    while (amount > 0) {
        const int exp = PieceExp(table), inPiece = ExpInPiece(table);
        const int added = std::min(std::max(exp - inPiece, 0), amount);
        // The last row has no successor: its fill stops at 1, and any amount beyond that is
        // dropped.
        if (IsOnLastRow(table)) {
            if (inPiece + added < exp) {
                fill = static_cast<float>(inPiece + added) / static_cast<float>(exp);
            } else {
                level = LastRow(table);
                fill = 1;
            }
            break;
        }
        fill = static_cast<float>(inPiece + added) / static_cast<float>(exp);
        if (inPiece + added < exp) break;
        // Read before the level rises, to tell whether the step entered a new tier.
        const int tier = Tier();
        fill = 0;
        ++level;
        filled.push_back(Tier() > tier);
        amount -= added;
    }
    return filled;
}

MountContentProgress ContentProgressOf(const MountSystemSave& save) {
    return {.level = std::max(save.mountContentLevel, 0), .fill = Clamp01(save.mountContentSliderValue)};
}

bool CanBuyContentExp(const MountStatsDataSO& table, const MountSystemSave& save, int amount, int horseshoes) {
    return amount >= 1 && horseshoes >= amount && !ContentProgressOf(save).IsAtHardCap(table);
}

// Works on a copy of the progress and writes level and fill back together. An amount below 1
// changes nothing.
std::vector<bool> AddContentExp(const MountStatsDataSO& table, MountSystemSave& save, int amount) {
    if (amount < 1) return {};
    MountContentProgress progress = ContentProgressOf(save);
    std::vector<bool> filled = progress.AddExp(table, amount);
    save.SetMountContentLevel(progress.level);
    save.SetMountContentSliderValue(progress.fill);
    return filled;
}

bool ToggleRide(MountSystemSave& save, int index) {
    const MountSave* mount = save.Find(index);
    if (!mount || !IsOwned(mount->mountCardStatusType)) return false;
    // Choosing the ridden mount again dismounts it; choosing another one replaces it, since a
    // single id holds the ride.
    save.mountedId = save.mountedId == index ? -1 : index;
    return true;
}

}  // namespace qs
