/*
 * Flies a pickup to the currency bar in one or two legs. `Scatter` first tosses it to a point in
 * the air and then calls `SendToUI`, which can also be called directly. `Arrive` ends the flight
 * by refreshing the counter and giving the piece back to the pool.
 */
#include "game/run/pickups/collectable.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/run/pickups/pickup_pool.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/currency/ui_collectable.h"

namespace qs {

void Collectable::SendToUI() {
    const auto bar = UICollectable::Instance();
    // A currency without a label on the bar flies to the primary progress counter instead.
    const CurrencyType counter = bar->GetLabel(currencyType) ? currencyType : bar->GetPrimaryProgressCurrencyType();

    // Under the camera it keeps its course on the screen while the crowd runs on.
    Node& eye = Camera::Main()->node();
    node().SetParent(eye);
    Tween::LocalRotate(node(), {-30, 0, 0}, 0.4f).SetEase(Ease::Linear);
    Tween::Scale(node(), 0.4f, COLLECT_DURATION).SetEase(Ease::Linear);
    // The target is converted to the camera's space, so this relies on the new parent set above.
    Tween::LocalJump(node(), eye.InverseTransformPoint(bar->GetUITargetPosition(counter)), 3, 1, COLLECT_DURATION)
        .OnComplete(this, &Collectable::Arrive);
}

void Collectable::Scatter(Vec3 to, float seconds) {
    Tween::Rotate(node(), Random::InsideUnitSphere() * 360.f, seconds).Beyond360().SetEase(Ease::Linear);
    // The call is virtual, so a `Diamond` also stops its sparkle here.
    Tween::Move(node(), to, seconds).SetEase(Ease::OutBack).OnComplete(this, &Collectable::SendToUI);
}

void Collectable::Arrive() {
    Haptics::Soft();
    UICollectable::Instance()->UpdateCurrencyText(currencyType);
    PickupPool::Instance()->Despawn(*this);
}

void Diamond::SendToUI() {
    Collectable::SendToUI();
    if (diamondParticle) diamondParticle->Stop();
}

}  // namespace qs
