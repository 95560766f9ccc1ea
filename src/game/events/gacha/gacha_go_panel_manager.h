#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

enum class GachaQuestGoTarget;

/// Leads from a quest to where its action is done: it closes the gacha panels and opens that screen.
class GachaGoPanelManager final : public MonoSingleton<GachaGoPanelManager> {
public:
    /// Once: listens for the quests' go buttons.
    void Init();
    void HandleGoQuestRequested(GachaQuestGoTarget target, int missionIndex);
    void OpenShopPanel();
    /// For a quest that leads to the gear; no quest of the tables does yet, so nothing calls it.
    void OpenEquipmentPanel();

private:
    bool _isInitialized = false;
};

}  // namespace qs
