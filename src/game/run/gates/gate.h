#pragma once

#include "game/core/pools/basic_pool.h"
#include "game/run/combat/damagable.h"

namespace qs {

class Canvas;
class Image;
class MeshRenderer;

/// A frame with a coloured plane in it, which ripples where it is shot.
class Gate : public Damagable {
public:
    Ref<MeshRenderer> frameRenderer;
    Ref<Image> planeImage;
    /// The world canvas that holds the plane, the labels and the ripples.
    Ref<Node> gateCanvasTransform;
    /// Holds the one thing that the player must be able to read, a little in front of the plane.
    Ref<Canvas> readout;

protected:
    Gate() = default;

    void ShowHit(const Projectile& projectile);
    /// Over the frame, where the numbers leave the header, the value and a craft gate's tile to be read.
    Vec3 DamageNumberPlace(Vec3 spread) const override;

private:
    void ShowBlastRing(const Projectile& projectile);

    /// Made on the first hit, once the plane is built.
    BasicPool<Image> rings_;
    int ringCount_ = 0;
};

}  // namespace qs
