#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// Chooses the level of a raid.
// TODO(race/raids): everything.
class RaidDifficultySelectionPanel : public MonoSingleton<RaidDifficultySelectionPanel> {
public:
    void OpenPanel(const struct RaidData& /*raid*/) {}
};

}  // namespace qs
