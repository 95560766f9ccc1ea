/*
 * Reads and writes the draw record through a hash index that maps an event and week to a position
 * in a flat list. Getters go through Find and leave the record as it is; setters go through
 * FindOrAdd, which creates the entry on the first write. The list and the index must change
 * together, or a key leads to the wrong week. A null config, or a prize or milestone index outside
 * its table, reads as 0 and is ignored on writing.
 */
#include "game/events/gacha/gacha_draw_save.h"

#include <algorithm>

#include "engine/base/math.h"

namespace qs {
namespace {

// Runs before the config is dereferenced or its table indexed, so callers need no null or range
// check of their own.
bool IsPrize(const GachaEventConfig* config, int index) {
    return config && index >= 0 && index < static_cast<int>(config->PrizeEntries.size());
}

bool IsRedeem(const GachaEventConfig* config, int index) {
    return config && index >= 0 && index < static_cast<int>(config->RedeemEntries.size());
}

// Searches by the stored `index` field, not by position, since entries are stored in the order
// they were first written. Of duplicates the first is used.
template <class Entry>
Entry* FindIndexed(std::vector<Entry>& entries, int index) {
    const auto found = std::ranges::find(entries, index, &Entry::index);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
const Entry* FindIndexed(const std::vector<Entry>& entries, int index) {
    const auto found = std::ranges::find(entries, index, &Entry::index);
    return found == entries.end() ? nullptr : &*found;
}

// The reference holds only until the next entry is added to the same list, as growth may move the
// elements.
template <class Entry>
Entry& FindOrAddIndexed(std::vector<Entry>& entries, int index) {
    if (Entry* found = FindIndexed(entries, index)) return *found;
    return entries.emplace_back(Entry{.index = index});
}

}  // namespace

void GachaDrawBook::Load(GachaPanelSaveData data) {
    data_ = std::move(data);
    // The old positions refer to the list just replaced.
    Reindex();
}

void GachaDrawBook::Reindex() {
    index_.clear();
    index_.reserve(32);
    for (std::size_t i = 0; i < data_.events.size(); ++i)
        index_[MakeKey(data_.events[i].stableId, data_.events[i].weekIndex)] = i;
}

const GachaPanelEventSave* GachaDrawBook::Find(std::uint32_t stableId, int week) const {
    const auto found = index_.find(MakeKey(stableId, week));
    return found == index_.end() ? nullptr : &data_.events[found->second];
}

GachaPanelEventSave& GachaDrawBook::FindOrAdd(std::uint32_t stableId, int week) {
    const std::uint64_t key = MakeKey(stableId, week);
    if (const auto found = index_.find(key); found != index_.end()) return data_.events[found->second];
    // The size before the append is the position of the new entry: with 3 entries it becomes
    // number 3, counted from 0.
    index_[key] = data_.events.size();
    return data_.events.emplace_back(GachaPanelEventSave{.stableId = stableId, .weekIndex = week});
}

int GachaDrawBook::GetDrawCount(const GachaEventConfig* config, int week) const {
    if (!config) return 0;
    // With the weekly reset off, only the draw count moves to the shared entry; prize wins and
    // claims stay under their own week.
    const GachaPanelEventSave* entry = Find(config->StableId(), resetDrawCountPerWeek ? week : GlobalWeekIndex);
    return entry ? std::max(0, entry->drawCount) : 0;
}

void GachaDrawBook::SetDrawCount(const GachaEventConfig* config, int week, int value) {
    if (!config) return;
    FindOrAdd(config->StableId(), resetDrawCountPerWeek ? week : GlobalWeekIndex).drawCount = std::max(0, value);
}

int GachaDrawBook::AddDrawCount(const GachaEventConfig* config, int week, int delta) {
    // A negative delta stops at 0: 3 draws with a delta of -5 leave 0.
    const int value = std::max(0, SaturatingAdd(GetDrawCount(config, week), delta));
    SetDrawCount(config, week, value);
    return value;
}

int GachaDrawBook::GetPrizeUsedCount(const GachaEventConfig* config, int index, int week) const {
    if (!IsPrize(config, index)) return 0;
    const GachaPanelEventSave* entry = Find(config->StableId(), week);
    const GachaPanelPrizeSave* prize = entry ? FindIndexed(entry->prizeEntries, index) : nullptr;
    return prize ? std::max(0, prize->usedCount) : 0;
}

int GachaDrawBook::GetPrizeWeekCount(const GachaEventConfig* config, int index, int week) const {
    if (!IsPrize(config, index)) return 0;
    const GachaPanelEventSave* entry = Find(config->StableId(), week);
    const GachaPanelPrizeSave* prize = entry ? FindIndexed(entry->prizeEntries, index) : nullptr;
    return prize ? std::max(0, prize->weekCount) : 0;
}

// With a limit of 5, a value of 7 becomes 5; without a limit, or with clamping off, it stays 7.
// Negative values become 0 in each case.
int GachaDrawBook::ClampPrizeCount(const GachaEventConfig* config, int index, int value) const {
    value = std::max(0, value);
    if (!IsPrize(config, index)) return value;
    const int limit = config->PrizeEntries[index].Limit;
    return clampPrizeCountsToLimit && limit > 0 ? std::min(value, limit) : value;
}

void GachaDrawBook::SetPrizeUsedCount(const GachaEventConfig* config, int index, int week, int value) {
    if (!IsPrize(config, index)) return;
    FindOrAddIndexed(FindOrAdd(config->StableId(), week).prizeEntries, index).usedCount =
        ClampPrizeCount(config, index, value);
}

void GachaDrawBook::SetPrizeWeekCount(const GachaEventConfig* config, int index, int week, int value) {
    if (!IsPrize(config, index)) return;
    // The prize's limit is not applied here, because it counts wins while this counts the amount
    // won.
    FindOrAddIndexed(FindOrAdd(config->StableId(), week).prizeEntries, index).weekCount = std::max(0, value);
}

int GachaDrawBook::GetPrizeRemaining(const GachaEventConfig* config, int index, int week) const {
    if (!IsPrize(config, index)) return 0;
    const int limit = config->PrizeEntries[index].Limit;
    // An unlimited prize also gives 0, so callers must check the limit first to tell it from one
    // that is used up. With clamping off the wins can exceed the limit, and the outer max keeps
    // the result at 0.
    return limit <= 0 ? 0 : std::max(0, limit - GetPrizeUsedCount(config, index, week));
}

void GachaDrawBook::SetPrizeRemaining(const GachaEventConfig* config, int index, int week, int remaining) {
    if (!IsPrize(config, index) || config->PrizeEntries[index].Limit <= 0) return;
    // With a limit of 5, 2 remaining is stored as 3 used. More remaining than the limit gives a
    // negative number, which the clamp stores as 0 used.
    SetPrizeUsedCount(config, index, week, config->PrizeEntries[index].Limit - remaining);
}

int GachaDrawBook::GetRedeemClaimCount(const GachaEventConfig* config, int index, int week) const {
    if (!IsRedeem(config, index)) return 0;
    const GachaPanelEventSave* entry = Find(config->StableId(), week);
    const GachaPanelRedeemSave* redeem = entry ? FindIndexed(entry->redeemEntries, index) : nullptr;
    return redeem ? std::max(0, redeem->claimedCount) : 0;
}

void GachaDrawBook::SetRedeemClaimCount(const GachaEventConfig* config, int index, int week, int value) {
    if (!IsRedeem(config, index)) return;
    FindOrAddIndexed(FindOrAdd(config->StableId(), week).redeemEntries, index).claimedCount = std::max(0, value);
}

void GachaDrawBook::ClearEventData(const GachaEventConfig* config, int week, bool clearGlobalDraw) {
    if (!config) return;
    // Scans the whole list rather than the index, so that duplicate entries for a week, which the
    // index does not reach, go too.
    std::erase_if(data_.events, [&](const GachaPanelEventSave& entry) {
        return entry.stableId == config->StableId() &&
               (entry.weekIndex == week || (clearGlobalDraw && entry.weekIndex == GlobalWeekIndex));
    });
    // Erasing shifts the later entries down, so their indexed positions no longer hold.
    Reindex();
}

}  // namespace qs
