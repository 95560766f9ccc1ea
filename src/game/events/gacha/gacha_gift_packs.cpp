/*
 * Loads the gift pack tables and remembers how often each pack was claimed in an event week. Init
 * binds the data manager to a week, whose key names one stored record with two lists, free claims
 * and reward claims. The lists are read when first needed: GetCounts goes through
 * EnsurePackClaimCounts, and empty lists mean that they have to be loaded. The availability
 * questions combine a pack, its resolved type and its counts, and leave the rule itself to
 * EventPacks. RegisterPackClaim changes the counts and stores them at once.
 */
#include "game/events/gacha/gacha_gift_packs.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/ads/ad_manager.h"
#include "game/core/asset_kinds.h"
#include "game/persistence/dynamic_prefs_registry.h"

namespace qs {

constexpr std::string_view GachaPacksPath = "data/gacha_packs.json";
// Uses the same path as the loader below; the two have to name the same table.
const AssetKind AssetKinds[] = {AssetKind::List<GachaPackConfig>(GachaPacksPath)};

std::span<const GachaPackConfig> AllGachaPacks() { return LoadAsset<std::vector<GachaPackConfig>>(GachaPacksPath); }

namespace GachaGiftPacks {

// Used as the complete storage key and not just as the start of one: both lists of a week lie in
// this single record. Changing its form would leave the claims already stored under the old key
// unread.
std::string BuildClaimKeyPrefix(const GachaEventConfig* config, int weekIndex) {
    return GachaWeekKeyPrefix("gacha_gift_pack_claim", config, weekIndex);
}

// A row type other than None wins, even over a pack with a free claim. For None, a pack with
// FreeClaimLimit 1 becomes Reward, and one with neither a free claim nor a limit becomes IAP.
ButtonType ResolveButtonType(ButtonType rowType, const GachaPackData& pack) {
    if (rowType != ButtonType::None) return rowType;
    return pack.HasFreeClaim || pack.FreeClaimLimit > 0 ? ButtonType::Reward : ButtonType::IAP;
}

// Parses the text anew at each call and keeps nothing. A record shorter than the pack table is
// fine: with two stored counts, index 3 gives 0, so a pack added later starts unclaimed.
int GetClaimCountFromJson(const std::string& text, int packIndex, bool isFree) {
    if (text.empty() || packIndex < 0) return 0;
    const auto record = TryParseJson<GachaGiftPackClaimSaveData>(text);
    if (!record) return 0;
    const std::vector<int>& counts = isFree ? record->freeClaimCounts : record->rewardClaimCounts;
    return HasIndex(counts, packIndex) ? counts[packIndex] : 0;
}

}  // namespace GachaGiftPacks

void GachaGiftPackPanelDataManager::Init(ConfigRow<GachaEventConfig> config, int weekIndex,
                                         ConfigRow<GachaPackConfig> packConfigOverride) {
    _config = config;
    _weekIndex = weekIndex;
    _packConfig =
        packConfigOverride ? packConfigOverride : GetPackConfig(config ? config->EventType : GachaEventType::Default);
    const std::string prefix = GachaGiftPacks::BuildClaimKeyPrefix(config.Get(), weekIndex);
    // The key stands for the week. While it is unchanged the loaded counters are kept, which lets
    // the panel bind again before each query; another key drops them, so that one week's claims
    // can't be counted in another.
    if (prefix != _claimKeyPrefix) {
        _packFreeClaimCounts.clear();
        _packRewardClaimCounts.clear();
        _claimKeyPrefix = prefix;
    }
    EnsurePackClaimCounts();
}

ConfigRow<GachaPackConfig> GachaGiftPackPanelDataManager::GetPackConfig(GachaEventType type) {
    return ConfigRow<GachaPackConfig>::Find(&AllGachaPacks, type, &GachaPackConfig::GachaEventType);
}

ButtonType GachaGiftPackPanelDataManager::GetButtonType(int index) const {
    return HasIndex(_buttonTypes, index) ? _buttonTypes[index] : ButtonType::None;
}

int GachaGiftPackPanelDataManager::GetPackCount() const { return _packConfig ? Count(_packConfig->Packs) : 0; }

// Serves as the bounds check of the whole class: the questions below treat null as no such pack.
// The pointer leads into the table and is not a copy.
const GachaPackData* GachaGiftPackPanelDataManager::GetPackData(int index) const {
    return index >= 0 && index < GetPackCount() ? &_packConfig->Packs[index] : nullptr;
}

ButtonType GachaGiftPackPanelDataManager::TypeOf(int index) const {
    const GachaPackData* pack = GetPackData(index);
    return pack ? GachaGiftPacks::ResolveButtonType(GetButtonType(index), *pack) : ButtonType::None;
}

// Testing one list is enough, because EnsurePackClaimCounts leaves both with the same length,
// either zero or the number of packs. An index outside them gives default counts.
EventPacks::Counts GachaGiftPackPanelDataManager::GetCounts(int index) {
    EnsurePackClaimCounts();
    if (!HasIndex(_packFreeClaimCounts, index)) return {};
    return {.free = _packFreeClaimCounts[index], .reward = _packRewardClaimCounts[index]};
}

bool GachaGiftPackPanelDataManager::IsFreeClaimAvailable(int index) {
    const GachaPackData* pack = GetPackData(index);
    return pack && EventPacks::IsFreeClaimAvailable(TypeOf(index), *pack, GetCounts(index));
}

// Looks at the counts and not at the type, so it holds for video packs and paid packs alike. The
// two questions below add the type.
bool GachaGiftPackPanelDataManager::HasRewardRemaining(int index) {
    const GachaPackData* pack = GetPackData(index);
    return pack && EventPacks::HasRewardRemaining(*pack, GetCounts(index));
}

// The ad is asked about last, so a pack of another type or without claims left never reaches the
// ad manager or its error logs.
bool GachaGiftPackPanelDataManager::IsRewardClaimAvailable(int index) {
    return TypeOf(index) == ButtonType::Reward && HasRewardRemaining(index) && CanWatchRewardedAd(index);
}

bool GachaGiftPackPanelDataManager::IsPurchaseAvailable(int index) {
    return TypeOf(index) == ButtonType::IAP && HasRewardRemaining(index);
}

bool GachaGiftPackPanelDataManager::CanWatchRewardedAd(int index) const {
    return CanWatchRewardedAd(GetPackData(index));
}

// Needs no bound week, which lets HasClaimableForEvent use it for another event's packs. A missing
// pack or ad manager is logged and counts as no ad.
bool GachaGiftPackPanelDataManager::CanWatchRewardedAd(const GachaPackData* pack) {
    if (!pack) {
        Log::Error("gacha pack Data is null");
        return false;
    }
    const Ref<AdManager> ads = AdManager::Instance();
    if (!ads) {
        Log::Error("Ad manager is null");
        return false;
    }
    return ads->CanWatchRewardedAd(pack->RewardedAdType);
}

// A pack that doesn't exist counts as exhausted.
bool GachaGiftPackPanelDataManager::IsPackExhausted(int index) {
    const GachaPackData* pack = GetPackData(index);
    return !pack || EventPacks::IsPackExhausted(TypeOf(index), *pack, GetCounts(index));
}

bool GachaGiftPackPanelDataManager::HasAnyFreeClaimable() {
    for (int i = 0; i < GetPackCount(); ++i) {
        if (IsFreeClaimAvailable(i)) return true;
    }
    return false;
}

bool GachaGiftPackPanelDataManager::HasAnyRewardAdClaimable() {
    for (int i = 0; i < GetPackCount(); ++i) {
        if (IsRewardClaimAvailable(i)) return true;
    }
    return false;
}

bool GachaGiftPackPanelDataManager::HasAnyPurchasable() {
    for (int i = 0; i < GetPackCount(); ++i) {
        if (IsPurchaseAvailable(i)) return true;
    }
    return false;
}

std::string GachaGiftPackPanelDataManager::LimitText(int index) {
    const GachaPackData* pack = GetPackData(index);
    return pack ? EventPacks::LimitText(TypeOf(index), *pack, GetCounts(index)) : "";
}

// Doesn't ask whether the claim is allowed; the caller does that before granting anything.
// GetCounts also loads the lists if needed, so they are long enough when they are indexed below.
void GachaGiftPackPanelDataManager::RegisterPackClaim(int index, PackClaimType type) {
    const GachaPackData* pack = GetPackData(index);
    if (!pack) return;
    const EventPacks::Counts counts = EventPacks::AfterClaim(*pack, GetCounts(index), type);
    _packFreeClaimCounts[index] = std::max(0, counts.free);
    _packRewardClaimCounts[index] = std::max(0, counts.reward);
    SaveClaimCounts();
}

// The length of the lists tells whether they are loaded. With four packs, two lists of four are
// taken as they are, while empty lists or ones from a table of another size are read from storage
// again.
void GachaGiftPackPanelDataManager::EnsurePackClaimCounts() {
    const int packs = GetPackCount();
    if (packs == 0) {
        _packFreeClaimCounts.clear();
        _packRewardClaimCounts.clear();
        return;
    }
    if (_claimKeyPrefix.empty()) _claimKeyPrefix = GachaGiftPacks::BuildClaimKeyPrefix(_config.Get(), _weekIndex);
    if (Count(_packFreeClaimCounts) == packs && Count(_packRewardClaimCounts) == packs) return;
    LoadClaimCounts(packs);
}

// Starts from zeros, so a missing or unreadable record still leaves lists of the right length.
// Parsing throws before anything is copied, so a bad record can't fill them by half. Of two stored
// counts for four packs, the first two are used and the rest stay 0; of six, the last two are
// ignored.
void GachaGiftPackPanelDataManager::LoadClaimCounts(int packCount) {
    _packFreeClaimCounts.assign(packCount, 0);
    _packRewardClaimCounts.assign(packCount, 0);
    if (!Prefs::HasKey(_claimKeyPrefix)) return;
    // A record found in storage is tracked here already, without waiting for the next save.
    DynamicPrefsRegistry::TrackString(_claimKeyPrefix);
    const std::string text = Prefs::GetString(_claimKeyPrefix);
    if (text.empty()) return;
    try {
        const auto record = ParseJson<GachaGiftPackClaimSaveData>(text);
        std::copy_n(record.freeClaimCounts.begin(), std::min(Count(record.freeClaimCounts), packCount),
                    _packFreeClaimCounts.begin());
        std::copy_n(record.rewardClaimCounts.begin(), std::min(Count(record.rewardClaimCounts), packCount),
                    _packRewardClaimCounts.begin());
    } catch (const JsonError& error) {
        Log::Warning("[GachaGiftPackPanelDataManager] Failed to load claim counts: {}", error.what());
    }
}

// Writes both lists as one record and flushes at once, so a claim isn't left waiting for a later
// save. Empty lists are not written, as they mean not loaded and would replace the stored counts.
void GachaGiftPackPanelDataManager::SaveClaimCounts() {
    if (_packFreeClaimCounts.empty() && _packRewardClaimCounts.empty()) return;
    if (_claimKeyPrefix.empty()) _claimKeyPrefix = GachaGiftPacks::BuildClaimKeyPrefix(_config.Get(), _weekIndex);
    Prefs::SetString(_claimKeyPrefix,
                     ToJsonText(GachaGiftPackClaimSaveData{_packFreeClaimCounts, _packRewardClaimCounts}));
    DynamicPrefsRegistry::TrackString(_claimKeyPrefix);
    Prefs::Flush();
}

void GachaGiftPackPanelDataManager::ReloadClaimCounts() {
    _packFreeClaimCounts.clear();
    _packRewardClaimCounts.clear();
    EnsurePackClaimCounts();
}

// The emptied lists make the next question load again; it then finds no key and starts from zeros.
void GachaGiftPackPanelDataManager::ClearClaimsForCurrent() {
    if (GetPackCount() == 0) return;
    if (!_claimKeyPrefix.empty()) {
        Prefs::DeleteKey(_claimKeyPrefix);
        DynamicPrefsRegistry::Untrack(_claimKeyPrefix);
        Prefs::Flush();
    }
    _packFreeClaimCounts.clear();
    _packRewardClaimCounts.clear();
}

// Changes storage alone. If this is also the bound week, its counters stay in memory until
// ReloadClaimCounts reads them again.
void GachaGiftPackPanelDataManager::ClearClaimsForEvent(const GachaEventConfig* config, int weekIndex) {
    const ConfigRow<GachaPackConfig> packs = GetPackConfig(config ? config->EventType : GachaEventType::Default);
    if (!packs || packs->Packs.empty()) return;
    const std::string key = GachaGiftPacks::BuildClaimKeyPrefix(config, weekIndex);
    Prefs::DeleteKey(key);
    DynamicPrefsRegistry::Untrack(key);
    Prefs::Flush();
}

// Answers for any week without touching the bound one. Unlike Init, it doesn't fall back to the
// default event type: no config means nothing to claim.
bool GachaGiftPackPanelDataManager::HasClaimableForEvent(const GachaEventConfig* config, int weekIndex) const {
    const ConfigRow<GachaPackConfig> packs = config ? GetPackConfig(config->EventType) : ConfigRow<GachaPackConfig>();
    if (!packs) return false;
    const std::string text = Prefs::GetString(GachaGiftPacks::BuildClaimKeyPrefix(config, weekIndex));
    for (int i = 0; i < Count(packs->Packs); ++i) {
        const GachaPackData& pack = packs->Packs[i];
        const EventPacks::Counts counts{GachaGiftPacks::GetClaimCountFromJson(text, i, true),
                                        GachaGiftPacks::GetClaimCountFromJson(text, i, false)};
        const bool reward = EventPacks::HasRewardRemaining(pack, counts);
        // The free limit decides which rule applies. With a limit of 1 and no free claim made, the
        // pack is claimable; after that claim it needs both a reward claim left and an ad to
        // watch. With a limit of 0, a reward claim left is enough and no ad is asked about.
        if (pack.FreeLimit() > 0 ? counts.free < pack.FreeLimit() || (reward && CanWatchRewardedAd(&pack)) : reward)
            return true;
    }
    return false;
}

}  // namespace qs
