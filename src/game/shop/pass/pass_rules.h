#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/ui/sprite.h"
#include "game/core/currency/currency_type.h"
#include "game/shop/tracks/reward_data.h"

namespace qs {

/// What a quest counts.
enum class QuestType {
    CraftWeapons,
    BreakLevelEndBlocks,
    CompleteLevels,
    CollectDiamondInLevel,
    OpenRareChests,
    OpenEpicChests,
    UpgradeEvolve,
    UpgradeIncome,
    UpgradeAnvilLevel,
    MergeItems,
    MakeEraUpgrades,
    MakePrestiges,
    MakePrestigeUpgrades,
    CompleteEras,
    LevelUpHeroes,
    CraftWeaponsInLevelWithHero,
    BreakLevelEndBlocksWithHero,
    CompleteLevelsWithHero,
    CollectDiamondInLevelWithHero,
    ActivateBlessings,
    WinRaids,
};
BOOST_DESCRIBE_ENUM(QuestType, CraftWeapons, BreakLevelEndBlocks, CompleteLevels, CollectDiamondInLevel, OpenRareChests,
                    OpenEpicChests, UpgradeEvolve, UpgradeIncome, UpgradeAnvilLevel, MergeItems, MakeEraUpgrades,
                    MakePrestiges, MakePrestigeUpgrades, CompleteEras, LevelUpHeroes, CraftWeaponsInLevelWithHero,
                    BreakLevelEndBlocksWithHero, CompleteLevelsWithHero, CollectDiamondInLevelWithHero,
                    ActivateBlessings, WinRaids)

enum class QuestFrequency { Daily, Seosonal };
BOOST_DESCRIBE_ENUM(QuestFrequency, Daily, Seosonal)

enum class QuestState { OnGoing, Completed, Claimed };

/// One quest of the pass's tables.
struct QuestData {
    Sprite questIcon;
    QuestType questType{};
    QuestFrequency questFrequency{};
    int neededProgressAmount = 1;
    /// Pass experience.
    int rewardAmount = 0;
    /// {0} is the target and {1} the hero's name.
    std::string questDescription;
    bool isHeroRelatedQuest = false;
    /// Of a seasonal quest; the last of the day's quests is the premium one.
    bool isPremiumQuest = false;
    /// The `ID` of the hero that must be equipped, for a hero quest.
    int heroData = -1;
};
BOOST_DESCRIBE_STRUCT(QuestData, (),
                      (questIcon, questType, questFrequency, neededProgressAmount, rewardAmount, questDescription,
                       isHeroRelatedQuest, isPremiumQuest, heroData))

/// The pass's tables: assets/data/season_pass.json.
struct PassContent {
    /// Entry k is the experience from level k to k + 1.
    std::vector<int> thresholds;
    /// Row i opens at level i + 1.
    FundRewardsData rewards;
    std::vector<QuestData> dailyQuests;
    std::vector<QuestData> seasonalQuests;

    int RowCount() const { return Count(rewards.rowRewardsDatas); }
};
BOOST_DESCRIBE_STRUCT(PassContent, (), (thresholds, rewards, dailyQuests, seasonalQuests))

inline constexpr const char* PassContentPath = "data/season_pass.json";

inline constexpr int DailyQuestCount = 4;

/// The season's saved state. Flags are '0' and '1', one for each row.
struct BattlePassSaveData {
    /// The server day that last settled the season, "yyyy-MM-dd".
    std::string lastResetDate;
    std::string freeFlags;
    std::string paidFlags;
    std::string exclusiveFlags;
    int xpAmount = 0;
    bool isBattlePassPurchased = false;
    bool isExclusivePassPurchased = false;
    /// Today's quests, as positions in the daily table.
    std::vector<int> dailyQuestIndexes;
    std::vector<int> dailyQuestProgress;
    std::vector<bool> dailyQuestRewardsClaimed;
    std::vector<int> seasonalQuestProgress;
    std::vector<bool> seasonalQuestRewardsClaimed;
};
BOOST_DESCRIBE_STRUCT(BattlePassSaveData, (),
                      (lastResetDate, freeFlags, paidFlags, exclusiveFlags, xpAmount, isBattlePassPurchased,
                       isExclusivePassPurchased, dailyQuestIndexes, dailyQuestProgress, dailyQuestRewardsClaimed,
                       seasonalQuestProgress, seasonalQuestRewardsClaimed))

struct PassLevel {
    int level = 0;
    /// Experience beyond the level's threshold.
    int remaining = 0;
    /// To the next level; 0 at the last.
    int needed = 0;

    /// Gems, one for each missing point.
    int NextLevelPrice() const { return needed - remaining; }
};
PassLevel LevelOf(const std::vector<int>& thresholds, int xp);

/// Whether `now` falls in a later month, or on a later day, than the stored server date. An empty or unreadable date
/// counts as long ago; an earlier `now`, as after the clock is set back, begins nothing, so that the season and its
/// purchase stay and no claim comes back.
bool IsNewMonth(std::string_view date, DateTime now);
bool IsDayNew(std::string_view date, DateTime now);

/// Distinct positions in a table of that size, in the order drawn; none when the table is too small.
std::vector<int> DrawDailyQuests(int poolSize, int count = DailyQuestCount);

enum class SeasonChange { None, NewDay, NewSeason };

/// Settles a stored record at the start of a scene: a new season in a new month or without a readable record, new
/// daily quests on a new day, flags of the wrong length forgotten, and every list as long as the tables. Only this
/// moves `lastResetDate`.
SeasonChange SettleSeason(std::optional<BattlePassSaveData>& record, const PassContent& content, DateTime now);

bool IsFlagSet(const std::string& flags, int row);

/// Rows reached and not yet claimed, cell by cell, on the tracks owned.
int ClaimableRewardCount(const BattlePassSaveData& save, const PassContent& content, bool isExclusiveEnabled);
/// Marks all of them claimed and gives them, in the order of the rows: free, then premium, then exclusive.
std::vector<RewardData> ClaimAllClaimable(BattlePassSaveData& save, const PassContent& content,
                                          bool isExclusiveEnabled);

/// The premium rewards, the exclusive ones or both (premium first in each row), summed by type in the order met.
std::vector<RewardData> TotalRewards(const FundRewardsData& rewards, bool premium, bool exclusive);

/// Whether the pass pays a cell of that type: not the kinds that it cannot (coal, rubies and event tickets).
bool PassPaysReward(RewardType type);

/// Where box `index` of `count` sits in an offer's totals: the larger half in a first row and the rest below, each row
/// spread over `width` about its middle. A row of one box has it in the middle.
Vec2 TotalsBoxPosition(int index, int count, float width);

/// A quest of the day or of the season, by its position.
struct QuestSlot {
    QuestFrequency frequency{};
    int position = 0;
    auto operator<=>(const QuestSlot&) const = default;
};

/// What a quest asks, its target and hero marked out; a description that does not read as a pattern stands as it is.
std::string QuestDescription(const QuestData& quest, std::string_view heroName);

/// Today's quests and the season's, with where each sits.
std::vector<std::pair<QuestSlot, const QuestData*>> ActiveQuests(const BattlePassSaveData& save,
                                                                 const PassContent& content);

int QuestProgress(const BattlePassSaveData& save, QuestSlot slot);
bool IsQuestClaimed(const BattlePassSaveData& save, QuestSlot slot);
bool IsPremiumQuest(const BattlePassSaveData& save, QuestSlot slot, const QuestData& quest);
QuestState StateOf(const BattlePassSaveData& save, QuestSlot slot, const QuestData& quest);

/// Adds to every quest of that type that counts (a hero quest only while its hero is among those equipped), and gives
/// those that reached their target by it.
std::vector<QuestSlot> ApplyProgress(BattlePassSaveData& save, const PassContent& content, QuestType type, int amount,
                                     const std::vector<int>& equippedHeroes);

/// Completed, unclaimed, and not behind the premium track.
bool CanClaimQuest(const BattlePassSaveData& save, QuestSlot slot, const QuestData& quest);
int ClaimableQuestCount(const BattlePassSaveData& save, const PassContent& content);
/// Records the claim and gives the experience it is worth, or 0 when it cannot be claimed.
int ClaimQuest(BattlePassSaveData& save, QuestSlot slot, const QuestData& quest);

/// The followed seasonal quests that still stand at the start of a scene: places inside the season's list, each once,
/// and not yet at their target.
std::vector<int> SettleTrackedQuests(const std::vector<int>& stored, const BattlePassSaveData& save,
                                     const PassContent& content);

/// Swaps a daily quest for one that is not among today's, and tells whether there was one.
bool RerollDailyQuest(BattlePassSaveData& save, const PassContent& content, int position);

}  // namespace qs
