/*
 * Runs a stack from its first shape to the money it leaves behind. A shot's path is tested once,
 * and the damage follows when the shot would arrive. Each hit lowers the count and reshapes the
 * stack, and the last one moves the money to a node of its own before the stack is destroyed.
 */
#include "game/run/obstacles/consumable_obstacle.h"

#include "engine/base/context.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/run/obstacles/debris.h"
#include "game/run/pickups/pickup_pool.h"

namespace qs {
namespace {

/// Those that have woken and are not destroyed: the only ones that a shot can hit.
struct StacksInScene {
    int count = 0;
};

}  // namespace

void ConsumableObstacle::HitAlong(Vec3 from, Vec3 to, float secondsPerUnit) {
    // Asked for every shot, most of them on roads without a stack.
    if (Slot<StacksInScene>().count == 0) return;
    const auto hit = Physics::Raycast(from, Normalized(to - from), glm::distance(from, to), MaskOf(Layer));
    auto* obstacle = hit ? hit->collider->node().Get<ConsumableObstacle>() : nullptr;
    if (!obstacle) return;
    // At 0.02 s a unit, a stack 20 units away is hit after 0.4 s.
    Tween::Delay(obstacle, hit->distance * secondsPerUnit, [obstacle] {
        obstacle->TakeDamage();
        obstacle->OnShotReceived.Invoke();
    });
}

// Paired with OnDestroy: the count has to return to 0 for HitAlong to skip its raycast again.
void ConsumableObstacle::Awake() { ++Slot<StacksInScene>().count; }

void ConsumableObstacle::OnDestroy() { --Slot<StacksInScene>().count; }

void ConsumableObstacle::Start() {
    money_ = PickupPool::Instance()->Spawn(IncomePickup(), node().Position());
    money_->node().SetParent(node());
    money_->node().SetScale(1.6f);
    // Comes after the spawn, because it also moves the money to the top of the stack.
    HandleShape(0);
}

void ConsumableObstacle::TakeDamage() {
    if (--health >= 1) {
        HandleShape(0.2f);
        return;
    }

    // A sibling of the stack and not its child, so that it outlives the stack's node.
    Node& loose = node().Parent()->AddChild("LooseMoney", node().LocalPosition());
    loose.Add<BoxCollider>(Vec3(3, 2, 1), Axis::Up);
    loose.Add<LooseMoney>().piece = money_;
    money_->node().SetParent(loose);
    // Ends the height tween from earlier hits, which would pull against the jump.
    Tween::KillAll(money_);
    Tween::LocalJump(money_, 0.3f * Axis::Up, 1, 1, 0.3f);
    Explode();
}

void ConsumableObstacle::HandleShape(float seconds) {
    constexpr float FullSizeFrom = 20;
    // A count of 1 gives 1.5 units and 20 gives 9.5.
    const float height = 1.5f + 8 * InverseLerp(1, FullSizeFrom, static_cast<float>(health));

    Tween::ScaleY(body, height, seconds);
    healthText->SetText(std::to_string(health));
    Tween::LocalMoveY(healthText, height - 0.7f, seconds);
    Tween::LocalMoveY(money_, height + 0.5f, seconds);
    // With 3 colours, a count of 7 takes index 1 and 6 takes index 0. Without colours the body
    // keeps its own.
    if (!mats.empty()) body->color = mats[health % Count(mats)];
}

void ConsumableObstacle::Explode() {
    ThrowDebris(node().Position(), body->color,
                {.force = 500, .torque = 400000, .shrinkDelay = 0.5f, .shrinkSeconds = {0.6f, 1}});
    node().Destroy();
}

void LooseMoney::Interact(Node& /*interactor*/) {
    CurrencyManager::Instance()->AddBaseIncome("money_source");
    piece->SendToUI();
    node().Destroy();
}

}  // namespace qs
