#pragma once

#include "engine/scene/node.h"

namespace qs {

/// Deactivates its node when a level starts.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class CloseWhenLevelStart final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleOnLevelStarted();
};

}  // namespace qs
