#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

// TODO(companions/mounts): everything.
class MountPanelManager : public MonoSingleton<MountPanelManager> {
public:
    void InitData() {}
    void OpenPanel() { LockedPage::Show(*this, "Mounts", "mount"); }
    void ClosePanel() { LockedPage::Hide(*this); }
};

}  // namespace qs
