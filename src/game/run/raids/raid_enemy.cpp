/*
 * Holds what raid enemies share: scaling their health, flashing and falling. A fall switches the
 * collider off at once, then runs on timers, with the thud at 0.7 seconds and the shrinking from
 * 1.4 to 1.8.
 */
#include "game/run/raids/raid_enemy.h"

#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "engine/tween/tween.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/effects/particle_manager.h"
#include "game/ui/audio/audio_manager.h"

namespace qs {
namespace {

constexpr float FlashSeconds = 0.1f;
/// When the clip "Die" has the body on the ground.
constexpr float LandingSeconds = 0.7f;
/// It is gone before the crowd runs over it.
constexpr float LyingSeconds = 1.4f;

}  // namespace

RaidEnemy::RaidEnemy(Model& body, Animator& animator) : body_(body), animator_(animator) {}

void RaidEnemy::SetHealthMultiplier(float multiplier) {
    // Both values grow alike, so `IsInjured` gives the same answer as before: 60 of 100 times 1.5
    // is 90 of 150.
    initialHealth *= multiplier;
    health *= multiplier;
}

void RaidEnemy::Flash() const { body_->Flash(FlashSeconds); }

void RaidEnemy::Fall() {
    if (auto* collider = node().Require<Collider>()) collider->SetEnabled(false);
    animator_->SetTrigger("Die");
    Tween::Delay(body_, LandingSeconds, [this] {
        ParticleManager::Instance()->Launch(WorldEffect::Dust, body_->Joint("Trunk").Position(), 4);
        CameraManager::Instance()->ShakeCamera(0.35f, 0.5f);
        PlaySound(Sound::Pop, 0, 1, 0.15f);
    });
    // Only the body shrinks, not the node that carries the enemy.
    Tween::Scale(body_, 0, 0.4f).SetDelay(LyingSeconds).SetEase(Ease::InBack);
}

}  // namespace qs
