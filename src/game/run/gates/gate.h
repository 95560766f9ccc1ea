#pragma once

#include "engine/scene/pool.h"
#include "game/run/combat/damagable.h"

namespace qs {

class Image;
class MeshRenderer;

/// A frame with a coloured plane in it, which ripples where it is shot.
class Gate : public Damagable {
public:
    Ref<MeshRenderer> frameRenderer;
    Ref<Image> planeImage;
    /// The world canvas that holds the plane, the labels and the ripples.
    Ref<Node> gateCanvasTransform;

protected:
    Gate();

    void ShowBlastRing(const Projectile& projectile);

private:
    Pool<Image> rings_;
    int ringCount_ = 0;
};

}  // namespace qs
