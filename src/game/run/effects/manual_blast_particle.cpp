#include "game/run/effects/manual_blast_particle.h"

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace qs {
namespace {

constexpr float TrailWidth = 14;
/// At the start, as a share of the way that the streak will go.
constexpr float TrailLength = 0.6f;

/// Its head is at the node, and its tail fades away below it.
Image& BuildTrail(Node& parent) {
    Node& node = parent.AddChild("Trail");
    node.SetPivot({0.5f, 1});
    auto& trail = node.Add<Image>();
    trail.color = Color::Hex(0xfff3b0);
    trail.box = {.radius = Image::Round, .bottomColor = Color::Hex(0xffb020, 0)};
    return trail;
}

}  // namespace

void ManualBlastParticle::Awake() { trailPool_ = {BuildTrail, node(), 0}; }

void ManualBlastParticle::PlayBlast(int trailCount, float blastDuration, float blastRadius) {
    if (!node().IsActive()) return;
    for (int i = 0; i < trailCount; ++i) {
        Node& trail = trailPool_.GetInstance().node();
        const Vec2 end = Random::InsideUnitCircle() * blastRadius;
        trail.SetAnchoredPosition({});
        trail.SetLocalEuler({0, 0, glm::degrees(std::atan2(-end.x, end.y))});
        trail.SetSizeDelta({TrailWidth, glm::length(end) * TrailLength});
        Tween::SizeDelta(trail, {}, blastDuration).SetEase(Ease::InQuad);
        Tween::AnchoredMove(trail, end, blastDuration).OnComplete(trail, [&trail] { trail.SetActive(false); });
    }
}

}  // namespace qs
