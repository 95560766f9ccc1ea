#pragma once

#include <boost/describe.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/sprite.h"
#include "game/core/analytics/gameplay_stats_manager.h"
#include "game/core/rarity.h"

namespace qs {

/// Only Locked and Unlocked are ever written; the others read as not unlocked.
enum class ArtifactItemStatusType { None, Locked, Unlocked, WaitingUnlock, SpecialUnlockCondition };
BOOST_DESCRIBE_ENUM(ArtifactItemStatusType, None, Locked, Unlocked, WaitingUnlock, SpecialUnlockCondition)

/// CRIT raises the critical damage.
enum class ArtifactStarLevelEffectType { ATK, CRIT, INCOME };
BOOST_DESCRIBE_ENUM(ArtifactStarLevelEffectType, ATK, CRIT, INCOME)

enum class ArtifactSetBasicEffectType { ATK, CRIT, INCOME };
BOOST_DESCRIBE_ENUM(ArtifactSetBasicEffectType, ATK, CRIT, INCOME)

enum class ArtifactPassiveEffectType { DoubleShotChance, MultiShotChance, BounceShotChance };
BOOST_DESCRIBE_ENUM(ArtifactPassiveEffectType, DoubleShotChance, MultiShotChance, BounceShotChance)

/// The price of the star after the one that its row stands for.
struct ArtifactStarUpStruct {
    int cardCount = 0;
    int starDustCount = 0;
};
BOOST_DESCRIBE_STRUCT(ArtifactStarUpStruct, (), (cardCount, starDustCount))

/// A bonus for each `conditionThreshold` that a lifetime counter has grown since the artifact was unlocked.
struct ArtifactPassiveEffectStruct {
    /// "*" stands for the threshold.
    std::string passiveEffectContent;
    std::string artifactPassiveEffectTypeStr;
    ArtifactPassiveEffectType artifactPassiveEffectType{};
    GameplayStatType conditionType{};
    int conditionThreshold = 1;
    /// Percent for each completion.
    float rewardValue = 0;
    int maxCompletionCount = 0;
};
BOOST_DESCRIBE_STRUCT(ArtifactPassiveEffectStruct, (),
                      (passiveEffectContent, artifactPassiveEffectTypeStr, artifactPassiveEffectType, conditionType,
                       conditionThreshold, rewardValue, maxCompletionCount))

struct ArtifactItemDataSO {
    int artifactId = 0;
    Sprite artifactIcon;
    std::string artifactName;
    Rarity artifactRarity{};
    int artifactUnlockCardCount = 0;
    /// Row i is the price of going from star level i to the next; the last row's level is the highest.
    std::vector<ArtifactStarUpStruct> artifactStarUpStructs;
    ArtifactStarLevelEffectType artifactStarLevelEffectType{};
    /// In percent, by star level.
    std::vector<float> artifactStarLevelEffectValues;
    std::vector<ArtifactPassiveEffectStruct> artifactPassiveEffectStructs;

    int MaxStarLevel() const { return Count(artifactStarUpStructs) - 1; }
};
BOOST_DESCRIBE_STRUCT(ArtifactItemDataSO, (),
                      (artifactId, artifactIcon, artifactName, artifactRarity, artifactUnlockCardCount,
                       artifactStarUpStructs, artifactStarLevelEffectType, artifactStarLevelEffectValues,
                       artifactPassiveEffectStructs))

struct ArtifactItemSetDataSO {
    int setId = 0;
    std::string setName;
    Rarity setRarity{};
    /// The members' ids, in the order shown.
    std::vector<int> setDataSOList;
    ArtifactSetBasicEffectType artifactSetBasicEffectType{};
    /// "*" stands for a tier's value.
    std::string artifactSetBasicEffectContent;
    /// What each tier adds, in percent.
    std::vector<float> artifactSetBassicEffectValues;
};
BOOST_DESCRIBE_STRUCT(ArtifactItemSetDataSO, (),
                      (setId, setName, setRarity, setDataSOList, artifactSetBasicEffectType,
                       artifactSetBasicEffectContent, artifactSetBassicEffectValues))

struct ChestRewardRarityStruct {
    Rarity rarity{};
    /// A weight: a chest's need not sum to 100.
    float percent = 0;
};
BOOST_DESCRIBE_STRUCT(ChestRewardRarityStruct, (), (rarity, percent))

/// Chest i is counted by the currency BronzeChest + i.
struct ArtifactChestDataSO {
    int chestId = 0;
    std::string chestName;
    Sprite openedChestIcon;
    Sprite closedChestIcon;
    std::vector<ChestRewardRarityStruct> chestRewardRarities;
};
BOOST_DESCRIBE_STRUCT(ArtifactChestDataSO, (),
                      (chestId, chestName, openedChestIcon, closedChestIcon, chestRewardRarities))

struct ArtifactRarityColor {
    Rarity rarity{};
    Color color;
};
BOOST_DESCRIBE_STRUCT(ArtifactRarityColor, (), (rarity, color))

struct ArtifactStarUpLevelEffectIconStruct {
    ArtifactStarLevelEffectType artifactStarLevelEffectType{};
    Sprite icon;
};
BOOST_DESCRIBE_STRUCT(ArtifactStarUpLevelEffectIconStruct, (), (artifactStarLevelEffectType, icon))

/// assets/data/artifacts.json.
struct ArtifactCatalogue {
    std::vector<ArtifactItemDataSO> artifacts;
    std::vector<ArtifactItemSetDataSO> sets;
    /// In id order.
    std::vector<ArtifactChestDataSO> chests;
    /// Of the cells, the cards and the odds.
    std::vector<ArtifactRarityColor> rarityColors;
    /// Of the detail popup's rarity badge.
    std::vector<ArtifactRarityColor> badgeRarityColors;
    std::vector<ArtifactStarUpLevelEffectIconStruct> effectIcons;

    /// The first with that id.
    const ArtifactItemDataSO* FindArtifact(int artifactId) const;
    const ArtifactItemSetDataSO* FindSet(int setId) const;
    const ArtifactChestDataSO* FindChest(int chestId) const;
};
BOOST_DESCRIBE_STRUCT(ArtifactCatalogue, (), (artifacts, sets, chests, rarityColors, badgeRarityColors, effectIcons))

const ArtifactCatalogue& Artifacts();

/// White where the table has no row.
Color ColorOf(const std::vector<ArtifactRarityColor>& table, Rarity rarity);
/// Of the cells, the cards and the odds, from the artifacts' own table.
Color ArtifactColorOf(Rarity rarity);

struct PassiveEffectSaveData {
    /// The counter when the artifact was unlocked.
    int initialStatValue = 0;
};
BOOST_DESCRIBE_STRUCT(PassiveEffectSaveData, (), (initialStatValue))

struct ArtifactItemSave {
    int artifactId = 0;
    ArtifactItemStatusType status = ArtifactItemStatusType::Locked;
    int currentStarLevel = 0;
    int currentCardCount = 0;
    /// Slot i belongs to passive row i.
    std::vector<PassiveEffectSaveData> passiveEffectSaves;
};
BOOST_DESCRIBE_STRUCT(ArtifactItemSave, (),
                      (artifactId, status, currentStarLevel, currentCardCount, passiveEffectSaves))

/// The stored record "ArtifactSystemSave.v1".
struct ArtifactSystemSave {
    int version = 1;
    std::vector<ArtifactItemSave> items;
};
BOOST_DESCRIBE_STRUCT(ArtifactSystemSave, (), (version, items))

/// The value of a lifetime counter.
using StatReader = std::function<int(GameplayStatType)>;

/// The player's artifacts over their definitions. Asking for an id makes its entry.
class ArtifactCollection {
public:
    ArtifactCollection() = default;
    explicit ArtifactCollection(std::vector<ArtifactItemDataSO> definitions) : definitions_(std::move(definitions)) {}

    /// Takes a stored record: every definition gets an entry and every entry as many passive slots as its rows.
    void Load(ArtifactSystemSave record);
    const ArtifactSystemSave& Data() const { return data_; }
    const std::vector<ArtifactItemDataSO>& ArtifactDefinitions() const { return definitions_; }
    /// The first with that id.
    const ArtifactItemDataSO* FindDefinition(int artifactId) const;

    ArtifactItemSave& GetOrCreateSaveItem(int artifactId);
    ArtifactItemStatusType GetStatus(int artifactId) { return GetOrCreateSaveItem(artifactId).status; }
    bool IsUnlocked(int artifactId) { return GetStatus(artifactId) == ArtifactItemStatusType::Unlocked; }
    void SetStatus(int artifactId, ArtifactItemStatusType status) { GetOrCreateSaveItem(artifactId).status = status; }
    int GetStarLevel(int artifactId) { return GetOrCreateSaveItem(artifactId).currentStarLevel; }
    void SetStarLevel(int artifactId, int level);
    /// For tools and tests; nothing in the game adds stars but by `SetStarLevel`.
    void AddStarLevel(int artifactId, int delta) {
        SetStarLevel(artifactId, SaturatingAdd(GetStarLevel(artifactId), delta));
    }
    int GetCardCount(int artifactId) { return GetOrCreateSaveItem(artifactId).currentCardCount; }
    void SetCardCount(int artifactId, int count);
    void AddCardCount(int artifactId, int delta) {
        SetCardCount(artifactId, SaturatingAdd(GetCardCount(artifactId), delta));
    }
    /// Takes the passives' counters now; tells whether it was locked.
    bool UnlockArtifact(int artifactId, const StatReader& stats);
    /// For tools; nothing in the game locks an artifact again.
    void LockArtifact(int artifactId) { SetStatus(artifactId, ArtifactItemStatusType::Locked); }
    /// Every definition locked again, with no stars or cards.
    void ResetAllToDefaults();

private:
    ArtifactItemSave NewEntry(int artifactId) const;
    void SyncPassiveSlots(ArtifactItemSave& entry) const;

    std::vector<ArtifactItemDataSO> definitions_;
    ArtifactSystemSave data_;
};

/// The price of the next star; none at the highest level.
std::optional<ArtifactStarUpStruct> StarUpPrice(const ArtifactItemDataSO& artifact, int starLevel);
/// Whether the artifact can be unlocked or starred up now: its badge.
bool CheckIsThereItemAction(const ArtifactItemDataSO& artifact, const ArtifactItemSave& save, int starDust);
/// The value at a star level; a level past the table reads as the last.
float StarLevelEffectValue(const ArtifactItemDataSO& artifact, int starLevel);

/// How far a passive row has come since the unlock.
struct PassiveProgress {
    int progress = 0;
    int completions = 0;
    /// Those that pay: no more than the limit.
    int counted = 0;
};
PassiveProgress PassiveProgressOf(const ArtifactPassiveEffectStruct& row, const PassiveEffectSaveData* slot,
                                  bool isUnlocked, int statValue);
/// " (5/10)" after the mission: the threshold once the limit is reached.
std::string PassiveMissionText(const ArtifactPassiveEffectStruct& row, const PassiveProgress& progress);
/// Percent; 0 for a row the artifact lacks or while it is locked.
float PassiveEffectValue(ArtifactCollection& collection, const ArtifactItemDataSO& artifact, int rowIndex,
                         const StatReader& stats);

inline constexpr int BasicEffectTier1Threshold = 3, BasicEffectTier2Threshold = 6, BasicEffectTier3Threshold = 10;
/// -1 until every member is unlocked; then by the weakest member's stars, capped by the set's values.
int SetBasicEffectTierIndex(const ArtifactItemSetDataSO& set, ArtifactCollection& collection);
/// The values of the tiers reached, added up; 0 without a tier.
float SetBasicEffectValue(const ArtifactItemSetDataSO& set, int tier);
/// The text of a tier's slot.
std::string SetBasicEffectText(const ArtifactItemSetDataSO& set, int valueIndex);

/// What the artifacts write into the run.
struct ArtifactRunBonuses {
    float artifactDamageMultiplier = 1;
    float critDamageMultiplier = 0;
    float incomeMultiplier = 1;
    float doubleShotChance = 0;
    float multiShotChance = 0;
    float ricothetChange = 0;

    bool operator==(const ArtifactRunBonuses&) const = default;
};
ArtifactRunBonuses ArtifactBonusesOf(const ArtifactCatalogue& catalogue, ArtifactCollection& collection,
                                     const StatReader& stats);
/// Over every artifact at its star level, of every type: what battle power counts.
float TotalStarLevelEffectValue(const ArtifactCatalogue& catalogue, ArtifactCollection& collection);

/// The rarity that a chest gives for a roll in [0, 1]; none for a chest without weights.
std::optional<Rarity> RollArtifactChestRarity(const ArtifactChestDataSO& chest, float roll);
/// The ids of the artifacts of each rarity, in definition order: what a chest picks among.
using ArtifactsByRarity = std::map<Rarity, std::vector<int>>;
ArtifactsByRarity CacheArtifactsByRarity(const std::vector<ArtifactItemDataSO>& artifacts);
/// The artifact that one chest gives: a rarity by `rarityRoll`, then one of its artifacts by `pickRoll`, both in
/// [0, 1]. None for a chest without weights or a rarity without artifacts; the chest is spent all the same.
std::optional<int> RollArtifactChest(const ArtifactChestDataSO& chest, const ArtifactsByRarity& byRarity,
                                     float rarityRoll, float pickRoll);
/// Never below 0, nor above a positive cap.
int ClampChestCount(int count, int maxCountPerChest);

/// The odds lines of a chest: none, one, or the second rarest and the rarest.
std::vector<std::string> ChestOddsLines(const ArtifactChestDataSO& chest,
                                        const std::vector<ArtifactRarityColor>& colors);

}  // namespace qs
