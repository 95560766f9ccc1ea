#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

// TODO(companions/mounts): the panel, its tabs and its preview.
class MountPanelManager : public MonoSingleton<MountPanelManager> {
public:
    /// Loads the store even before the Mounts era, so that cards granted earlier are kept, and the content level that
    /// the run's bonuses, battle power and badges read.
    void InitData();
    void OpenPanel() { LockedPage::Show(*this, "Mounts", "mount"); }
    void ClosePanel() { LockedPage::Hide(*this); }
};

}  // namespace qs
