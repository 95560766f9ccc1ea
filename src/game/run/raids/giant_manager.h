#pragma once

#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

class Giant;

/// The giant hunt: it is won when the last giant falls, and lost when the first gets away.
class GiantManager : public MonoSingleton<GiantManager> {
public:
    /// Those still alive.
    std::vector<Ref<Giant>> giants;
    /// Where their walk ends.
    Ref<Node> giantMoveTarget;

    void RegisterDeadGiant(Giant& giant);
    /// Does nothing once the hunt has ended.
    void FailHunt();

private:
    void Start() override;
};

}  // namespace qs
