#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/date_time.h"
#include "game/core/currency/currency_type.h"
#include "game/events/timed/timed_event_config.h"
#include "game/shop/tracks/claimable_reward_label.h"

namespace qs {

/// The fund of the event now running. It is not keyed by event: a new one starts clean because the old end has passed.
struct TimedEventFundSaveData {
    int progressLevel = 0;
    /// The server date on whose midnight the event ends, "yyyy-MM-dd".
    std::string endDate;
    /// One character a row: '1' once its free cell is claimed.
    std::string freeFlags;
    /// One character a row: '1' once its paid cells are claimed; they share it.
    std::string paidFlags;
    bool isFundPurchased = false;
};
BOOST_DESCRIBE_STRUCT(TimedEventFundSaveData, (), (progressLevel, endDate, freeFlags, paidFlags, isFundPurchased))

/// The introduction: the first three events a player meets, each for three days, taken in order from the list.
struct TimedEventManualEventSaveData {
    /// Steps taken: 1 to 3 are introductions, and from 4 on the calendar decides.
    int shownCount = 0;
    /// The server date on whose midnight the current introduction ends, "yyyy-MM-dd".
    std::string currentEventExpiryDate;
};
BOOST_DESCRIBE_STRUCT(TimedEventManualEventSaveData, (), (shownCount, currentEventExpiryDate))

namespace TimedEventKeys {
inline constexpr std::string_view Fund = "TimedEventFundSaveData";
inline constexpr std::string_view Introduction = "TimedEventManualEventsSaveData";
inline constexpr std::string_view LastLevelGain = "TimedEventLastLevelGainedProgress";
}  // namespace TimedEventKeys

inline constexpr int IntroductionEventCount = 3;
inline constexpr int IntroductionDays = 3;
/// What an unreadable introduction record becomes: the introduction is over.
inline constexpr int IntroductionOverCount = 10;

/// "yyyy-MM-dd"
std::string DateText(DateTime moment);

/// The introduction record of a scene from the stored text (none when absent), taking at most one step.
std::pair<TimedEventManualEventSaveData, bool> SettleIntroduction(const std::optional<std::string>& storedText,
                                                                  DateTime now);

/// The event of this scene: an introduction while it lasts, else the first of those live today (null for none).
/// An introduction is a copy of its definition that starts on the introduction's first day.
std::optional<TimedEventConfig> ChooseTimedEvent(const std::vector<TimedEventConfig>& configs,
                                                 const TimedEventManualEventSaveData& introduction,
                                                 const TimedEventConfig* firstLive);

/// A fund with nothing gained or claimed.
TimedEventFundSaveData CleanFund(int rowCount, DateTime eventEnd);

/// The stored fund, or a clean one when there is none, it cannot be read or it has ended; and whether that clean one
/// must be written. Flags of another length start afresh in memory.
std::pair<TimedEventFundSaveData, bool> SettleFund(const std::optional<std::string>& storedText, int rowCount,
                                                   DateTime eventEnd, DateTime now);

RewardState FreeCellState(const TimedEventFundSaveData& fund, const RowRewardsData& row, int rowIndex);
RewardState PaidCellState(const TimedEventFundSaveData& fund, const RowRewardsData& row, int rowIndex);

/// Marks every claimable cell claimed and lists what they give: each row's free cell, then its paid ones.
std::vector<RewardData> ClaimAllClaimable(const FundRewardsData& track, TimedEventFundSaveData& fund);

/// Claimable reward items, counted from the record.
int ClaimableRewardCount(const FundRewardsData& track, const TimedEventFundSaveData& fund);

/// The summed quantities of the paid track.
std::map<RewardType, int> TotalPaidRewardsCount(const FundRewardsData& track);

/// Whether a cell of this track pays a reward of that type: mount and event rewards pay nothing here.
bool FundRewardPays(RewardType type);

/// "2D 3H 4M", or "3H 4M 5S" under a day. An event that has just ended counts down to its next occurrence.
std::string FundCountdownText(int remainingSeconds, int repeatDayFrequency);

/// The label's bar: the rows before and after a progress.
struct TrackBar {
    int min = 0;
    int max = 0;
    int value = 0;
    /// The first row not reached yet, or -1.
    int nextRow = -1;

    /// "8/10"
    std::string Text() const;
};
TrackBar BarAt(const FundRewardsData& track, int progress);

/// One stretch of the label's gain animation.
struct GainSegment {
    int target = 0;
    /// The row that the stretch reaches, or -1.
    int reachedRow = -1;
    /// The bar from then on.
    TrackBar after;
};

/// The gain of the last level, shown once from where it began to the fund's progress.
struct LabelGain {
    TrackBar start;
    int gain = 0;
    std::vector<GainSegment> segments;
};
/// A stored gain beyond the progress (left from an ended event) counts only up to it.
LabelGain PlanLabelGain(const FundRewardsData& track, int progressLevel, int storedGain);

}  // namespace qs
