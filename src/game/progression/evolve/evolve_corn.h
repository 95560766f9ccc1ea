#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/pools/basic_pool.h"
#include "game/run/combat/damagable.h"
#include "game/run/pickups/evolve_fragment.h"

namespace qs {

/// A totem is three shells. The outer one is made of pieces, which shots knock off.
struct EvolveCornView {
    Ref<Node> body;
    Ref<Node> outerSegment;
    Ref<Node> innerSegment;
    std::vector<Ref<MeshRenderer>> fragments;
    Ref<MeshRenderer> innerRenderer;
    Ref<MeshRenderer> midRenderer;
};

/// The evolve totem on the road: all damage that projectiles deal it goes to the evolve bar. It never runs out.
class EvolveCorn : public Damagable {
public:
    explicit EvolveCorn(EvolveCornView view) : view_(std::move(view)) {}

    bool IsDamagable = true;

    using Damagable::HandleOnDamageReceived;
    void HandleOnDamageReceived(float damage, Projectile& projectile) override;
    void Interact(Node& interactor) override;

    /// Passes a hit on to the bar: a few points as flying fragments, the rest at once.
    void Feed(float damage);

private:
    void Awake() override;
    void OnEnable() override;

    void Punch(int dropped);
    void DropFragment();
    void Refill();
    void ShowAllPieces();

    EvolveCornView view_;
    BasicPool<EvolveFragment> fragmentPool;
    Tween punchTween_;
    Tween rotateTween_;
    /// The growth of the outer shell after a refill.
    Tween growTween_;
    /// The tweens' clock at the last punch and refill, which tells the frame.
    double punchedAt_ = -1;
    float punchDegrees_ = 0;
    double refilledAt_ = -1;
    int nextPiece_ = 0;
    /// Each refill brings the next colour to the outside.
    int colorIndex_ = 0;
};

/// Makes a placed node a totem.
void BuildEvolveCorn(Node& node);

}  // namespace qs
