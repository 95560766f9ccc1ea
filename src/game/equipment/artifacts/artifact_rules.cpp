/*
 * Holds the artifacts' rules: lookups in the catalogue, the saved collection, prices, progress,
 * set tiers, run bonuses and chest rolls. The rules draw no random numbers and read no stats
 * themselves; callers pass in rolls and a stat reader, so equal input gives equal results.
 * ArtifactCollection owns the saved entries and hands out references to them, creating an entry
 * when one is missing. ArtifactBonusesOf brings the parts together, adding star, passive and set
 * effects in percent and turning them into factors and chances at the end.
 */
#include "game/equipment/artifacts/artifact_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "game/core/util/texts.h"

namespace qs {
namespace {

// Returns a pointer into the list itself, or null when no element has the id. Of several with the
// same id the first is found. The pointer holds as long as the list is not changed.
template <class List, class Member>
auto FindFirst(const List& list, int id, Member member) -> decltype(&*list.begin()) {
    const auto found = std::ranges::find(list, id, member);
    return found == list.end() ? nullptr : &*found;
}

std::string ReplaceStars(std::string text, const std::string& value) {
    // The search goes on behind the inserted value, so a star within the value could not make it
    // loop. "Hit * foes" with 50 becomes "Hit 50 foes".
    for (std::size_t at = text.find('*'); at != std::string::npos; at = text.find('*', at + value.size())) {
        text.replace(at, 1, value);
    }
    return text;
}

/// Without trailing zeros: 5 and 2.5.
std::string GeneralNumber(float value) { return fmt::format("{}", value); }

std::string HexOf(Color color) {
    // Clamping keeps each channel at two digits: red 1, green 0 and blue 0.2 give FF0033, and a
    // channel of 1.5 still gives FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

const ArtifactItemDataSO* ArtifactCatalogue::FindArtifact(int artifactId) const {
    return FindFirst(artifacts, artifactId, &ArtifactItemDataSO::artifactId);
}

const ArtifactItemSetDataSO* ArtifactCatalogue::FindSet(int setId) const {
    return FindFirst(sets, setId, &ArtifactItemSetDataSO::setId);
}

const ArtifactChestDataSO* ArtifactCatalogue::FindChest(int chestId) const {
    return FindFirst(chests, chestId, &ArtifactChestDataSO::chestId);
}

const ArtifactCatalogue& Artifacts() { return LoadAsset<ArtifactCatalogue>("data/artifacts.json"); }

// A rarity missing from the table is shown in white, so callers need no check.
Color ColorOf(const std::vector<ArtifactRarityColor>& table, Rarity rarity) {
    const auto found = std::ranges::find(table, rarity, &ArtifactRarityColor::rarity);
    return found == table.end() ? Color::White : found->color;
}

Color ArtifactColorOf(Rarity rarity) { return ColorOf(Artifacts().rarityColors, rarity); }

// Takes over a saved record and fits it to the current definitions. Artifacts without an entry get
// a fresh one, and entries whose artifact is not defined are kept.
void ArtifactCollection::Load(ArtifactSystemSave record) {
    data_ = std::move(record);
    for (const ArtifactItemDataSO& artifact : definitions_) {
        // Of definitions sharing an id, FindDefinition returns the first; comparing addresses
        // skips the others, so an id is handled once.
        if (FindDefinition(artifact.artifactId) != &artifact) continue;
        const bool has = std::ranges::any_of(
            data_.items, [&](const ArtifactItemSave& entry) { return entry.artifactId == artifact.artifactId; });
        if (!has) data_.items.push_back(NewEntry(artifact.artifactId));
    }
    // Entries from an older record can have fewer or more passive slots than the artifact now has
    // rows, so their number is adjusted here.
    for (ArtifactItemSave& entry : data_.items) SyncPassiveSlots(entry);
}

const ArtifactItemDataSO* ArtifactCollection::FindDefinition(int artifactId) const {
    return FindFirst(definitions_, artifactId, &ArtifactItemDataSO::artifactId);
}

ArtifactItemSave ArtifactCollection::NewEntry(int artifactId) const {
    ArtifactItemSave entry{.artifactId = artifactId};
    if (const ArtifactItemDataSO* artifact = FindDefinition(artifactId))
        entry.passiveEffectSaves.resize(artifact->artifactPassiveEffectStructs.size());
    return entry;
}

// Slots pair with the passive rows by index. Growing adds default slots at the end, shrinking
// drops the last ones, and an unknown artifact keeps none.
void ArtifactCollection::SyncPassiveSlots(ArtifactItemSave& entry) const {
    const ArtifactItemDataSO* artifact = FindDefinition(entry.artifactId);
    entry.passiveEffectSaves.resize(artifact ? artifact->artifactPassiveEffectStructs.size() : 0);
}

ArtifactItemSave& ArtifactCollection::GetOrCreateSaveItem(int artifactId) {
    // Of two entries with one id, the later counts; both are written back.
    const auto found = std::find_if(data_.items.rbegin(), data_.items.rend(),
                                    [&](const ArtifactItemSave& entry) { return entry.artifactId == artifactId; });
    if (found != data_.items.rend()) return *found;
    // Adding an entry can move the others in memory, so a reference returned earlier must not be
    // used after a call that may create one.
    return data_.items.emplace_back(NewEntry(artifactId));
}

void ArtifactCollection::SetStarLevel(int artifactId, int level) {
    // Only the lower end is limited here; the top level is checked by StarUpPrice and
    // CheckIsThereItemAction.
    GetOrCreateSaveItem(artifactId).currentStarLevel = std::max(0, level);
}

void ArtifactCollection::SetCardCount(int artifactId, int count) {
    GetOrCreateSaveItem(artifactId).currentCardCount = std::max(0, count);
}

bool ArtifactCollection::UnlockArtifact(int artifactId, const StatReader& stats) {
    ArtifactItemSave& entry = GetOrCreateSaveItem(artifactId);
    // Returning early also protects the stored starting values: taking them again would set the
    // passives' progress back to zero.
    if (entry.status == ArtifactItemStatusType::Unlocked) return false;
    entry.status = ArtifactItemStatusType::Unlocked;
    if (const ArtifactItemDataSO* artifact = FindDefinition(artifactId)) {
        const auto& rows = artifact->artifactPassiveEffectStructs;
        // Bounded by both lists, because a new artifact's slots and rows are matched by index and
        // may differ in number.
        for (int i = 0; i < Count(entry.passiveEffectSaves) && i < Count(rows); ++i) {
            // The passive counts from this value on, so what the player did before the unlock
            // gives nothing.
            entry.passiveEffectSaves[i].initialStatValue = stats(rows[i].conditionType);
        }
    }
    return true;
}

void ArtifactCollection::ResetAllToDefaults() {
    // Drops entries of undefined artifacts too, which Load would have kept.
    data_.items.clear();
    for (const ArtifactItemDataSO& artifact : definitions_) {
        if (FindDefinition(artifact.artifactId) == &artifact) data_.items.push_back(NewEntry(artifact.artifactId));
    }
}

// The row at index starLevel is the price of the next star: row 0 pays for going from 0 to 1. At
// the top level, or for a negative one, there is no price.
std::optional<ArtifactStarUpStruct> StarUpPrice(const ArtifactItemDataSO& artifact, int starLevel) {
    if (starLevel < 0 || starLevel >= artifact.MaxStarLevel()) return std::nullopt;
    return artifact.artifactStarUpStructs[starLevel];
}

// Tells whether the artifact can be unlocked or given a star now. Star dust matters for a star
// alone; the unlock takes just cards.
bool CheckIsThereItemAction(const ArtifactItemDataSO& artifact, const ArtifactItemSave& save, int starDust) {
    if (save.currentStarLevel >= artifact.MaxStarLevel()) return false;
    if (save.status == ArtifactItemStatusType::Locked) return save.currentCardCount >= artifact.artifactUnlockCardCount;
    if (save.status != ArtifactItemStatusType::Unlocked) return false;
    const std::optional<ArtifactStarUpStruct> price = StarUpPrice(artifact, save.currentStarLevel);
    return price && save.currentCardCount >= price->cardCount && starDust >= price->starDustCount;
}

float StarLevelEffectValue(const ArtifactItemDataSO& artifact, int starLevel) {
    if (starLevel < 0 || artifact.artifactStarLevelEffectValues.empty()) return 0;
    // A level beyond the list takes the last value: with three values, level 5 gives the third.
    return ClampedAt(artifact.artifactStarLevelEffectValues, starLevel);
}

// Counts how often the threshold was reached since the unlock. With a threshold of 10, a limit of
// 3, a starting value of 100 and a stat of 145, progress is 45, completions are 4 and 3 of them
// count.
PassiveProgress PassiveProgressOf(const ArtifactPassiveEffectStruct& row, const PassiveEffectSaveData* slot,
                                  bool isUnlocked, int statValue) {
    if (!isUnlocked || !slot) return {};
    // A stat below its starting value gives 0 and not negative progress, and the saturating sum
    // keeps extreme values from overflowing.
    const int progress = std::max(0, SaturatingAdd(statValue, -slot->initialStatValue));
    // A threshold of 0 or less gives no completions, which also avoids dividing by zero.
    const int completions = row.conditionThreshold > 0 ? progress / row.conditionThreshold : 0;
    return {progress, completions, std::min(completions, row.maxCompletionCount)};
}

// Shows the progress within the current round: 25 with a threshold of 10 reads (5/10). Once the
// limit is reached it stays at (10/10) and does not start over.
std::string PassiveMissionText(const ArtifactPassiveEffectStruct& row, const PassiveProgress& progress) {
    const int threshold = row.conditionThreshold;
    const int shown = progress.completions >= row.maxCompletionCount ? threshold
                      : threshold > 0                                ? progress.progress % threshold
                                                                     : 0;
    return fmt::format("{} ({}/{})", ReplaceStars(row.passiveEffectContent, std::to_string(threshold)), shown,
                       threshold);
}

// The passive's present value in percent: its reward times the counted completions, so a reward of
// 2 counted 3 times gives 6. A row index outside the list gives 0.
float PassiveEffectValue(ArtifactCollection& collection, const ArtifactItemDataSO& artifact, int rowIndex,
                         const StatReader& stats) {
    if (!HasIndex(artifact.artifactPassiveEffectStructs, rowIndex)) return 0;
    ArtifactItemSave& save = collection.GetOrCreateSaveItem(artifact.artifactId);
    const ArtifactPassiveEffectStruct& row = artifact.artifactPassiveEffectStructs[rowIndex];
    const PassiveEffectSaveData* slot =
        HasIndex(save.passiveEffectSaves, rowIndex) ? &save.passiveEffectSaves[rowIndex] : nullptr;
    const bool unlocked = save.status == ArtifactItemStatusType::Unlocked;
    return row.rewardValue *
           static_cast<float>(PassiveProgressOf(row, slot, unlocked, stats(row.conditionType)).counted);
}

// The weakest member decides the tier, and one locked or undefined member is enough for -1,
// meaning no effect. With all members unlocked the set has at least tier 0, even without stars.
int SetBasicEffectTierIndex(const ArtifactItemSetDataSO& set, ArtifactCollection& collection) {
    if (set.setDataSOList.empty()) return -1;
    int weakest = MaxInt;
    for (const int member : set.setDataSOList) {
        if (!collection.FindDefinition(member) || !collection.IsUnlocked(member)) return -1;
        weakest = std::min(weakest, collection.GetStarLevel(member));
    }
    if (set.artifactSetBassicEffectValues.empty()) return -1;
    const int tier = weakest >= BasicEffectTier3Threshold   ? 3
                     : weakest >= BasicEffectTier2Threshold ? 2
                     : weakest >= BasicEffectTier1Threshold ? 1
                                                            : 0;
    // Limits the tier to the values there are: with two values, a set that reached tier 3 gets
    // index 1.
    return std::min(tier, Count(set.artifactSetBassicEffectValues) - 1);
}

// Tiers add up: values of 5, 10 and 15 give 15 at tier 1 and 30 at tier 2. A tier of -1 gives 0.
float SetBasicEffectValue(const ArtifactItemSetDataSO& set, int tier) {
    if (tier < 0 || tier >= Count(set.artifactSetBassicEffectValues)) return 0;
    float sum = 0;
    for (int i = 0; i <= tier; ++i) sum += set.artifactSetBassicEffectValues[i];
    return sum;
}

// Inserts the value of this one tier, not the sum that SetBasicEffectValue returns. Without such a
// value the text keeps its star.
std::string SetBasicEffectText(const ArtifactItemSetDataSO& set, int valueIndex) {
    if (!HasIndex(set.artifactSetBassicEffectValues, valueIndex)) return set.artifactSetBasicEffectContent;
    return ReplaceStars(set.artifactSetBasicEffectContent,
                        GeneralNumber(set.artifactSetBassicEffectValues[valueIndex]));
}

ArtifactRunBonuses ArtifactBonusesOf(const ArtifactCatalogue& catalogue, ArtifactCollection& collection,
                                     const StatReader& stats) {
    // The star and set effect types index arrays of three, and total adds both under one index, so
    // the two enums must number their types alike and stay within three.
    float star[3]{}, sets[3]{};
    float passive[EnumCount<ArtifactPassiveEffectType>]{};
    for (const ArtifactItemDataSO& artifact : catalogue.artifacts) {
        star[static_cast<int>(artifact.artifactStarLevelEffectType)] +=
            StarLevelEffectValue(artifact, collection.GetStarLevel(artifact.artifactId));
        for (int row = 0; row < Count(artifact.artifactPassiveEffectStructs); ++row) {
            passive[static_cast<int>(artifact.artifactPassiveEffectStructs[row].artifactPassiveEffectType)] +=
                PassiveEffectValue(collection, artifact, row, stats);
        }
    }
    for (const ArtifactItemSetDataSO& set : catalogue.sets) {
        sets[static_cast<int>(set.artifactSetBasicEffectType)] +=
            SetBasicEffectValue(set, SetBasicEffectTierIndex(set, collection));
    }
    // Turns percent into a fraction: 30 from stars and 20 from sets give 0.5. Damage and income
    // add it to 1, while the critical part is passed on without the 1.
    const auto total = [&](int type) { return (star[type] + sets[type]) / 100; };
    return {
        .artifactDamageMultiplier = 1 + total(static_cast<int>(ArtifactStarLevelEffectType::ATK)),
        .critDamageMultiplier = total(static_cast<int>(ArtifactStarLevelEffectType::CRIT)),
        .incomeMultiplier = 1 + total(static_cast<int>(ArtifactStarLevelEffectType::INCOME)),
        .doubleShotChance = passive[static_cast<int>(ArtifactPassiveEffectType::DoubleShotChance)] / 100,
        .multiShotChance = passive[static_cast<int>(ArtifactPassiveEffectType::MultiShotChance)] / 100,
        .ricothetChange = passive[static_cast<int>(ArtifactPassiveEffectType::BounceShotChance)] / 100,
    };
}

// Adds the star effects of different types into one figure in percent, without sets or passives.
float TotalStarLevelEffectValue(const ArtifactCatalogue& catalogue, ArtifactCollection& collection) {
    float total = 0;
    for (const ArtifactItemDataSO& artifact : catalogue.artifacts) {
        total += StarLevelEffectValue(artifact, collection.GetStarLevel(artifact.artifactId));
    }
    return total;
}

// The percentages work as weights and need not add up to 100. With 50 and 30 and a roll of 0.7 the
// target is 56, past the first 50, so the second entry is chosen.
std::optional<Rarity> RollArtifactChestRarity(const ArtifactChestDataSO& chest, float roll) {
    float total = 0;
    for (const ChestRewardRarityStruct& entry : chest.chestRewardRarities) {
        if (entry.percent > 0) total += entry.percent;
    }
    // Without a positive weight there is nothing to choose, which the caller must tell apart from
    // a result.
    if (total <= 0) return std::nullopt;
    const float target = total * roll;
    float sum = 0;
    for (const ChestRewardRarityStruct& entry : chest.chestRewardRarities) {
        // Without this skip, a roll of 0 could pick a leading entry whose chance is 0.
        if (entry.percent <= 0) continue;
        sum += entry.percent;
        if (sum >= target) return entry.rarity;
    }
    // Reached when rounding, or a roll above 1, leaves the sum short of the target.
    return Rarity::Common;
}

ArtifactsByRarity CacheArtifactsByRarity(const std::vector<ArtifactItemDataSO>& artifacts) {
    ArtifactsByRarity byRarity;
    for (const ArtifactItemDataSO& artifact : artifacts)
        byRarity[artifact.artifactRarity].push_back(artifact.artifactId);
    return byRarity;
}

// Rolls the rarity first and then an artifact within it, so the number of artifacts in a rarity
// does not change that rarity's chance. A rarity without artifacts gives no result and is not
// rolled again.
std::optional<int> RollArtifactChest(const ArtifactChestDataSO& chest, const ArtifactsByRarity& byRarity,
                                     float rarityRoll, float pickRoll) {
    const std::optional<Rarity> rarity = RollArtifactChestRarity(chest, rarityRoll);
    if (!rarity) return std::nullopt;
    const auto found = byRarity.find(*rarity);
    if (found == byRarity.end() || found->second.empty()) return std::nullopt;
    const int count = Count(found->second);
    // Cuts the product down to an index: 4 artifacts and a roll of 0.6 give 2. A roll of exactly 1
    // would give 4, which the clamp turns into 3.
    return found->second[std::clamp(static_cast<int>(pickRoll * static_cast<float>(count)), 0, count - 1)];
}

// A limit of 0 or less means no limit: 12 stays 12 with a limit of 0 and becomes 10 with a limit
// of 10.
int ClampChestCount(int count, int maxCountPerChest) {
    if (count < 0) return 0;
    return maxCountPerChest > 0 ? std::min(count, maxCountPerChest) : count;
}

// Describes the two highest rarities that have a chance, the lower of them first. A chest with a
// single rarity gives one line, and one without chances gives none.
std::vector<std::string> ChestOddsLines(const ArtifactChestDataSO& chest,
                                        const std::vector<ArtifactRarityColor>& colors) {
    std::vector<ChestRewardRarityStruct> odds;
    for (const ChestRewardRarityStruct& entry : chest.chestRewardRarities) {
        if (entry.percent > 0) odds.push_back(entry);
    }
    // Sorts upwards by the enum's order, so the highest rarities end up last; entries of equal
    // rarity keep their order from the chest.
    std::ranges::stable_sort(odds, {}, &ChestRewardRarityStruct::rarity);
    const auto line = [&](const ChestRewardRarityStruct& entry, std::string_view what) {
        return fmt::format("<color=#{}>{}</color> {} <color=yellow>{}%</color>", HexOf(ColorOf(colors, entry.rarity)),
                           EnumName(entry.rarity), what, GeneralNumber(entry.percent));
    };
    // These two checks come before the last line because size() - 2 on an unsigned size would wrap
    // around with fewer than two entries.
    if (odds.empty()) return {};
    if (odds.size() == 1) return {line(odds[0], "Collectible probability")};
    return {line(odds[odds.size() - 2], "Collectible probability"), line(odds.back(), "Collectible")};
}

}  // namespace qs
