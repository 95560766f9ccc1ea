/*
 * Loads the grand prize tables and keeps how many purchases of each limited prize are left in an
 * event week. Init binds the data manager to a week and a table, and the counts are then held in
 * memory and stored under one key a prize. What is stored is the number remaining, not the number
 * bought, so a missing key means that the full limit is left. A limit of 0 means unlimited, and
 * such prizes have no counter to load.
 */
#include "game/events/gacha/gacha_grand_prize.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "engine/storage/prefs.h"
#include "game/core/asset_kinds.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/time/time_manager.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/persistence/dynamic_prefs_registry.h"

namespace qs {

constexpr std::string_view GachaGrandPrizesPath = "data/gacha_grand_prizes.json";
const AssetKind AssetKinds[] = {AssetKind::List<GachaGrandPrizeConfig>(GachaGrandPrizesPath)};

std::span<const GachaGrandPrizeConfig> AllGachaGrandPrizes() {
    return LoadAsset<std::vector<GachaGrandPrizeConfig>>(GachaGrandPrizesPath);
}

// The amount lies in a different field for mount cards and for pet cards; the other types share
// RewardAmount.
int GachaGrandPrize::GetItemRewardAmount() const {
    switch (gachaGrandPrizeItemType) {
        case GachaGrandPrizeItemType::MountCard: return MountCardAmount;
        case GachaGrandPrizeItemType::PetCard: return PetCardAmount;
        default: return RewardAmount;
    }
}

namespace GachaGrandPrizes {

std::string BuildRemainingKeyPrefix(const GachaEventConfig* config, int weekIndex) {
    return GachaWeekKeyPrefix("gacha_grand_prize", config, weekIndex);
}

// The number left comes first: a limit of 5 with two bought gives "Limit: 3/5". An unlimited prize
// shows no text.
std::string LimitText(const GachaGrandPrize& prize, int remaining) {
    return prize.PurchaseLimit > 0 ? fmt::format("Limit: {}/{}", remaining, prize.PurchaseLimit) : "";
}

std::string PriceText(const GachaGrandPrize& prize) {
    return fmt::format("<voffset=-5><sprite={}></voffset> x{}", prize.PriceSpriteIndex, prize.PriceCount);
}

// A price of 0 or less needs no currency, so such a prize counts even without a currency manager.
// Without the manager, prizes with a price don't count.
bool HasAffordable(GachaGrandPrizeDataManager& data) {
    const auto currencies = CurrencyManager::Instance();
    for (int i = 0; i < data.GetItemCount(); ++i) {
        const GachaGrandPrize& prize = *data.GetItem(i);
        if (!data.IsPurchaseAvailable(i)) continue;
        if (prize.PriceCount <= 0 ||
            (currencies && currencies->GetCurrencyCount(prize.PriceCurrencyType) >= prize.PriceCount))
            return true;
    }
    return false;
}

}  // namespace GachaGrandPrizes

void GachaGrandPrizeDataManager::Init(ConfigRow<GachaEventConfig> config, int weekIndex,
                                      ConfigRow<GachaGrandPrizeConfig> configOverride) {
    _config = config;
    _weekIndex = weekIndex;
    _grandPrizeConfig =
        configOverride ? configOverride : GetGrandPrizeConfig(config ? config->EventType : GachaEventType::Default);
    const std::string prefix = GachaGrandPrizes::BuildRemainingKeyPrefix(config.Get(), weekIndex);
    // Another week's counts are dropped, which makes the load below read them anew; for the same
    // week it finds them loaded and returns.
    if (prefix != _keyPrefix) {
        _keyPrefix = prefix;
        _remaining.clear();
    }
    LoadRemainingCounts();
}

ConfigRow<GachaGrandPrizeConfig> GachaGrandPrizeDataManager::GetGrandPrizeConfig(GachaEventType type) {
    return ConfigRow<GachaGrandPrizeConfig>::Find(&AllGachaGrandPrizes, type, &GachaGrandPrizeConfig::EventType);
}

// Joins the week's prefix and the prize's position, so index 2 ends in "_2_remaining". Moving
// prizes within the table would therefore attach the stored counts to other prizes.
std::string GachaGrandPrizeDataManager::GetRemainingKey(int index) {
    if (_keyPrefix.empty()) _keyPrefix = GachaGrandPrizes::BuildRemainingKeyPrefix(_config.Get(), _weekIndex);
    return fmt::format("{}_{}_remaining", _keyPrefix, index);
}

int GachaGrandPrizeDataManager::GetItemCount() const {
    return _grandPrizeConfig ? Count(_grandPrizeConfig->gachaGrandPrizes) : 0;
}

const GachaGrandPrize* GachaGrandPrizeDataManager::GetItem(int index) const {
    return index >= 0 && index < GetItemCount() ? &_grandPrizeConfig->gachaGrandPrizes[index] : nullptr;
}

// A negative limit is read as 0, hence as unlimited.
int GachaGrandPrizeDataManager::GetPurchaseLimit(int index) const {
    const GachaGrandPrize* prize = GetItem(index);
    return prize ? std::max(0, prize->PurchaseLimit) : 0;
}

// A list as long as the table counts as loaded. Unlimited prizes keep 0 and are not looked up. The
// clamp fits stored values to the table as it is now: with 5 stored and a limit lowered to 3, 3
// are left.
void GachaGrandPrizeDataManager::LoadRemainingCounts() {
    const int count = GetItemCount();
    if (count == 0) return _remaining.clear();
    if (Count(_remaining) == count) return;
    _remaining.assign(count, 0);
    for (int i = 0; i < count; ++i) {
        const int limit = GetPurchaseLimit(i);
        if (limit <= 0) continue;
        const std::string key = GetRemainingKey(i);
        if (Prefs::HasKey(key)) DynamicPrefsRegistry::TrackInt(key);
        _remaining[i] = std::clamp(Prefs::GetInt(key, limit), 0, limit);
    }
}

// 0 can mean sold out or unlimited; IsPurchaseAvailable tells the two apart.
int GachaGrandPrizeDataManager::GetRemainingCount(int index) {
    if (!HasPurchaseLimit(index)) return 0;
    LoadRemainingCounts();
    return _remaining[index];
}

// With a limit of 5 and 2 remaining, 3 were bought. An unlimited prize gives 0, as its purchases
// are not counted.
int GachaGrandPrizeDataManager::GetPurchasedCount(int index) {
    const int limit = GetPurchaseLimit(index);
    return limit > 0 ? std::clamp(limit - GetRemainingCount(index), 0, limit) : 0;
}

// With saveNow false the value is set but not flushed, which leaves the flush to the caller.
void GachaGrandPrizeDataManager::SetRemainingCount(int index, int remaining, bool saveNow) {
    if (!HasPurchaseLimit(index)) return;
    LoadRemainingCounts();
    _remaining[index] = std::clamp(remaining, 0, GetPurchaseLimit(index));
    const std::string key = GetRemainingKey(index);
    Prefs::SetInt(key, _remaining[index]);
    DynamicPrefsRegistry::TrackInt(key);
    if (saveNow) Prefs::Flush();
}

bool GachaGrandPrizeDataManager::IsPurchaseAvailable(int index) {
    return !HasPurchaseLimit(index) || GetRemainingCount(index) > 0;
}

// False means that the prize is sold out and nothing has changed. An unlimited prize succeeds
// without storing anything.
bool GachaGrandPrizeDataManager::RegisterPurchase(int index, bool saveNow) {
    if (!HasPurchaseLimit(index)) return true;
    const int remaining = GetRemainingCount(index);
    if (remaining <= 0) return false;
    SetRemainingCount(index, remaining - 1, saveNow);
    return true;
}

bool GachaGrandPrizeDataManager::HasAnyPurchasable() {
    for (int i = 0; i < GetItemCount(); ++i) {
        if (IsPurchaseAvailable(i)) return true;
    }
    return false;
}

// With its keys gone and the list emptied, the next read starts from the full limits.
void GachaGrandPrizeDataManager::ClearPurchasesForCurrent() {
    for (int i = 0; i < GetItemCount(); ++i) {
        const std::string key = GetRemainingKey(i);
        Prefs::DeleteKey(key);
        DynamicPrefsRegistry::Untrack(key);
    }
    Prefs::Flush();
    _remaining.clear();
}

void GachaGrandPrizeDataManager::ClearPurchasesForEvent(const GachaEventConfig* config, int weekIndex) {
    const ConfigRow<GachaGrandPrizeConfig> prizes =
        GetGrandPrizeConfig(config ? config->EventType : GachaEventType::Default);
    if (!prizes) return;
    const std::string prefix = GachaGrandPrizes::BuildRemainingKeyPrefix(config, weekIndex);
    for (int i = 0; i < Count(prizes->gachaGrandPrizes); ++i) {
        // Built by hand, because GetRemainingKey works for the bound week. The two formats must
        // stay the same, or the stored counts would not be found here.
        const std::string key = fmt::format("{}_{}_remaining", prefix, i);
        Prefs::DeleteKey(key);
        DynamicPrefsRegistry::Untrack(key);
    }
    Prefs::Flush();
}

void GachaGrandPrizeDataManager::ReloadRemainingCounts() {
    // Without this the load would take the list as already loaded and read nothing.
    _remaining.clear();
    LoadRemainingCounts();
}

bool GachaGrandPrizeDataManager::TryGetActiveWeekIndex(ConfigRow<GachaEventConfig> config, int& weekIndex) {
    return GachaEventManager::TryGetActiveWeekIndex(config, weekIndex);
}

}  // namespace qs
