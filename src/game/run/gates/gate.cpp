#include "game/run/gates/gate.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/run/combat/projectile.h"

namespace qs {
namespace {

/// Under a large crowd's fire more than these would only hide the labels.
constexpr int MostRings = 8;
constexpr Color RingColor = Color::White.WithAlpha(0.7f);

Image& BuildRing(Node& canvas) {
    Node& node = canvas.AddChild("BlastRing");
    node.SetSize({28, 28});
    auto& ring = node.Add<Image>();
    ring.box.radius = Image::Round;
    return ring;
}

}  // namespace

void Gate::ShowHit(const Projectile& projectile) {
    // What is being shot has nothing in front of it, but would drown in its own damage numbers.
    readout->alwaysOnTop = true;
    ShowBlastRing(projectile);
}

Vec3 Gate::DamageNumberPlace(Vec3 spread) const {
    constexpr float AboveFrame = 6.4f;
    constexpr Vec3 Spread{1.8f, 0.4f, 0.3f};
    return node().Position() + spread * Spread + Axis::Up * AboveFrame;
}

void Gate::ShowBlastRing(const Projectile& projectile) {
    if (ringCount_ == MostRings) return;
    ++ringCount_;

    // Blasts and burns are dealt by projectiles that are somewhere else.
    const Rect plane = gateCanvasTransform->LocalRect();
    const Vec2 hit = gateCanvasTransform->InverseTransformPoint(projectile.node().Position());

    if (!rings_.Parent) rings_ = BasicPool<Image>(BuildRing, *gateCanvasTransform, 0);
    const Ref<Image> ring = rings_.GetInstance();
    ring->color = RingColor;
    ring->node().SetLocalPosition({glm::clamp(hit, plane.min, plane.max), 0});
    ring->node().SetScale(0);
    const Tween growth = Tween::Scale(ring, 10, 1.2f);
    Tween::Fade(ring, 0, 0.35f).SetDelay(0.1f).SetEase(Ease::InQuad).OnComplete(this, [this, ring, growth] {
        growth.Kill();
        ring->node().SetActive(false);
        --ringCount_;
    });
}

}  // namespace qs
