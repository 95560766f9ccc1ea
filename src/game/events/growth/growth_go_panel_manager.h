#pragma once

#include "game/core/mono_singleton.h"
#include "game/events/growth/growth_event_config.h"

namespace qs {

/// Takes the player from a mission's go button to the screen where its spending is done: it closes the growth panels
/// and opens the target through the tab bar where it can, through the target's panel otherwise.
class GrowthGoPanelManager final : public MonoSingleton<GrowthGoPanelManager> {
public:
    void Init();
    void HandleGoQuestRequested(GrowthGoTarget target, int missionIndex);
    /// Opens a tab and one of its sub tabs; false when the sub tab is not there.
    static bool TryOpenViaNavigation(int tabIndex, int subTabIndex);

private:
    bool _isInitialized = false;
};

}  // namespace qs
