/*
 * Works out limits, claims, labels and display order of packs purely from the pack's data and the
 * counts passed in. Nothing is stored here: `AfterClaim` returns the new counts and the caller
 * must keep them. `FreeLimit` and `RewardLimit` settle the raw fields, and the other claim rules
 * go through them.
 */
#include "game/events/event_packs.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/math.h"

namespace qs {

// A limit of 3 gives 3 even without the flag; the flag with a limit of 0 gives 1.
int EventPackData::FreeLimit() const { return FreeClaimLimit > 0 || HasFreeClaim ? std::max(1, FreeClaimLimit) : 0; }

// `MaxClaimCount` steps in whenever `RewardClaimLimit` is not positive, even for -1: with -1 and 5
// the limit is 5. A pack is therefore endless only if `MaxClaimCount` is not positive either.
int EventPackData::RewardLimit() const {
    if (RewardClaimLimit > 0) return RewardClaimLimit;
    return MaxClaimCount > 0 ? MaxClaimCount : RewardClaimLimit;
}

namespace EventPacks {

std::string ToRoman(int number) {
    constexpr const char* Numerals[] = {"I", "II", "III", "IV", "V", "VI"};
    return number >= 1 && number <= 6 ? Numerals[number - 1] : std::to_string(number);
}

void AutoNamePacks(std::vector<EventPackData>& packs, const std::string& baseName) {
    int counter = 1;
    // The numeral advances only on packs without the free flag, so paid, free, paid become "I",
    // "Free Gift", "II" after the base name.
    for (EventPackData& pack : packs)
        pack.PackName = pack.HasFreeClaim ? "Free Gift" : baseName + " " + ToRoman(counter++);
}

void CopyRewardsFromFirstPack(std::vector<EventPackData>& packs) {
    // Amounts stay each pack's own and are matched to the copied rewards by index.
    for (std::size_t i = 1; i < packs.size(); ++i) packs[i].RewardsList = packs[0].RewardsList;
}

bool HasRewardRemaining(const EventPackData& pack, Counts counts) {
    const int limit = pack.RewardLimit();
    return limit < 0 || counts.reward < limit;
}

bool IsFreeClaimAvailable(ButtonType row, const EventPackData& pack, Counts counts) {
    return row == ButtonType::Reward && counts.free < pack.FreeLimit();
}

bool IsPackExhausted(ButtonType row, const EventPackData& pack, Counts counts) {
    switch (row) {
        // A rewarded row is used up only when both kinds are: with limits of 1 free and 3
        // rewarded, counts of 1 and 2 still leave a claim.
        case ButtonType::Reward: return !IsFreeClaimAvailable(row, pack, counts) && !HasRewardRemaining(pack, counts);
        case ButtonType::IAP: return !HasRewardRemaining(pack, counts);
        case ButtonType::None: return true;
    }
    return true;
}

Counts AfterClaim(const EventPackData& pack, Counts counts, PackClaimType type) {
    if (type == PackClaimType::Free) {
        if (pack.FreeLimit() > 0) counts.free = std::min(SaturatingAdd(counts.free, 1), pack.FreeLimit());
    } else if (pack.RewardLimit() > 0) {
        // Every type but `Free` counts here. The cap also pulls a count above the limit back down:
        // 5 under a limit of 3 becomes 3.
        counts.reward = std::min(SaturatingAdd(counts.reward, 1), pack.RewardLimit());
    }
    return counts;
}

std::string LimitText(ButtonType row, const EventPackData& pack, Counts counts) {
    const int limit = pack.RewardLimit();
    const auto text = [](int remaining, int of) { return fmt::format("Limit: {}/{}", std::max(0, remaining), of); };
    if (row == ButtonType::IAP) return limit > 0 ? text(limit - counts.reward, limit) : "";
    if (row != ButtonType::Reward) return "";
    // Free claims are shown until they run out, then the rewarded ones. With limits 1 and 3, no
    // claims give "Limit: 1/1", counts 1 and 1 give "Limit: 2/3", and 1 and 3 give nothing,
    // whereas a paid row would show "Limit: 0/3".
    if (pack.FreeLimit() > 0 && counts.free < pack.FreeLimit())
        return text(pack.FreeLimit() - counts.free, pack.FreeLimit());
    if (HasRewardRemaining(pack, counts) && limit > 0) return text(limit - counts.reward, limit);
    return "";
}

std::vector<int> DisplayOrder(const std::vector<bool>& exhausted) {
    std::vector<int> positions(exhausted.size());
    int next = 0;
    // The first pass numbers the packs still open, the second the exhausted ones. For {true,
    // false, true, false} the positions are {2, 0, 3, 1}, indexed by pack.
    for (const bool sinks : {false, true}) {
        for (std::size_t i = 0; i < exhausted.size(); ++i) {
            if (exhausted[i] == sinks) positions[i] = next++;
        }
    }
    return positions;
}

std::vector<std::pair<CurrencyType, int>> Rewards(const EventPackData& pack) {
    std::vector<std::pair<CurrencyType, int>> rewards;
    // Stops at the shorter list, so a reward without an amount is left out. An amount of 0.5
    // rounds to 0 and is dropped, while 1.5 grants 2.
    for (std::size_t i = 0; i < std::min(pack.RewardsList.size(), pack.AmountsList.size()); ++i) {
        const int amount = RoundToInt(pack.AmountsList[i]);
        if (amount > 0) rewards.emplace_back(pack.RewardsList[i], amount);
    }
    return rewards;
}

}  // namespace EventPacks
}  // namespace qs
