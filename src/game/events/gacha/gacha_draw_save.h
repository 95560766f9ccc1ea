#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/describe.hpp>

#include "game/events/gacha/gacha_schedule.h"

namespace qs {

struct GachaPanelPrizeSave {
    int index = 0;
    /// Wins this week, draws and bonuses; what the weekly limit consumes.
    int usedCount = 0;
    /// The amount of it won this week.
    int weekCount = 0;
};
BOOST_DESCRIBE_STRUCT(GachaPanelPrizeSave, (), (index, usedCount, weekCount))

struct GachaPanelRedeemSave {
    int index = 0;
    /// 1 once claimed.
    int claimedCount = 0;
};
BOOST_DESCRIBE_STRUCT(GachaPanelRedeemSave, (), (index, claimedCount))

struct GachaPanelEventSave {
    std::uint32_t stableId = 0;
    /// Or `GlobalWeekIndex` for a draw counter of all weeks.
    int weekIndex = 0;
    int drawCount = 0;
    std::vector<GachaPanelPrizeSave> prizeEntries;
    std::vector<GachaPanelRedeemSave> redeemEntries;
};
BOOST_DESCRIBE_STRUCT(GachaPanelEventSave, (), (stableId, weekIndex, drawCount, prizeEntries, redeemEntries))

/// Every week of every event that was ever touched, in the order they were.
struct GachaPanelSaveData {
    int version = 1;
    std::vector<GachaPanelEventSave> events;
};
BOOST_DESCRIBE_STRUCT(GachaPanelSaveData, (), (version, events))

/// The draws, wins and milestone claims of each event week, over the stored record. A week that nothing touched reads
/// 0 everywhere; counts never go below 0, and sums stop at the largest int.
class GachaDrawBook {
public:
    static constexpr int GlobalWeekIndex = -1;

    /// Draw counts of all weeks add up under `GlobalWeekIndex` when this is off.
    bool resetDrawCountPerWeek = true;
    /// A limited prize's wins never pass its limit.
    bool clampPrizeCountsToLimit = true;

    /// Indexes the record; of two entries for one week, the later is the one used, and both are kept.
    void Load(GachaPanelSaveData data);
    const GachaPanelSaveData& Data() const { return data_; }

    int GetDrawCount(const GachaEventConfig* config, int week) const;
    void SetDrawCount(const GachaEventConfig* config, int week, int value);
    /// Returns the new count.
    int AddDrawCount(const GachaEventConfig* config, int week, int delta);

    int GetPrizeUsedCount(const GachaEventConfig* config, int index, int week) const;
    int GetPrizeWeekCount(const GachaEventConfig* config, int index, int week) const;
    void SetPrizeUsedCount(const GachaEventConfig* config, int index, int week, int value);
    void SetPrizeWeekCount(const GachaEventConfig* config, int index, int week, int value);
    /// 0 for a prize without a limit.
    int GetPrizeRemaining(const GachaEventConfig* config, int index, int week) const;
    /// For tools and tests; nothing in the game sets what is left but by the draws.
    void SetPrizeRemaining(const GachaEventConfig* config, int index, int week, int remaining);
    int ClampPrizeCount(const GachaEventConfig* config, int index, int value) const;

    int GetRedeemClaimCount(const GachaEventConfig* config, int index, int week) const;
    void SetRedeemClaimCount(const GachaEventConfig* config, int index, int week, int value);
    bool IsRedeemClaimed(const GachaEventConfig* config, int index, int week) const {
        return GetRedeemClaimCount(config, index, week) > 0;
    }
    void SetRedeemClaimed(const GachaEventConfig* config, int index, int week, bool claimed) {
        SetRedeemClaimCount(config, index, week, claimed ? 1 : 0);
    }

    /// Forgets a week, and with `clearGlobalDraw` the draw count of all weeks.
    /// For tools and tests; nothing in the game forgets a week yet, as each week keeps a key of its own.
    void ClearEventData(const GachaEventConfig* config, int week, bool clearGlobalDraw);

    static std::uint64_t MakeKey(std::uint32_t stableId, int week) { return GachaInstanceKey(stableId, week); }

private:
    const GachaPanelEventSave* Find(std::uint32_t stableId, int week) const;
    GachaPanelEventSave& FindOrAdd(std::uint32_t stableId, int week);
    void Reindex();

    GachaPanelSaveData data_;
    /// Positions in `data_.events`.
    std::unordered_map<std::uint64_t, std::size_t> index_;
};

}  // namespace qs
