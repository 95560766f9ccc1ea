#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// Announces a new market tier and the upgrades that it unlocks.
class PrestigeTierUnlocksPanel : public MonoSingleton<PrestigeTierUnlocksPanel> {
private:
    void Awake() override;
    Task AnimatePanel(int tier);
};

}  // namespace qs
