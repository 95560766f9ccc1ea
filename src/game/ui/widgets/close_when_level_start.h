#pragma once

#include "engine/scene/node.h"

namespace qs {

/// Deactivates its node when a level starts.
class CloseWhenLevelStart final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleOnLevelStarted();
};

}  // namespace qs
