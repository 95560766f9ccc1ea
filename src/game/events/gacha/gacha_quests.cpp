/*
 * Stores the progress and claims of gacha quests and advances them from game events. The data
 * manager is bound to one event week at a time: the week gives a key prefix, and the ints stored
 * under it are mirrored in two caches. Writes go to cache and Prefs together, while a flag decides
 * on the flush so that a batch can flush once. The callbacks class listens to GameManager, turns
 * its events into an objective and an amount, binds the store to the first open window, and
 * refreshes the panel and its badge when quests matched. The store is shared, so callers must bind
 * it with Init before relying on its week.
 */
#include "game/events/gacha/gacha_quests.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "engine/storage/prefs.h"
#include "game/core/asset_kinds.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_panel_manager.h"
#include "game/events/gacha/gacha_quest_panel_manager.h"
#include "game/persistence/dynamic_prefs_registry.h"

namespace qs {

constexpr std::string_view GachaQuestsPath = "data/gacha_quests.json";
const AssetKind AssetKinds[] = {AssetKind::List<GachaQuestConfig>(GachaQuestsPath)};

std::span<const GachaQuestConfig> AllGachaQuests() { return LoadAsset<std::vector<GachaQuestConfig>>(GachaQuestsPath); }

namespace GachaQuests {

std::string BuildKeyPrefix(const GachaEventConfig* config, int weekIndex) {
    return GachaWeekKeyPrefix("gacha_quest", config, weekIndex);
}

std::vector<std::pair<CurrencyType, int>> Rewards(const GachaQuestMission& mission) {
    std::vector<std::pair<CurrencyType, int>> rewards;
    // Rewards {A, B, C} with amounts {50, 0} give just (A, 50): B pays nothing and C has no
    // amount.
    for (std::size_t i = 0; i < std::min(mission.Rewards.size(), mission.RewardAmounts.size()); ++i) {
        if (mission.RewardAmounts[i] > 0) rewards.emplace_back(mission.Rewards[i], mission.RewardAmounts[i]);
    }
    return rewards;
}

}  // namespace GachaQuests

// Cheap to call again for the same week, which the quest panel does before it reads. The caches
// are dropped only when the prefix changes.
void GachaQuestDataManager::Init(ConfigRow<GachaEventConfig> config, int weekIndex,
                                 ConfigRow<GachaQuestConfig> questConfigOverride) {
    _eventConfig = config;
    _weekIndex = weekIndex;
    _questConfig = questConfigOverride ? questConfigOverride
                                       : GetQuestConfig(config ? config->EventType : GachaEventType::Default);
    const std::string prefix = GachaQuests::BuildKeyPrefix(config.Get(), weekIndex);
    if (prefix != _keyPrefix) {
        // Without this, two weeks with the same number of missions would share values, because
        // EnsureCaches compares sizes and nothing else.
        _progressCache.clear();
        _claimCache.clear();
        _keyPrefix = prefix;
    }
    EnsureCaches();
}

ConfigRow<GachaQuestConfig> GachaQuestDataManager::GetQuestConfig(GachaEventType eventType) {
    return ConfigRow<GachaQuestConfig>::Find(&AllGachaQuests, eventType, &GachaQuestConfig::EventType);
}

int GachaQuestDataManager::GetMissionCount() const { return _questConfig ? Count(_questConfig->Missions) : 0; }

const GachaQuestMission* GachaQuestDataManager::GetMission(int index) const {
    // The mission count is 0 without a table, so the bounds check also keeps _questConfig from
    // being read while it is empty.
    return index >= 0 && index < GetMissionCount() ? &_questConfig->Missions[index] : nullptr;
}

int GachaQuestDataManager::GetTargetAmount(int index) const {
    const GachaQuestMission* mission = GetMission(index);
    // A real mission has a target of at least 1, so 0 means there is no such mission.
    return mission ? mission->EffectiveTarget() : 0;
}

std::string GachaQuestDataManager::GetProgressKey(int index) {
    // Covers a key asked for before Init has set the prefix. With prefix "gacha_quest_17_0_3",
    // index 2 gives "gacha_quest_17_0_3_2_progress", and GetClaimKey ends the same key in
    // "_claim".
    if (_keyPrefix.empty()) _keyPrefix = GachaQuests::BuildKeyPrefix(_eventConfig.Get(), _weekIndex);
    return fmt::format("{}_{}_progress", _keyPrefix, index);
}

std::string GachaQuestDataManager::GetClaimKey(int index) {
    if (_keyPrefix.empty()) _keyPrefix = GachaQuests::BuildKeyPrefix(_eventConfig.Get(), _weekIndex);
    return fmt::format("{}_{}_claim", _keyPrefix, index);
}

// Loads both caches from Prefs when their size doesn't match the mission count, and does nothing
// otherwise. Clearing a cache is therefore the way to force a new read.
void GachaQuestDataManager::EnsureCaches() {
    const int missions = GetMissionCount();
    if (missions == 0) {
        _progressCache.clear();
        _claimCache.clear();
        return;
    }
    const auto read = [](const std::string& key) {
        // Only keys that were written before are registered here; the setters register new ones
        // when they first write them.
        if (Prefs::HasKey(key)) DynamicPrefsRegistry::TrackInt(key);
        return Prefs::GetInt(key);
    };
    if (Count(_progressCache) != missions) {
        _progressCache.assign(missions, 0);
        for (int i = 0; i < missions; ++i) _progressCache[i] = read(GetProgressKey(i));
    }
    if (Count(_claimCache) != missions) {
        _claimCache.assign(missions, false);
        for (int i = 0; i < missions; ++i) _claimCache[i] = read(GetClaimKey(i)) != 0;
    }
}

int GachaQuestDataManager::GetProgress(int index) {
    EnsureCaches();
    return HasIndex(_progressCache, index) ? _progressCache[index] : 0;
}

void GachaQuestDataManager::SetProgress(int index, int value, bool saveNow) {
    EnsureCaches();
    if (!HasIndex(_progressCache, index)) return;
    // The stored value stays between 0 and the target: with a target of 10, 13 is kept as 10 and
    // -2 as 0. A valid index has a target of at least 1, so the clamp's bounds are in order.
    _progressCache[index] = std::clamp(value, 0, GetTargetAmount(index));
    const std::string key = GetProgressKey(index);
    Prefs::SetInt(key, _progressCache[index]);
    DynamicPrefsRegistry::TrackInt(key);
    if (saveNow) Prefs::Flush();
}

// The returned sum may exceed what is stored: 8 plus 5 against a target of 10 stores 10 and
// returns 13. The saturating sum holds a huge delta at the int limit instead of overflowing.
int GachaQuestDataManager::AddProgress(int index, int delta, bool saveNow) {
    if (InRaceMode()) return 0;
    const int value = std::max(0, SaturatingAdd(GetProgress(index), delta));
    SetProgress(index, value, saveNow);
    return value;
}

int GachaQuestDataManager::AddProgressByObjective(GachaQuestObjectiveType type, int delta, bool saveNow) {
    if (InRaceMode() || !_questConfig) return 0;
    int advanced = 0;
    for (int i = 0; i < GetMissionCount(); ++i) {
        if (_questConfig->Missions[i].ObjectiveType != type) continue;
        // Written without a flush, so several matching quests cost at most one flush after the
        // loop.
        AddProgress(i, delta, false);
        // Counts matching quests, including those already at their target, so a result above 0
        // doesn't prove that a value changed.
        ++advanced;
    }
    if (saveNow) Prefs::Flush();
    return advanced;
}

bool GachaQuestDataManager::IsMissionCompleted(int index) {
    // The mission check is needed because an unknown index has progress 0 and target 0, which
    // would otherwise count as completed.
    return GetMission(index) && GetProgress(index) >= GetTargetAmount(index);
}

bool GachaQuestDataManager::IsMissionClaimed(int index) {
    EnsureCaches();
    return HasIndex(_claimCache, index) && _claimCache[index];
}

// Doesn't ask whether the mission is completed; the caller checks CanClaim first, as
// TryClaimMission does. Passing false takes a claim back.
void GachaQuestDataManager::SetMissionClaimed(int index, bool claimed, bool saveNow) {
    EnsureCaches();
    if (!HasIndex(_claimCache, index)) return;
    _claimCache[index] = claimed;
    const std::string key = GetClaimKey(index);
    Prefs::SetInt(key, claimed ? 1 : 0);
    DynamicPrefsRegistry::TrackInt(key);
    if (saveNow) Prefs::Flush();
}

int GachaQuestDataManager::GetRemaining(int index) {
    return GetMission(index) ? std::max(0, GetTargetAmount(index) - GetProgress(index)) : 0;
}

float GachaQuestDataManager::GetProgress01(int index) {
    if (!GetMission(index)) return 0;
    // The GetMission check above ensures a target of at least 1, so this never divides by zero.
    return std::clamp(static_cast<float>(GetProgress(index)) / static_cast<float>(GetTargetAmount(index)), 0.f, 1.f);
}

bool GachaQuestDataManager::HasAnyCompletedUnclaimed() {
    for (int i = 0; i < GetMissionCount(); ++i) {
        if (CanClaim(i)) return true;
    }
    return false;
}

bool GachaQuestDataManager::HasAnyIncomplete() {
    for (int i = 0; i < GetMissionCount(); ++i) {
        if (!IsMissionCompleted(i)) return true;
    }
    return false;
}

bool GachaQuestDataManager::HasAnyGoActionAvailable() {
    for (int i = 0; i < GetMissionCount(); ++i) {
        // The index is within the mission count, so GetMission can't return null here.
        if (!IsMissionCompleted(i) && GetMission(i)->GoTarget != GachaQuestGoTarget::None) return true;
    }
    return false;
}

void GachaQuestDataManager::ClearMissionDataForCurrent() {
    for (int i = 0; i < GetMissionCount(); ++i) {
        for (const std::string& key : {GetProgressKey(i), GetClaimKey(i)}) {
            Prefs::DeleteKey(key);
            DynamicPrefsRegistry::Untrack(key);
        }
    }
    Prefs::Flush();
    // Emptied caches make the next read go back to Prefs, where the keys are now gone.
    _progressCache.clear();
    _claimCache.clear();
}

// Works on a week that need not be the bound one, so it builds the keys itself; their format must
// match GetProgressKey and GetClaimKey. The caches are not touched, so ReloadCaches is needed
// after clearing the bound week.
void GachaQuestDataManager::ClearMissionDataForEvent(const GachaEventConfig* config, int weekIndex) {
    const ConfigRow<GachaQuestConfig> quests = GetQuestConfig(config ? config->EventType : GachaEventType::Default);
    if (!quests) return;
    const std::string prefix = GachaQuests::BuildKeyPrefix(config, weekIndex);
    for (int i = 0; i < Count(quests->Missions); ++i) {
        for (const char* kind : {"progress", "claim"}) {
            const std::string key = fmt::format("{}_{}_{}", prefix, i, kind);
            Prefs::DeleteKey(key);
            DynamicPrefsRegistry::Untrack(key);
        }
    }
    Prefs::Flush();
}

void GachaQuestDataManager::ReloadCaches() {
    // Emptying comes first, since EnsureCaches would leave caches of the right size as they are.
    _progressCache.clear();
    _claimCache.clear();
    EnsureCaches();
}

bool GachaQuestDataManager::TryGetActiveWeekIndex(ConfigRow<GachaEventConfig> config, int& weekIndex) {
    return GachaEventManager::TryGetActiveWeekIndex(config, weekIndex);
}

// The tracker

void GachaQuestEventCallbacks::OnEnable() {
    const auto manager = GameManager::Instance();
    if (!manager) return;
    GameManager& game = *manager;
    using enum GachaQuestObjectiveType;
    // Connects an event without arguments to an objective, one step per call. Dropping this
    // object's earlier handlers first keeps a repeated OnEnable from counting each action twice.
    const auto once = [this](Event<>& event, GachaQuestObjectiveType type) {
        event.RemoveAll(this);
        event.Add(this, [this, type] { AddObjectiveProgress(type, 1); });
    };
    once(game.OnBlessingActivated, ActivateBlessings);
    once(game.OnRaidParticipated, WinOrQuickWinRaids);
    once(game.OnMountChestOpened, OpenMounthChests);
    once(game.OnPrestigeMade, MakePrestiges);
    once(game.OnEraCompleted, CompleteEra);
    // These two events carry the number of chests opened, so a batch of 10 adds 10 in one call.
    // Counts below 1 are ignored.
    for (const auto& [event, type] :
         {std::pair{&game.OnRareChestOpened, OpenRareChest}, {&game.OnEpicChestOpened, OpenEpicChest}}) {
        event->RemoveAll(this);
        event->Add(this, [this, type](int count) {
            if (count >= 1) AddObjectiveProgress(type, count);
        });
    }
    game.OnCurrencyCountChanged.Remove(this, &GachaQuestEventCallbacks::HandleOnCurrencyCountChanged);
    game.OnCurrencyCountChanged.Add(this, &GachaQuestEventCallbacks::HandleOnCurrencyCountChanged);
    // Taken at once so that the first currency change is compared with a real count.
    TakePetEggBaseline();
}

void GachaQuestEventCallbacks::OnDisable() {
    const auto manager = GameManager::Instance();
    if (!manager) return;
    GameManager& game = *manager;
    // The currency event has the same argument-free type as the others and fits in this list; the
    // two chest events carry a count and are handled after it.
    for (Event<>* event : {&game.OnBlessingActivated, &game.OnRaidParticipated, &game.OnMountChestOpened,
                           &game.OnPrestigeMade, &game.OnEraCompleted, &game.OnCurrencyCountChanged})
        event->RemoveAll(this);
    game.OnRareChestOpened.RemoveAll(this);
    game.OnEpicChestOpened.RemoveAll(this);
}

void GachaQuestEventCallbacks::TakePetEggBaseline() {
    const auto currencies = CurrencyManager::Instance();
    // -1 means there is no baseline yet, which is distinct from owning 0 eggs.
    _cachedPetEggCount = currencies ? currencies->GetCurrencyCount(CurrencyType::PetEgg) : -1;
}

void GachaQuestEventCallbacks::HandleOnCurrencyCountChanged() {
    const auto currencies = CurrencyManager::Instance();
    if (!currencies) return;
    const int eggs = currencies->GetCurrencyCount(CurrencyType::PetEgg);
    // Eggs have no event of their own here, so a drop in their count is read as eggs opened. Going
    // from 10 to 7 adds 3, while going from 7 to 12 adds nothing and just moves the baseline. With
    // a baseline of -1 nothing is counted.
    if (_cachedPetEggCount >= 0 && _cachedPetEggCount - eggs >= 1)
        AddObjectiveProgress(GachaQuestObjectiveType::OpenPetEgs, _cachedPetEggCount - eggs);
    _cachedPetEggCount = eggs;
}

void GachaQuestEventCallbacks::AddObjectiveProgress(GachaQuestObjectiveType type, int delta) {
    if (type == GachaQuestObjectiveType::None || delta < 1) return;
    const Ref<GachaQuestDataManager> store = GachaQuestDataManager::Instance();
    if (!store) return;
    if (const Ref<GachaEventManager> scheduler = GachaEventManager::Instance()) {
        // Refreshed first so that the window read next is current and progress doesn't go to a
        // week that has just ended.
        scheduler->RefreshNow();
        const GachaEventWindow window = scheduler->GetActiveWindow(0);
        // Bound again to the open week; with none open, it counts for the week it had.
        if (scheduler->ActiveEventCount() > 0 && window.Config &&
            (store->EventConfig() != window.Config || store->WeekIndex() != window.WeekIndex || !store->QuestConfig()))
            store->Init(window.Config, window.WeekIndex);
    }
    if (!store->QuestConfig()) return;
    // 0 means race mode or no quest with this objective, so there is nothing to redraw.
    if (store->AddProgressByObjective(type, delta, true) == 0) return;
    // Refresh binds the shared store to the panel's own week, which may differ from the one just
    // advanced. The comparison above restores the open week at the next event.
    if (const auto panel = GachaQuestPanelManager::Instance()) panel->Refresh();
    if (const auto draws = GachaPanelManager::Instance()) draws->RefreshQuestExclamationMark();
}

}  // namespace qs
