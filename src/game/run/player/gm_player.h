#pragma once

#include <cstdint>

#include "game/core/mono_singleton.h"

namespace qs {

class Collider;

/// The body that is steered: it carries the crowd, and hands each touch of its collider to the object touched.
class GMPlayer : public MonoSingleton<GMPlayer> {
public:
    void Init();
    /// From here on it passes through everything.
    void DisablePlayer();

protected:
    void Awake() override;

private:
    void HandleOnTriggerEnter(Collider& other);

    std::int64_t lastWallStep_ = -1;
};

}  // namespace qs
