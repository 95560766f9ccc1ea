/*
 * Holds the rules of the season pass as functions over a save record and the pass's content, with
 * the time passed in and random draws as the only outside input. SettleSeason comes first: it
 * starts a new month or day and brings the record's lists to the sizes the content asks for. After
 * that, progress is applied to the active quests, and claims mark the record and return what is to
 * be paid; paying and saving are left to the caller. A quest is named by its slot: for a daily
 * quest the position among those drawn, for a seasonal one its index in the content.
 */
#include "game/shop/pass/pass_rules.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace qs {
namespace {

// Dates are stored to the day, without a time, which is all that the month and day checks compare.
constexpr const char* DateFormat = "yyyy-MM-dd";

// An absent date comes back as no value, which both checks below treat as a new period.
std::optional<DateTime> ReadDate(std::string_view date) { return date.empty() ? std::nullopt : DateTime::Parse(date); }

// A row past the end is ignored. The row must not be negative; the claim loop counts up from 0.
void SetFlag(std::string& flags, int row) {
    if (row < std::ssize(flags)) flags[row] = '1';
}

template <class T>
void PadTo(std::vector<T>& list, std::size_t size) {
    // Only ever grows the list: values already there are kept, and a longer list is not cut.
    if (list.size() < size) list.resize(size, T{});
}

// Fields not named here, such as the XP and the bought passes, take the record's own defaults, so
// nothing of the last season is carried over.
BattlePassSaveData CleanSeason(const PassContent& content, DateTime now) {
    const std::string unclaimed(content.RowCount(), '0');
    const auto seasonal = content.seasonalQuests.size();
    return {.lastResetDate = now.Format(DateFormat),
            .freeFlags = unclaimed,
            .paidFlags = unclaimed,
            .exclusiveFlags = unclaimed,
            .dailyQuestIndexes = DrawDailyQuests(Count(content.dailyQuests)),
            .dailyQuestProgress = std::vector<int>(DailyQuestCount),
            .dailyQuestRewardsClaimed = std::vector<bool>(DailyQuestCount),
            .seasonalQuestProgress = std::vector<int>(seasonal),
            .seasonalQuestRewardsClaimed = std::vector<bool>(seasonal)};
}

// Returns the list itself, not a copy, so that callers can pad it and write to it. Anything but
// daily counts as seasonal.
std::vector<int>& ProgressList(BattlePassSaveData& save, QuestFrequency frequency) {
    return frequency == QuestFrequency::Daily ? save.dailyQuestProgress : save.seasonalQuestProgress;
}

std::vector<bool>& ClaimList(BattlePassSaveData& save, QuestFrequency frequency) {
    return frequency == QuestFrequency::Daily ? save.dailyQuestRewardsClaimed : save.seasonalQuestRewardsClaimed;
}

}  // namespace

// Each threshold is the cost of one level, not a running total. With {100, 200, 300} and 350 XP,
// 100 and then 200 are paid, which gives level 2 with 50 of the 300 needed next. Past the last
// level the remainder is set to 0 and the needed amount keeps its default.
PassLevel LevelOf(const std::vector<int>& thresholds, int xp) {
    PassLevel result{.remaining = xp};
    while (result.level < std::ssize(thresholds) && result.remaining >= thresholds[result.level]) {
        result.remaining -= thresholds[result.level];
        ++result.level;
    }
    if (result.level < std::ssize(thresholds)) {
        result.needed = thresholds[result.level];
    } else {
        result.remaining = 0;
    }
    return result;
}

bool IsNewMonth(std::string_view date, DateTime now) {
    const auto stored = ReadDate(date);
    // The year is compared before the month, so January follows the December before it. A clock
    // set back to an earlier month does not start a season.
    return !stored || std::pair(now.Year(), now.Month()) > std::pair(stored->Year(), stored->Month());
}

bool IsDayNew(std::string_view date, DateTime now) {
    const auto stored = ReadDate(date);
    return !stored || now.Date() > stored->Date();
}

std::vector<int> DrawDailyQuests(int poolSize, int count) {
    std::vector<int> drawn;
    // A pool that is too small gives no quests at all rather than repeated ones. Without this
    // check the loop below could not find enough different indexes and would not end.
    if (poolSize < count) return drawn;
    while (std::ssize(drawn) < count) {
        const int index = Random::Range(0, poolSize);
        if (std::ranges::count(drawn, index) == 0) drawn.push_back(index);
    }
    return drawn;
}

SeasonChange SettleSeason(std::optional<BattlePassSaveData>& record, const PassContent& content, DateTime now) {
    auto change = SeasonChange::None;
    // The month is checked before the day, since a new month is a new day as well and must replace
    // the whole record, not just the daily quests.
    if (!record || IsNewMonth(record->lastResetDate, now)) {
        record = CleanSeason(content, now);
        change = SeasonChange::NewSeason;
    } else if (record->dailyQuestIndexes.empty() || IsDayNew(record->lastResetDate, now)) {
        record->dailyQuestIndexes = DrawDailyQuests(Count(content.dailyQuests));
        record->dailyQuestProgress.assign(DailyQuestCount, 0);
        record->dailyQuestRewardsClaimed.assign(DailyQuestCount, false);
        record->lastResetDate = now.Format(DateFormat);
        change = SeasonChange::NewDay;
    }
    for (std::string* flags : {&record->freeFlags, &record->paidFlags, &record->exclusiveFlags}) {
        // Flags are matched to rows by position, so a string of another length is started over
        // with every row unclaimed.
        if (std::ssize(*flags) != content.RowCount()) flags->assign(content.RowCount(), '0');
    }
    // Runs whatever the change was, so that a record kept from earlier the same day also has an
    // entry for each of its quests.
    PadTo(record->dailyQuestProgress, record->dailyQuestIndexes.size());
    PadTo(record->dailyQuestRewardsClaimed, record->dailyQuestIndexes.size());
    PadTo(record->seasonalQuestProgress, content.seasonalQuests.size());
    PadTo(record->seasonalQuestRewardsClaimed, content.seasonalQuests.size());
    return change;
}

// A row outside the string reads as unclaimed, so code that gives rewards must check the length
// itself.
bool IsFlagSet(const std::string& flags, int row) { return row >= 0 && row < std::ssize(flags) && flags[row] == '1'; }

// Counts rewards, not rows: a free row counts as one, a paid row as many as it holds. With 3 rows
// reached, the first free one claimed, and premium bought with one unclaimed reward in each, the
// count is 2 + 3 = 5.
int ClaimableRewardCount(const BattlePassSaveData& save, const PassContent& content, bool isExclusiveEnabled) {
    // Level 1 opens row 0, so the level equals the number of open rows. The cap matters when there
    // are more levels than reward rows.
    const int reached = std::min(LevelOf(content.thresholds, save.xpAmount).level, content.RowCount());
    int count = 0;
    for (int row = 0; row < reached; ++row) {
        const RowRewardsData& rewards = content.rewards.rowRewardsDatas[row];
        if (!IsFlagSet(save.freeFlags, row)) ++count;
        if (save.isBattlePassPurchased && !IsFlagSet(save.paidFlags, row)) count += Count(rewards.paidRewards);
        if (isExclusiveEnabled && save.isExclusivePassPurchased && !IsFlagSet(save.exclusiveFlags, row))
            count += Count(rewards.exclusivePaidRewards);
    }
    return count;
}

// Marks the rows as it collects them, so the caller must pay the returned list: a second call will
// not return the same rewards again.
std::vector<RewardData> ClaimAllClaimable(BattlePassSaveData& save, const PassContent& content,
                                          bool isExclusiveEnabled) {
    std::vector<RewardData> given;
    const int reached = std::min(LevelOf(content.thresholds, save.xpAmount).level, content.RowCount());
    const auto take = [&](std::string& flags, int row, const std::vector<RewardData>& rewards) {
        // A row that the flags are too short to mark is skipped, for it could otherwise be paid on
        // every call. An empty list leaves its flag unset.
        if (rewards.empty() || IsFlagSet(flags, row) || row >= std::ssize(flags)) return;
        given.insert(given.end(), rewards.begin(), rewards.end());
        SetFlag(flags, row);
    };
    for (int row = 0; row < reached; ++row) {
        const RowRewardsData& rewards = content.rewards.rowRewardsDatas[row];
        take(save.freeFlags, row, {rewards.freeReward});
        if (save.isBattlePassPurchased) take(save.paidFlags, row, rewards.paidRewards);
        if (isExclusiveEnabled && save.isExclusivePassPurchased)
            take(save.exclusiveFlags, row, rewards.exclusivePaidRewards);
    }
    return given;
}

// Adds up a whole season, whatever is reached or claimed, and leaves the free rewards out. Kinds
// keep the order in which they first appear: 100 and later 50 of one kind become a single entry of
// 150. Sums stop at the limit instead of overflowing.
std::vector<RewardData> TotalRewards(const FundRewardsData& rewards, bool premium, bool exclusive) {
    std::vector<RewardData> totals;
    const auto add = [&totals](const std::vector<RewardData>& list) {
        for (const RewardData& reward : list) {
            const auto found = std::ranges::find(totals, reward.rewardType, &RewardData::rewardType);
            if (found == totals.end()) {
                totals.push_back(reward);
            } else {
                found->quantity = SaturatingAdd(found->quantity, reward.quantity);
            }
        }
    };
    for (const RowRewardsData& row : rewards.rowRewardsDatas) {
        if (premium) add(row.paidRewards);
        if (exclusive) add(row.exclusivePaidRewards);
    }
    return totals;
}

bool PassPaysReward(RewardType type) {
    // A list of exceptions: a kind newly added to RewardType passes unless it is named here.
    return type != RewardType::Coal && type != RewardType::Ruby && type != RewardType::EventTicket;
}

// Splits the boxes over two rows centred on x = 0, the odd one going to the first. With 5 boxes
// and width 400 the spacing is 400 / 2 = 200: the first row stands at -200, 0 and 200, the second
// at -100 and 100, lowered by 110. With an even count the second row is directly under the first.
Vec2 TotalsBoxPosition(int index, int count, float width) {
    constexpr float RowPitch = 110;
    const int firstRow = (count + 1) / 2;
    const bool isFirst = index < firstRow;
    const int inRow = isFirst ? firstRow : count - firstRow;
    const int place = isFirst ? index : index - firstRow;
    // A row is spaced by the first row's count, so the second row's boxes sit between those above.
    const float spacing = firstRow > 1 ? width / static_cast<float>(firstRow - 1) : 0;
    return {static_cast<float>(place) * spacing - static_cast<float>(inRow - 1) * spacing / 2, isFirst ? 0 : -RowPitch};
}

std::string QuestDescription(const QuestData& quest, std::string_view heroName) {
    const std::string target = fmt::format("<color=lightblue>{}</color>", quest.neededProgressAmount);
    const std::string hero = quest.isHeroRelatedQuest ? fmt::format("<color=yellow>{}</color>", heroName) : "";
    try {
        // The text comes from data, so its placeholders can only be checked at run time: the first
        // is the amount, the second the hero. One that uses only the amount is fine, as fmt
        // ignores spare arguments; a malformed one is shown as it was written.
        return fmt::format(fmt::runtime(quest.questDescription), target, hero);
    } catch (const fmt::format_error&) {
        return quest.questDescription;
    }
}

// The result points into the content, so it must not outlive it or be kept while the quest lists
// change.
std::vector<std::pair<QuestSlot, const QuestData*>> ActiveQuests(const BattlePassSaveData& save,
                                                                 const PassContent& content) {
    std::vector<std::pair<QuestSlot, const QuestData*>> quests;
    for (int position = 0; position < std::ssize(save.dailyQuestIndexes); ++position) {
        const int index = save.dailyQuestIndexes[position];
        // An index the pool no longer has is skipped, but the quests after it keep their
        // positions, which progress and claims are stored by.
        if (HasIndex(content.dailyQuests, index))
            quests.push_back({{QuestFrequency::Daily, position}, &content.dailyQuests[index]});
    }
    for (int position = 0; position < std::ssize(content.seasonalQuests); ++position) {
        quests.push_back({{QuestFrequency::Seosonal, position}, &content.seasonalQuests[position]});
    }
    return quests;
}

int QuestProgress(const BattlePassSaveData& save, QuestSlot slot) {
    const auto& list = slot.frequency == QuestFrequency::Daily ? save.dailyQuestProgress : save.seasonalQuestProgress;
    return HasIndex(list, slot.position) ? list[slot.position] : 0;
}

bool IsQuestClaimed(const BattlePassSaveData& save, QuestSlot slot) {
    const auto& list =
        slot.frequency == QuestFrequency::Daily ? save.dailyQuestRewardsClaimed : save.seasonalQuestRewardsClaimed;
    return HasIndex(list, slot.position) && list[slot.position];
}

bool IsPremiumQuest(const BattlePassSaveData& save, QuestSlot slot, const QuestData& quest) {
    // Among daily quests the last one drawn is the premium one, whatever its data says: with
    // three, position 2. With none, the comparison is against -1 and matches no position.
    if (slot.frequency == QuestFrequency::Daily) return slot.position == std::ssize(save.dailyQuestIndexes) - 1;
    return quest.isPremiumQuest;
}

QuestState StateOf(const BattlePassSaveData& save, QuestSlot slot, const QuestData& quest) {
    // Claimed is asked first, so a claimed quest stays so even if its progress is below the needed
    // amount.
    if (IsQuestClaimed(save, slot)) return QuestState::Claimed;
    return QuestProgress(save, slot) >= quest.neededProgressAmount ? QuestState::Completed : QuestState::OnGoing;
}

// Returns only the quests that this very call completes. With 10 needed, going from 8 to 13
// reports the quest, and going from 13 to 14 does not. Premium quests gather progress before the
// pass is bought too, so they may be ready to claim once it is.
std::vector<QuestSlot> ApplyProgress(BattlePassSaveData& save, const PassContent& content, QuestType type, int amount,
                                     const std::vector<int>& equippedHeroes) {
    std::vector<QuestSlot> completed;
    // Progress can therefore not be lowered through here.
    if (amount <= 0) return completed;
    for (const auto& [slot, quest] : ActiveQuests(save, content)) {
        if (quest->questType != type) continue;
        if (quest->isHeroRelatedQuest && std::ranges::count(equippedHeroes, quest->heroData) == 0) continue;
        auto& progress = ProgressList(save, slot.frequency);
        auto& claims = ClaimList(save, slot.frequency);
        PadTo(progress, slot.position + 1);
        PadTo(claims, slot.position + 1);
        const int old = progress[slot.position];
        // Counting goes on past the goal. Saturating keeps a huge total from wrapping to a
        // negative number, which would make a finished quest look unfinished.
        progress[slot.position] = SaturatingAdd(old, amount);
        if (old < quest->neededProgressAmount && progress[slot.position] >= quest->neededProgressAmount &&
            !claims[slot.position])
            completed.push_back(slot);
    }
    return completed;
}

bool CanClaimQuest(const BattlePassSaveData& save, QuestSlot slot, const QuestData& quest) {
    // A finished premium quest waits here until the pass is bought; its progress is not lost.
    if (IsPremiumQuest(save, slot, quest) && !save.isBattlePassPurchased) return false;
    return StateOf(save, slot, quest) == QuestState::Completed;
}

int ClaimableQuestCount(const BattlePassSaveData& save, const PassContent& content) {
    return static_cast<int>(std::ranges::count_if(ActiveQuests(save, content), [&save](const auto& entry) {
        return CanClaimQuest(save, entry.first, *entry.second);
    }));
}

int ClaimQuest(BattlePassSaveData& save, QuestSlot slot, const QuestData& quest) {
    // 0 means nothing to pay. Checking here as well as in the interface keeps a second press from
    // being paid twice, since the first one sets the claim.
    if (!CanClaimQuest(save, slot, quest)) return 0;
    auto& claims = ClaimList(save, slot.frequency);
    PadTo(claims, slot.position + 1);
    claims[slot.position] = true;
    return quest.rewardAmount;
}

// Keeps the stored order while dropping indexes the content lacks, repeats and finished quests.
// With {2, 2, 9, 0}, five seasonal quests and quest 0 finished, only {2} is left.
std::vector<int> SettleTrackedQuests(const std::vector<int>& stored, const BattlePassSaveData& save,
                                     const PassContent& content) {
    std::vector<int> kept;
    for (const int index : stored) {
        if (!HasIndex(content.seasonalQuests, index) || std::ranges::count(kept, index) > 0) continue;
        const QuestSlot slot{QuestFrequency::Seosonal, index};
        if (QuestProgress(save, slot) < content.seasonalQuests[index].neededProgressAmount) kept.push_back(index);
    }
    return kept;
}

// When it returns false the record is unchanged, so the caller can tell whether a swap took place.
bool RerollDailyQuest(BattlePassSaveData& save, const PassContent& content, int position) {
    if (!HasIndex(save.dailyQuestIndexes, position)) return false;
    std::vector<int> others;
    for (int index = 0; index < Count(content.dailyQuests); ++index) {
        // Leaves out every quest drawn now, including the one to be replaced, so the swap brings a
        // different quest and no repeat.
        if (std::ranges::count(save.dailyQuestIndexes, index) == 0) others.push_back(index);
    }
    if (others.empty()) return false;
    save.dailyQuestIndexes[position] = Random::Pick(others);
    PadTo(save.dailyQuestProgress, position + 1);
    PadTo(save.dailyQuestRewardsClaimed, position + 1);
    // Progress and claim belong to the position, so without a reset the new quest would inherit
    // those of the old one.
    save.dailyQuestProgress[position] = 0;
    save.dailyQuestRewardsClaimed[position] = false;
    return true;
}

}  // namespace qs
