#pragma once

#include "engine/scene/node.h"
#include "engine/ui/pointer.h"

namespace qs {

/// The area behind the pre-run screen on which a touch starts the level. Its node carries a fade group.
class TemporaryUIObject : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
};

/// Puts the area just behind a screen, outside its fade group: raids switch that off and must still start.
void BuildTapToStart(Node& preGamePanel);

}  // namespace qs
