#pragma once

#include <span>

#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"
#include "game/events/growth/growth_event_config.h"
#include "game/ui/screens/modal_scope.h"
#include "game/ui/spawning/ui_addressable_spawner.h"

namespace qs {

struct GrowthPackConfig;
class GrowthPanel;

/// The root of the growth event: it opens the growth page, routes the player's spending to the missions of the running
/// events and answers whether any of them has something to claim.
class GrowthPanelUIManager : public MonoSingleton<GrowthPanelUIManager> {
public:
    /// The pack tables, one for each kind of event; `AllGrowthPacks` unless a test gives others.
    std::span<const GrowthPackConfig> packConfigs;

    void Init();

    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen; }

    void AddProgress(const GrowthEventConfig* config, int amount);

    bool HasAnyAction();
    bool HasClaimableInAnyActiveEvent();
    bool HasAnyClaimableActionInAnyActiveEvent();
    bool HasClaimableInContentPanel(const GrowthEventConfig* config, int cycle);
    /// Nothing in the game asks by type yet.
    bool HasClaimableInContentPanel(GrowthEventType type);

    static bool HasClaimableForInstance(const GrowthEventConfig* config, int cycle);
    bool HasClaimablePackFallback(const GrowthEventConfig* config, int cycle) const;

private:
    void OnDestroy() override { _spawner.Shutdown(true); }
    void OnPanelSpawned(Ref<Node> root);
    void OnSpawnAborted();
    void HandleOnCurrencySpent(CurrencyType currency, int count);
    void AddProgressForMission(GrowthEventMissionType missionType, int amount);
    /// Whether some running, unlocked event passes the check.
    template <class Check>
    bool AnyActive(Check check);

    bool isPanelOpen = false;
    /// Loaded on the first opening, and released when a run starts.
    UIAddressableSpawner _spawner;
    Ref<GrowthPanel> panel_;
    ModalScope modal_;
};

}  // namespace qs
