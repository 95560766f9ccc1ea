#pragma once

#include "game/run/combat/destroyable.h"

namespace qs {

class Animator;
class Model;

/// What a giant and the tower's boss have in common: a body that flashes, limps and falls.
class RaidEnemy : public Destroyable {
public:
    RaidEnemy(Model& body, Animator& animator);

    /// Scales its health, what is left of it too.
    virtual void SetHealthMultiplier(float multiplier);

    // Blasts and fields count like shots: else one could empty it and leave it standing, past all harm.
    void HandleOnDamageReceived(float /*damage*/, Projectile& /*projectile*/) final { HandleHit(); }
    void HandleOnDamageReceived(float /*damage*/) final { HandleHit(); }

protected:
    /// Its health has just been lowered.
    virtual void HandleHit() = 0;

    bool IsInjured() const { return health / initialHealth < 0.5f; }
    void Flash() const;
    /// It can be shot no more, hits the ground with a thud and shrinks away.
    void Fall();

    Ref<Model> body_;
    Ref<Animator> animator_;
};

}  // namespace qs
