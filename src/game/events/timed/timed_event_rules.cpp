/*
 * Works out which timed event applies, what a stored record turns into, and how a gain is shown on
 * the label. The functions take the stored text and the time as arguments, without reading the
 * clock or storage themselves. SettleIntroduction and SettleFund pair the record with a flag that
 * tells the caller to write it back. ChooseTimedEvent builds on the settled introduction, and
 * PlanLabelGain on BarAt, which places a progress between two rows.
 */
#include "game/events/timed/timed_event_rules.h"

#include <fmt/format.h>

#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/storage/record.h"
#include "game/core/util/texts.h"
#include "game/events/event_calendar.h"
#include "game/shop/funds/fund_rules.h"
#include "game/shop/tracks/track_claims.h"

namespace qs {
namespace {

std::optional<DateTime> ReadDate(std::string_view text) { return DateTime::ParseExact(text, "yyyy-MM-dd"); }

// The date drops the time of day, so a step can be shorter than three full days: begun on the 1st
// at 15:00, it ends as the 4th begins, after 2 days and 9 hours.
TimedEventManualEventSaveData NextIntroductionStep(int shownCount, DateTime now) {
    return {SaturatingAdd(shownCount, 1), DateText(now.AddDays(IntroductionDays))};
}

}  // namespace

std::string DateText(DateTime moment) { return moment.Format("yyyy-MM-dd"); }

std::pair<TimedEventManualEventSaveData, bool> SettleIntroduction(const std::optional<std::string>& storedText,
                                                                  DateTime now) {
    if (!storedText) return {NextIntroductionStep(0, now), true};
    const auto record = ParseRecord<TimedEventManualEventSaveData>(TimedEventKeys::Introduction, *storedText);
    const auto expiry = record ? ReadDate(record->currentEventExpiryDate) : std::nullopt;
    if (!expiry) return {{IntroductionOverCount, DateText(now.AddDays(IntroductionDays))}, true};
    // A count below 1 would pick no definition, expired or not.
    if (record->shownCount < 1) return {NextIntroductionStep(0, now), true};
    // The new step is dated from now: count 1 that ran out weeks ago becomes 2 with a fresh
    // expiry. Count 3 becomes 4, which ends the introduction, and 4 is not stepped further.
    if (*expiry <= now && record->shownCount <= IntroductionEventCount) {
        Log::Info("Timed Event Manual Events data has expired. Creating clean save data.");
        return {NextIntroductionStep(record->shownCount, now), true};
    }
    return {*record, false};
}

std::optional<TimedEventConfig> ChooseTimedEvent(const std::vector<TimedEventConfig>& configs,
                                                 const TimedEventManualEventSaveData& introduction,
                                                 const TimedEventConfig* firstLive) {
    if (configs.empty()) return std::nullopt;
    if (introduction.shownCount > IntroductionEventCount) {
        if (!firstLive) return std::nullopt;
        return *firstLive;
    }
    const auto expiry = ReadDate(introduction.currentEventExpiryDate);
    if (!expiry || introduction.shownCount < 1) return std::nullopt;
    // The list wraps around when it is shorter than the introduction: with two definitions, count
    // 3 gives (3 - 1) % 2 = 0, the first again.
    TimedEventConfig copy = configs[(introduction.shownCount - 1) % configs.size()];
    // Counts back from the expiry to the first day, the 4th giving the 1st. The change is made to
    // the copy, so the event table keeps its own schedule.
    copy.Schedule.StartDayIndex = Extentions::GetStartDayForDate(expiry->AddDays(-IntroductionDays), 9);
    return copy;
}

TimedEventFundSaveData CleanFund(int rowCount, DateTime eventEnd) {
    const std::string flags = UnclaimedFlags(rowCount);
    return {.endDate = DateText(eventEnd), .freeFlags = flags, .paidFlags = flags};
}

std::pair<TimedEventFundSaveData, bool> SettleFund(const std::optional<std::string>& storedText, int rowCount,
                                                   DateTime eventEnd, DateTime now) {
    auto record = storedText ? ParseRecord<TimedEventFundSaveData>(TimedEventKeys::Fund, *storedText) : std::nullopt;
    const auto end = record ? ReadDate(record->endDate) : std::nullopt;
    if (end && *end <= now) {
        Log::Info("Timed Event Fund has expired. Creating clean save data.");
    }
    // A missing record, an unreadable date and a passed end all lead to the clean fund.
    if (!end || *end <= now) return {CleanFund(rowCount, eventEnd), true};
    const std::string flags = UnclaimedFlags(rowCount);
    // Flags go by row, so their length must match the table. A mismatch resets that track's flags
    // alone; the progress and the purchase are kept.
    if (Count(record->freeFlags) != rowCount) record->freeFlags = flags;
    if (Count(record->paidFlags) != rowCount) record->paidFlags = flags;
    return {*record, false};
}

RewardState FreeCellState(const TimedEventFundSaveData& fund, const RowRewardsData& row, int rowIndex) {
    return qs::FreeCellState(fund.freeFlags, row, rowIndex, fund.progressLevel);
}

RewardState PaidCellState(const TimedEventFundSaveData& fund, const RowRewardsData& row, int rowIndex) {
    return qs::PaidCellState(fund.paidFlags, row, rowIndex, fund.progressLevel, fund.isFundPurchased);
}

std::vector<RewardData> ClaimAllClaimable(const FundRewardsData& track, TimedEventFundSaveData& fund) {
    return ClaimTrack(track, fund.progressLevel, {fund.freeFlags, fund.paidFlags, fund.isFundPurchased});
}

int ClaimableRewardCount(const FundRewardsData& track, const TimedEventFundSaveData& fund) {
    return CountClaimableRewards(track, fund.progressLevel, fund.freeFlags, fund.paidFlags, fund.isFundPurchased);
}

std::map<RewardType, int> TotalPaidRewardsCount(const FundRewardsData& track) {
    std::map<RewardType, int> totals;
    for (const RowRewardsData& row : track.rowRewardsDatas) {
        for (const RewardData& reward : row.paidRewards) {
            totals[reward.rewardType] = SaturatingAdd(totals[reward.rewardType], reward.quantity);
        }
    }
    return totals;
}

bool FundRewardPays(RewardType type) {
    // The events' tickets pay nothing on their own track.
    return type != RewardType::EventTicket && FundPaysReward(type);
}

std::string FundCountdownText(int remainingSeconds, int repeatDayFrequency) {
    double seconds = remainingSeconds;
    // With 0 seconds left and a repeat of 7 days, the text shows 7 days. The product is formed as
    // a double, so a large repeat cannot overflow int.
    if (remainingSeconds < 1) seconds += static_cast<double>(repeatDayFrequency) * 86400;
    return Extentions::GetTimeTextFromTimeSpan(TimeSpan::FromSeconds(seconds));
}

std::string TrackBar::Text() const {
    return fmt::format("{}/{}", SaturatingAdd(value, -min), SaturatingAdd(max, -min));
}

// Relies on rows in ascending order of rowUnlockValue. A progress equal to a row's value counts as
// reached: with rows at 10, 25 and 40, progress 25 gives min 25, max 40 and nextRow 2, while
// progress 8 gives min 0 and max 10.
TrackBar BarAt(const FundRewardsData& track, int progress) {
    const auto& rows = track.rowRewardsDatas;
    TrackBar bar{.value = progress};
    if (rows.empty()) return bar;
    const auto next =
        std::ranges::find_if(rows, [&](const RowRewardsData& row) { return progress < row.rowUnlockValue; });
    bar.nextRow = next == rows.end() ? -1 : static_cast<int>(next - rows.begin());
    bar.max = next == rows.end() ? rows.back().rowUnlockValue : next->rowUnlockValue;
    for (const RowRewardsData& row : rows) {
        if (progress >= row.rowUnlockValue) bar.min = row.rowUnlockValue;
    }
    return bar;
}

LabelGain PlanLabelGain(const FundRewardsData& track, int progressLevel, int storedGain) {
    // The inner max keeps the bounds of clamp in order for a negative progress. A stored 30 at
    // progress 12 becomes 12, so the bar starts from 0.
    const int gain = std::clamp(storedGain, 0, std::max(0, progressLevel));
    const int start = progressLevel - gain;
    LabelGain plan{.start = BarAt(track, start), .gain = gain};
    TrackBar bar = plan.start;
    // With rows at 10, 25 and 40, progress 30 and gain 22, the stretches are 8 to 10, 10 to 25 and
    // 25 to 30; the last reaches no row. The target is always above current, so the loop ends.
    for (int current = start; current < progressLevel;) {
        const TrackBar ahead = BarAt(track, current);
        GainSegment segment{.target = progressLevel};
        if (ahead.nextRow >= 0) {
            const int unlock = track.rowRewardsDatas[ahead.nextRow].rowUnlockValue;
            segment.target = std::min(unlock, progressLevel);
            if (segment.target == unlock) {
                segment.reachedRow = ahead.nextRow;
                const TrackBar reached = BarAt(track, unlock);
                bar = {.min = unlock, .max = reached.max, .value = unlock, .nextRow = reached.nextRow};
            }
        }
        bar.value = segment.target;
        segment.after = bar;
        plan.segments.push_back(segment);
        current = segment.target;
    }
    return plan;
}

}  // namespace qs
