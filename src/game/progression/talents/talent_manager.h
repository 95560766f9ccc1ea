#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/talents): everything.
class TalentManager : public MonoSingleton<TalentManager> {
public:
    void Init() {}
    void OnboardMechanic() {}
    void OpenPanel() {}
    void ClosePanel() {}
    bool AreAnyActionsAvailable() const { return false; }
};

}  // namespace qs
