#pragma once

#include "engine/scene/node.h"
#include "engine/ui/pointer.h"
#include "game/core/game_mode.h"

namespace qs {

/// Whether a player who cannot pay for a level of the mode was sent where its cost is had. What a level costs
/// registers its check from its scene builder; unchecked, every level is paid for.
using LevelCostRedirect = bool (*)(GameMode mode);
void RegisterLevelCostRedirect(LevelCostRedirect redirect);

/// The area behind the pre-run screen on which a touch starts the level. Its node carries a fade group.
class TemporaryUIObject : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
};

/// Puts the area just behind a screen, outside its fade group: raids switch that off and must still start.
void BuildTapToStart(Node& preGamePanel);

}  // namespace qs
