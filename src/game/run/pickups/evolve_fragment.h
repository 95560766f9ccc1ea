#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace qs {

class MeshRenderer;

/// A piece that bursts out of a totem and flies to the evolve bar, where it adds 1.
class EvolveFragment : public Component {
public:
    explicit EvolveFragment(MeshRenderer& renderer);

    /// Throws it away from `explosionPosition`.
    void Initialize(Vec3 explosionPosition, Vec3 worldScale, Color color);
    /// Throws it in any direction.
    void Initialize();

private:
    void Burst(Vec3 direction);
    void Collect();
    void CompleteCollectMovement();

    Ref<MeshRenderer> meshRenderer;
};

/// The template of a pool of fragments.
EvolveFragment& BuildEvolveFragment(Node& parent);

}  // namespace qs
