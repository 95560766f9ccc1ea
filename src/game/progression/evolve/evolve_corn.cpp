/*
 * Turns damage on a totem into evolve points and a show of flying pieces. A hit goes through
 * HandleOnDamageReceived to Feed, which splits it into a lump for EvolveManager and a number of
 * timed DropFragment calls, while Punch shakes the totem. DropFragment works through the outer
 * pieces in order and calls Refill when they run out, so the shell is renewed without end.
 * Interact shuts the totem down, and OnEnable restores the flags and scale that it changed.
 */
#include "game/progression/evolve/evolve_corn.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/quality.h"
#include "engine/tween/tweener.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/progression/evolve/evolve_manager.h"
#include "game/run/combat/damagable_layer.h"

namespace qs {
namespace {

constexpr Color ShellColors[] = {Color::Hex(0xa566ff), Color::Hex(0xff7ad9), Color::Hex(0x4fe0d0)};
constexpr Vec3 InnerSegmentStartScale{0.5f, 1, 0.5f};
constexpr Vec3 OuterSegmentStartScale{0.72f, 1, 0.72f};
constexpr int MaxInstantValue = 10'000'000;
constexpr float DropSeconds = 0.2f;
/// A piece is this many times as big as a fragment at the end of its flight.
constexpr float PieceScale = 1.5f;
/// More of one totem's fragments in the air would hide the road.
constexpr int MaxFlyingFragments = 45;

// Quality level 0 or 1 gives 5, level 2 gives 10, and level 4 or more gives 20.
int MaxFragmentCount() { return std::clamp(Quality::Level() * 5, 5, 20); }

Color ShellColor(int index) { return ShellColors[index % Count(ShellColors)]; }

/// Rings of pieces from the top down, each turned by half a piece.
std::vector<Ref<MeshRenderer>> AddPieces(Node& segment) {
    constexpr int Rings = 4, PiecesPerRing = 6;
    constexpr float Radius = 0.72f, Top = 2.85f, RingHeight = 0.62f, Size = 0.85f;
    std::vector<Ref<MeshRenderer>> pieces;
    for (int ring = 0; ring < Rings; ++ring) {
        for (int i = 0; i < PiecesPerRing; ++i) {
            // Six pieces stand 60 degrees apart, and each ring adds 30 degrees. The list starts
            // with the top ring, so that ring is knocked off first.
            const float angle = (i + ring * 0.5f) * 2 * Pi / PiecesPerRing;
            const Vec3 place(std::sin(angle) * Radius, Top - ring * RingHeight, std::cos(angle) * Radius);
            MeshRenderer& piece = AddShape(segment, Shape::Ball, {}, place, Vec3(Size));
            piece.glow = 0.2f;
            pieces.push_back(piece);
        }
    }
    return pieces;
}

}  // namespace

void EvolveCorn::Awake() {
    fragmentPool = BasicPool<EvolveFragment>(BuildEvolveFragment, node(), 0, Reuse::LastReturned);
}

void EvolveCorn::OnEnable() {
    colorIndex_ = 0;
    IsDamagable = IsInteractable = true;
    node().SetScale(1);
    ShowAllPieces();
}

void EvolveCorn::HandleOnDamageReceived(float damage, Projectile& projectile) {
    if (!IsDamagable) return;
    Damagable::HandleOnDamageReceived(damage, projectile);
    Feed(damage);
}

void EvolveCorn::Feed(float damage) {
    if (!IsDamagable) return;
    // A hit of 37 at quality level 2 drops 10 fragments, 0.02 s apart, and adds 27 at once; the
    // event reports the full 37. Negative damage counts as 0.
    const int amount = std::max(SaturateToInt(damage), 0);
    const int dropped = std::min(amount, MaxFragmentCount());
    Punch(dropped);
    EvolveManager::Instance()->AddValue(std::min(amount - dropped, MaxInstantValue));
    TheEvents<LevelEvents>().OnEvolveValueAdded.Invoke(amount);
    if (dropped > 0) Tween::AfterEach(this, 0, DropSeconds / dropped, dropped, &EvolveCorn::DropFragment);
}

void EvolveCorn::Punch(int dropped) {
    const float degrees = std::min(dropped * 12, 120);
    // The same punch, given again before the last one has started, would only take its place.
    const double now = Slot<Tweener>().Clock();
    const bool repeats = punchedAt_ == now && punchDegrees_ == degrees && punchTween_.IsActive();
    punchedAt_ = now;
    punchDegrees_ = degrees;
    if (repeats) return;
    rotateTween_.Kill();
    rotateTween_ = Tween::LocalRotate(view_.body, {0, degrees, 0}, 0.3f).Relative().SetEase(Ease::OutBack);
    // Completing the old punch returns the totem to its resting scale, so quick hits cannot add up
    // to a lasting change of size. The turn may stop anywhere, since the next one is relative.
    punchTween_.Complete();
    punchTween_ = Tween::PunchScale(this, Axis::Up * 0.1f, 0.3f);
}

void EvolveCorn::DropFragment() {
    if (nextPiece_ == Count(view_.fragments)) Refill();
    Node& piece = view_.fragments[nextPiece_++]->node();
    piece.SetActive(false);

    // With 45 fragments in the air the piece still disappears, but its point goes to the bar
    // directly.
    if (fragmentPool.ActiveCount() >= MaxFlyingFragments) return EvolveManager::Instance()->AddValue(1);

    EvolveFragment& fragment = fragmentPool.GetInstance();
    // Freed from the totem, the fragment does not turn, shrink or go inactive with it.
    fragment.node().Unparent();
    fragment.node().SetPosition(piece.Position());
    fragment.Initialize(view_.outerSegment->Position(), Vec3(PieceScale), ShellColor(colorIndex_));
}

/// The shells within grow outwards to take the place of the one that is gone.
void EvolveCorn::Refill() {
    // One step moves each colour one shell outwards: outer, inner and middle go from colours 0, 1,
    // 2 to 1, 2, 0.
    ++colorIndex_;
    ShowAllPieces();
    view_.innerSegment->SetScale(InnerSegmentStartScale);
    view_.outerSegment->SetScale(OuterSegmentStartScale);
    // Those of an earlier refill in this frame have not started yet, and grow the shells from the same sizes.
    const double now = Slot<Tweener>().Clock();
    if (std::exchange(refilledAt_, now) == now && growTween_.IsActive()) return;
    Tween::Scale(view_.innerSegment, 1, 0.2f).SetEase(Ease::OutBack);
    growTween_ = Tween::Scale(view_.outerSegment, 1, 0.2f).SetEase(Ease::OutBack);
}

void EvolveCorn::ShowAllPieces() {
    nextPiece_ = 0;
    for (const Ref<MeshRenderer>& piece : view_.fragments) {
        piece->node().SetActive(true);
        piece->color = ShellColor(colorIndex_);
    }
    view_.innerRenderer->color = ShellColor(colorIndex_ + 1);
    view_.midRenderer->color = ShellColor(colorIndex_ + 2);
}

void EvolveCorn::Interact(Node& interactor) {
    if (!IsInteractable) return;
    Damagable::Interact(interactor);
    // Cleared before the shrinking starts, so hits and touches during its 0.2 s are ignored. The
    // punch is killed because it drives the same scale.
    IsDamagable = IsInteractable = false;
    punchTween_.Kill();
    rotateTween_.Kill();
    Tween::Scale(this, 0, 0.2f).SetEase(Ease::Linear).OnComplete(this, [this] { node().SetActive(false); });
}

void BuildEvolveCorn(Node& node) {
    SpawnModel(node, "props/totem_base");
    // Punch turns this body, while the base model hangs on the root and does not turn with it.
    Node& body = node.AddChild("Body");
    Node& inner = body.AddChild("InnerSegment");
    Node& outer = body.AddChild("OuterSegment");
    AddTargetCollider(node, {2.5f, 3.4f, 2.2f}, {0, 1.7f, 0});
    node.Add<EvolveCorn>(EvolveCornView{
        .body = body,
        .outerSegment = outer,
        .innerSegment = inner,
        .fragments = AddPieces(outer),
        .innerRenderer = AddShape(inner, Shape::Cylinder, {}, {0, 1.9f, 0}, {1.25f, 2.7f, 1.25f}),
        .midRenderer = AddShape(body, Shape::Gem, {}, {0, 3.75f, 0}, {0.9f, 1.3f, 0.9f}),
    });
}

}  // namespace qs
