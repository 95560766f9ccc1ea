/*
 * Ties the growth page to the rest of the game: it loads the page on demand, turns spending and
 * openings into mission progress, and answers whether something can be claimed. Init registers the
 * page's template and the listeners, so it has to run before OpenPanel can spawn the page. The
 * first OpenPanel only starts a load; OnPanelSpawned stores the page and calls OpenPanel again,
 * which then shows it. Progress and the checks built on AnyActive both refresh the event manager
 * and walk its active windows, but only the checks skip locked events.
 */
#include "game/events/growth/growth_panel_ui_manager.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/scene/template_loader.h"
#include "engine/storage/prefs.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_mode.h"
#include "game/core/util/feature_gate.h"
#include "game/events/growth/growth_content_save_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/growth/growth_mission_rules.h"
#include "game/events/growth/growth_pack_manager.h"
#include "game/events/growth/growth_pack_rules.h"
#include "game/events/growth/growth_panels.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/spawning/loading_during_checker.h"

namespace qs {

namespace {

constexpr const char* PanelKey = "Growth/Panel";

void CloseOverlay() {
    if (const auto overlay = LoadingDuringChecker::Instance()) overlay->ClosePanel();
}

}  // namespace

void GrowthPanelUIManager::Init() {
    // Filled only when empty, so tables set before Init are kept.
    if (packConfigs.empty()) packConfigs = AllGrowthPacks();
    // A second Init stops here, before it could add the listeners again and count each opening
    // twice.
    if (_spawner.IsInitialized()) return;
    Slot<TemplateLoader>().Register(PanelKey, [](Node& layer) -> Node& { return BuildGrowthPanel(layer).node(); });
    _spawner.Init({.panelObjectReference = PanelKey, .spawnParent = UIManager::Instance()->panelsPanel},
                  {.onSpawnStarted = {this,
                                      [this] {
                                          // The first opening enters the scope here, to cover the
                                          // loading time, and again in OpenPanel; the one Leave in
                                          // ClosePanel answers both.
                                          modal_.Enter({}, LayoutAxisType::Horizontal);
                                          if (const auto overlay = LoadingDuringChecker::Instance())
                                              overlay->OpenPanel();
                                      }},
                   .onSpawnCompleted = {this, &GrowthPanelUIManager::OnPanelSpawned},
                   .onSpawnAborted = {this, &GrowthPanelUIManager::OnSpawnAborted}});
    // The loaded panel is released when a run starts.
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, [this](int /*level*/) {
        // Closing comes first because it still calls into panel_. With the reference cleared, the
        // next OpenPanel spawns the page afresh.
        ClosePanel();
        panel_ = nullptr;
        _spawner.Despawn();
    });
    TheEvents<CurrencyEvents>().OnCurrencyCountSpent.Add(this, &GrowthPanelUIManager::HandleOnCurrencySpent);
    TheEvents<CompanionEvents>().OnPetEggOpened.Add(
        this, [this](int count) { AddProgressForMission(GrowthEventMissionType::SpendPetEggs, count); });
    TheEvents<EquipmentEvents>().OnRareChestOpened.Add(
        this, [this](int count) { AddProgressForMission(GrowthEventMissionType::SpendGearChestKeys, count); });
    TheEvents<EquipmentEvents>().OnEpicChestOpened.Add(this, [this](int count) {
        // An epic chest counts as three keys, so opening 2 adds 6. The product is a double, so a
        // huge count saturates instead of overflowing an int.
        AddProgressForMission(GrowthEventMissionType::SpendGearChestKeys, SaturateToInt(3.0 * count));
    });
}

void GrowthPanelUIManager::OpenPanel() {
    if (InRaceMode() || isPanelOpen) return;
    if (!panel_) {
        // isPanelOpen stays false here, since there is no page yet; OnPanelSpawned comes back to
        // this method when there is.
        _spawner.Spawn();
        return;
    }
    isPanelOpen = true;
    modal_.Enter({}, LayoutAxisType::Horizontal);
    panel_->Open();
}

void GrowthPanelUIManager::OnPanelSpawned(Ref<Node> root) {
    CloseOverlay();
    // Set before OpenPanel is called, which would otherwise find no page and ask for another
    // spawn.
    panel_ = root->Require<GrowthPanel>();
    OpenPanel();
}

void GrowthPanelUIManager::OnSpawnAborted() {
    // A load that failed must not leave the screen blocked or the top bar emptied.
    CloseOverlay();
    modal_.Leave();
}

void GrowthPanelUIManager::ClosePanel() {
    // This guard also covers panel_: isPanelOpen is set only after OpenPanel has found a page, so
    // no null check is needed below.
    if (!isPanelOpen) return;
    isPanelOpen = false;
    panel_->Close();
    modal_.Leave();
}

void GrowthPanelUIManager::AddProgress(const GrowthEventConfig* config, int amount) {
    if (const Ref<GrowthContentSaveManager> store = GrowthContentSaveManager::Instance())
        store->AddProgress(config, amount);
}

void GrowthPanelUIManager::HandleOnCurrencySpent(CurrencyType currency, int count) {
    // What is spent during a run is not counted.
    if (CurrentGameState() != GameState::StandBy) return;
    // An empty result means that this spending feeds no mission; otherwise the pair holds the
    // mission type and the amount to add.
    if (const auto progress = MissionProgressForSpend(currency, count))
        AddProgressForMission(progress->first, progress->second);
}

// Each active event with this mission type gets the full amount: with two such events, a spend of
// 5 adds 5 to both.
void GrowthPanelUIManager::AddProgressForMission(GrowthEventMissionType missionType, int amount) {
    const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
    if (InRaceMode() || !scheduler) return;
    // Refreshed first, so that the loop reads current windows and not those of an earlier refresh.
    scheduler->RefreshNow();
    // A locked event's missions count too.
    for (int i = 0; i < scheduler->ActiveEventCount(); ++i) {
        const GrowthEventWindow window = scheduler->GetActiveWindow(i);
        if (window.Config && window.Config->missionType == missionType) AddProgress(window.Config.Get(), amount);
    }
}

// Stops at the first event that passes. The lock test comes before the check, so a locked event
// can hold claims without lighting a badge.
template <class Check>
bool GrowthPanelUIManager::AnyActive(Check check) {
    const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
    if (!scheduler) return false;
    scheduler->RefreshNow();
    for (int i = 0; i < scheduler->ActiveEventCount(); ++i) {
        const GrowthEventWindow window = scheduler->GetActiveWindow(i);
        if (window.Config && Extentions::IsFeatureUnlocked(window.Config->FeatureType) &&
            check(window.Config.Get(), window.CycleIndex))
            return true;
    }
    return false;
}

bool GrowthPanelUIManager::HasAnyAction() {
    // The second call covers missions and packs, so the packs' saved counts are read only when no
    // event has a mission to claim.
    return HasClaimableInAnyActiveEvent() || HasAnyClaimableActionInAnyActiveEvent();
}

bool GrowthPanelUIManager::HasClaimableInAnyActiveEvent() {
    return AnyActive([](const GrowthEventConfig* config, int cycle) { return HasClaimableForInstance(config, cycle); });
}

bool GrowthPanelUIManager::HasAnyClaimableActionInAnyActiveEvent() {
    return AnyActive([this](const GrowthEventConfig* config, int cycle) {
        return HasClaimableForInstance(config, cycle) || HasClaimablePackFallback(config, cycle);
    });
}

bool GrowthPanelUIManager::HasClaimableInContentPanel(const GrowthEventConfig* config, int cycle) {
    // The pack manager is a component of the page, so before the page is built only the missions
    // can answer here.
    return HasClaimableForInstance(config, cycle) ||
           (GrowthPackManager::Instance() && GrowthPackManager::HasClaimableForEvent(config, cycle));
}

bool GrowthPanelUIManager::HasClaimableInContentPanel(GrowthEventType type) {
    return AnyActive([&](const GrowthEventConfig* config, int cycle) {
        return config->EventType == type && HasClaimableInContentPanel(config, cycle);
    });
}

bool GrowthPanelUIManager::HasClaimableForInstance(const GrowthEventConfig* config, int cycle) {
    if (!config || !GrowthContentSaveManager::Instance()) return false;
    // Progress is kept per occurrence: cycle 1 of an event has another key than cycle 0, so old
    // claims do not carry over. Without a saved entry there is nothing to claim.
    const auto entry = GrowthContentSaveManager::TryGet(GrowthInstanceKey(config->StableId(), cycle));
    return entry && GrowthMissions::HasClaimableForInstance(*config, *entry);
}

// Works from the pack tables and saved counts alone, so the badge can light before the page, and
// with it the pack manager, is loaded.
bool GrowthPanelUIManager::HasClaimablePackFallback(const GrowthEventConfig* config, int cycle) const {
    if (!config) return false;
    const auto table = std::ranges::find(packConfigs, config->EventType, &GrowthPackConfig::GrowthEventType);
    if (table == packConfigs.end()) return false;
    // Row types and the ad allowance are not asked here: this only lights the badge.
    const std::string prefix = GrowthPacks::ClaimKeyPrefix(config, cycle);
    for (int i = 0; i < static_cast<int>(table->Packs.size()); ++i) {
        const GrowthPackData& pack = table->Packs[static_cast<std::size_t>(i)];
        // A pack without free claims is passed over, even if it has rewards left.
        if (pack.FreeLimit() <= 0) continue;
        // The pack's place in the table is part of its key, so reordering a table would attach
        // saved counts to other packs.
        const GrowthPacks::Counts counts{.free = Prefs::GetInt(GrowthPacks::ClaimKey(prefix, i, true)),
                                         .reward = Prefs::GetInt(GrowthPacks::ClaimKey(prefix, i, false))};
        // With a free limit of 1, a count of 0 passes at once; a count of 1 passes only if rewards
        // remain.
        if (counts.free < pack.FreeLimit() || GrowthPacks::HasRewardRemaining(pack, counts)) return true;
    }
    return false;
}

}  // namespace qs
