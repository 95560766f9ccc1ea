#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/spawning/ui_addressable_spawner.h"

namespace qs {

class GachaPanelManager;

/// The owner of the gacha event's panel, which is loaded on first use and released when a run starts. It answers
/// whether the open event offers something to do.
class GachaUIManager : public MonoSingleton<GachaUIManager> {
public:
    bool isPanelOpen = false;

    void Init();
    /// Refused in race mode and while open.
    void OpenPanel();
    void ClosePanel();
    /// Milestones, quests or gift packs to claim, a grand prize to buy, or tokens to draw with, in the first open
    /// event.
    bool HasAnyAction();

private:
    void OnDestroy() override { _spawner.Shutdown(true); }
    void OnPanelSpawned(Ref<Node> root);
    void OnSpawnAborted();

    UIAddressableSpawner _spawner;
    Ref<GachaPanelManager> panel_;
};

}  // namespace qs
