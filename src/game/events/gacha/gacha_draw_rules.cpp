/*
 * Decides what a press of a draw button wins, and words the counters and milestones around it. A
 * batch is rolled in full first, its bonuses follow from the thresholds that the draw count
 * crosses, and only then is the book written, so each roll of a batch sees the same stock. The
 * book carries the counts from one call to the next; the text and state helpers only read.
 */
#include "game/events/gacha/gacha_draw_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "game/core/util/texts.h"

namespace qs::GachaDraws {
namespace {

/// floor(value / period) for counts of 0 and more.
int Cycles(int value, int period) { return period > 0 ? std::max(0, value) / period : 0; }

// The limit is tested first because GetPrizeRemaining answers 0 for a prize without one, which
// would read as sold out.
bool HasStock(const GachaEventConfig& config, const GachaDrawBook* book, int index, int week) {
    return config.PrizeEntries[index].Limit <= 0 || !book || book->GetPrizeRemaining(&config, index, week) > 0;
}

}  // namespace

// A positive GuaranteeEveryDraws takes precedence over DrawsNeedCount; a negative count becomes 0,
// which callers take as no guarantee.
int GetDrawsNeedCount(const GachaEventConfig* config) {
    if (!config || !config->UltimatePrize) return 0;
    const GachaUltimatePrize& prize = *config->UltimatePrize;
    return prize.GuaranteeEveryDraws > 0 ? prize.GuaranteeEveryDraws : std::max(0, prize.DrawsNeedCount);
}

int RollPrizeIndexWithLimits(const GachaEventConfig& config, const GachaDrawBook* book, int week) {
    std::vector<int> eligible;
    double total = 0;
    for (int i = 0; i < Count(config.PrizeEntries); ++i) {
        if (!HasStock(config, book, i, week)) continue;
        eligible.push_back(i);
        total += std::max(0.f, config.PrizeEntries[i].Chance);
    }
    if (eligible.empty()) return -1;
    // With no positive weight among the eligible prizes, each has the same chance.
    if (total <= 0) return eligible[Random::Range(0, Count(eligible))];
    // With weights 1 and 3 and a random value of 0.5 the target is 2; the running sum goes 1, then
    // 4, so the second prize is taken. Weights need not add up to 1 or 100, since the target
    // scales with their total.
    const double target = total * Random::Value();
    double sum = 0;
    for (const int index : eligible) {
        sum += std::max(0.f, config.PrizeEntries[index].Chance);
        if (sum >= target) return index;
    }
    return eligible.back();
}

// Stock is judged by `pending` alone, as the book does not yet hold the wins of the running batch.
// An index beyond `pending` counts as not taken, and an entry without an item is passed over.
int FindLimitedRewardIndex(const GachaEventConfig& config, const GachaDrawBook* /*book*/, int /*week*/,
                           const std::vector<int>& pending) {
    for (const bool ultimate : {false, true}) {
        for (int i = 0; i < Count(config.PrizeEntries); ++i) {
            const GachaPrizeEntry& entry = config.PrizeEntries[i];
            const int taken = HasIndex(pending, i) ? pending[i] : 0;
            if (entry.ItemBoxType && entry.Limit > 0 && entry.isUltimatePrize == ultimate && entry.Limit - taken > 0)
                return i;
        }
    }
    return -1;
}

GachaDrawBatch Draw(const GachaEventConfig& config, GachaDrawBook* book, int week, int count, int limitedRewardCycle) {
    GachaDrawBatch batch;
    batch.oldCount = book ? book->GetDrawCount(&config, week) : 0;
    for (int i = 0; i < count; ++i) {
        const int index = RollPrizeIndexWithLimits(config, book, week);
        if (index < 0) continue;
        const GachaPrizeEntry& entry = config.PrizeEntries[index];
        batch.draws.push_back({index, entry.ItemBoxType, entry.RewardAmount});
    }
    // What the limited rewards may still take: the stored wins and this batch's.
    std::vector<int> pending(config.PrizeEntries.size(), 0);
    for (int i = 0; i < Count(config.PrizeEntries); ++i) {
        if (config.PrizeEntries[i].Limit <= 0) continue;
        pending[i] = book ? book->GetPrizeUsedCount(&config, i, week) : 0;
        // The comparison adds 1 for each draw of this prize. Several draws of one batch can win
        // the same prize, so the sum may pass the limit; FindLimitedRewardIndex then treats it as
        // used up.
        for (const DrawResult& result : batch.draws) pending[i] = SaturatingAdd(pending[i], result.PrizeIndex == i);
    }
    batch.newCount = SaturatingAdd(batch.oldCount, count);

    if (limitedRewardCycle >= 1) {
        // One bonus for each multiple crossed: from 95 to 205 draws with a cycle of 100 the counts
        // are 0 and 2, so there are two hits.
        for (int hit = Cycles(batch.newCount, limitedRewardCycle) - Cycles(batch.oldCount, limitedRewardCycle); hit > 0;
             --hit) {
            const int index = FindLimitedRewardIndex(config, book, week, pending);
            // Nothing changes `pending` after a failed search, so further hits would end the same
            // way.
            if (index < 0 || config.PrizeEntries[index].RewardAmount <= 0) break;
            const GachaPrizeEntry& entry = config.PrizeEntries[index];
            batch.bonuses.push_back({index, entry.ItemBoxType, entry.RewardAmount});
            // The next hit must see this bonus as taken: a prize with one left is given once, and
            // the hit after it moves on to another.
            pending[index] = SaturatingAdd(pending[index], 1);
        }
    }
    const int period = GetDrawsNeedCount(&config);
    if (period >= 1 && config.UltimatePrize && config.UltimatePrize->ItemBoxType) {
        // Counted like the limited cycle, but no stock is consulted, so each crossing pays.
        for (int hit = Cycles(batch.newCount, period) - Cycles(batch.oldCount, period); hit > 0; --hit) {
            batch.bonuses.push_back({DrawResult::UltimatePrizeIndex, config.UltimatePrize->ItemBoxType,
                                     std::max(1, config.UltimatePrize->RewardAmount)});
        }
    }

    if (book) {
        for (const auto* list : {&batch.draws, &batch.bonuses}) {
            for (const DrawResult& result : *list) {
                // The ultimate prize carries index -1 and has no row in the table, so there is no
                // win to record.
                if (result.PrizeIndex < 0) continue;
                book->SetPrizeUsedCount(&config, result.PrizeIndex, week,
                                        SaturatingAdd(book->GetPrizeUsedCount(&config, result.PrizeIndex, week), 1));
                // Wins and amounts are kept apart: a prize of 50 pieces adds 1 to the used count
                // above and 50 here.
                book->SetPrizeWeekCount(
                    &config, result.PrizeIndex, week,
                    SaturatingAdd(book->GetPrizeWeekCount(&config, result.PrizeIndex, week), result.Amount));
            }
        }
        // Nothing above touches the stored draw count, so it is still `oldCount` here and ends up
        // at `newCount`.
        book->AddDrawCount(&config, week, count);
    }

    const int cycle = std::max(1, limitedRewardCycle);
    // Only the last multiple is reported: 95 to 205 with a cycle of 100 gives 200. It is set even
    // when no limited prize was left to give.
    if (Cycles(batch.oldCount, cycle) < Cycles(batch.newCount, cycle))
        batch.limitedCycleReached = cycle * Cycles(batch.newCount, cycle);
    if (period >= 1 && Cycles(batch.oldCount, period) < Cycles(batch.newCount, period))
        batch.guaranteeReached = period * Cycles(batch.newCount, period);
    return batch;
}

std::vector<std::pair<CurrencyType, int>> Rewards(const GachaDrawBatch& batch) {
    std::vector<std::pair<CurrencyType, int>> rewards;
    for (const auto* list : {&batch.draws, &batch.bonuses}) {
        for (const DrawResult& result : *list) {
            if (result.Item && result.Amount > 0) rewards.emplace_back(*result.Item, result.Amount);
        }
    }
    return rewards;
}

std::string EndTimeText(std::int64_t seconds) { return Extentions::DaysClockText(seconds); }

// With a period of 50, 120 draws leave 30. At exactly 50 draws the text shows 50 again, counting
// towards the next one; 0 appears only without a period.
std::string UltimateText(const GachaEventConfig* config, int weekDraws) {
    const int period = GetDrawsNeedCount(config);
    const int left = period > 0 ? period - std::max(0, weekDraws) % period : 0;
    return fmt::format("<color=yellow>{}</color> draws needed", left);
}

std::string LimitedText(int weekDraws, int limitedRewardCycle) {
    const int cycle = std::max(1, limitedRewardCycle);
    return fmt::format("Draw <color=yellow>{}</color> more time(s) to win <color=yellow>Limited Reward</color>",
                       cycle - std::max(0, weekDraws) % cycle);
}

// A stored claim is looked at first, so it stands whatever the draw count is. A milestone that
// needs 0 draws is claimable at once.
RedeemState StateOf(const GachaEventConfig& config, const GachaDrawBook& book, int index, int week) {
    if (book.IsRedeemClaimed(&config, index, week)) return RedeemState::Claimed;
    if (!HasIndex(config.RedeemEntries, index)) return RedeemState::Locked;
    return book.GetDrawCount(&config, week) >= std::max(0, config.RedeemEntries[index].DrawCount)
               ? RedeemState::Claimable
               : RedeemState::Locked;
}

std::string RedeemText(const GachaRedeemEntry& entry, RedeemState state, int weekDraws) {
    if (state == RedeemState::Claimed) return "Claimed";
    const int needed = std::max(0, entry.DrawCount);
    // Draws past the goal are not shown: 130 of 100 reads 100/100. `needed` is at least 0, which
    // clamp requires of its upper bound.
    return fmt::format("<color={}>{}</color><color=#FFC159>/{}</color>",
                       state == RedeemState::Claimable ? "green" : "red", std::clamp(weekDraws, 0, needed), needed);
}

// The share is a fraction of 1: 0.125 gives 12.50%.
std::string PercentText(float share) { return fmt::format("{:.2f}%", share * 100.0); }

}  // namespace qs::GachaDraws
