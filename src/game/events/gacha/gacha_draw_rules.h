#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/events/gacha/gacha_draw_save.h"

namespace qs {

/// One prize of a draw batch. The ultimate prize has no index in the table.
struct DrawResult {
    static constexpr int UltimatePrizeIndex = -1;

    int PrizeIndex = UltimatePrizeIndex;
    std::optional<CurrencyType> Item;
    int Amount = 0;
};

/// What one press of a draw button wins, fixed and stored before anything is shown or paid.
struct GachaDrawBatch {
    std::vector<DrawResult> draws;
    /// The limited rewards, then the ultimate prizes.
    std::vector<DrawResult> bonuses;
    int oldCount = 0;
    int newCount = 0;
    /// The draw count of the cycle or period reached, once a batch.
    std::optional<int> limitedCycleReached;
    std::optional<int> guaranteeReached;
};

namespace GachaDraws {

inline constexpr int DefaultLimitedRewardCycle = 100;

/// The period of the ultimate prize; 0 for none.
int GetDrawsNeedCount(const GachaEventConfig* config);

/// A prize by the weights of those with stock left before this batch; -1 when none is left. Without a book no limit
/// holds.
int RollPrizeIndexWithLimits(const GachaEventConfig& config, const GachaDrawBook* book, int week);

/// The first limited prize with stock left after `pending` wins of each, the ultimate ones last; -1 for none.
int FindLimitedRewardIndex(const GachaEventConfig& config, const GachaDrawBook* book, int week,
                           const std::vector<int>& pending);

/// Rolls `count` draws, adds the bonuses whose thresholds they cross and writes all of it into the book. A failed roll
/// still counts as a draw.
GachaDrawBatch Draw(const GachaEventConfig& config, GachaDrawBook* book, int week, int count,
                    int limitedRewardCycle = DefaultLimitedRewardCycle);

/// The draws and then the bonuses, without what pays nothing: what is granted and shown.
std::vector<std::pair<CurrencyType, int>> Rewards(const GachaDrawBatch& batch);

/// "2 day(s) 05:03:09"
std::string EndTimeText(std::int64_t seconds);
/// "<color=yellow>12</color> draws needed"
std::string UltimateText(const GachaEventConfig* config, int weekDraws);
/// "Draw <color=yellow>95</color> more time(s) to win <color=yellow>Limited Reward</color>"
std::string LimitedText(int weekDraws, int limitedRewardCycle = DefaultLimitedRewardCycle);

/// How a milestone stands this week.
enum class RedeemState { Locked, Claimable, Claimed };
RedeemState StateOf(const GachaEventConfig& config, const GachaDrawBook& book, int index, int week);
/// "Claimed", or the draws of the week out of those needed, green once reached.
std::string RedeemText(const GachaRedeemEntry& entry, RedeemState state, int weekDraws);

/// "12.50%"
std::string PercentText(float share);

}  // namespace GachaDraws
}  // namespace qs
