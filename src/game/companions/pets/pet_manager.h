#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/companions/pets/pet_rules.h"
#include "game/core/config/config_row.h"
#include "game/core/mono_singleton.h"

namespace qs {

class Animator;
class PetShooter;

/// An equipped pet in the run: it flies beside the crowd and shoots with a share of the weapon's damage.
class Pet : public Component {
public:
    Ref<PetShooter> shooter;
    Ref<Animator> petAnimator;
    ConfigRow<PetData> petData;

    /// At the level's start: its numbers, then its fire loop.
    void InitPet();
    void AssingShooterStats();
    virtual void StartShooting();
    virtual void StopShooting();
    /// Swells and strikes just before the shot that comes after `delay` seconds.
    virtual void PlayAttackAnimation(float delay);
    virtual void KillUnit();

private:
    Sequence attack_;
};

/// Writes what the pets add into the run, and places the equipped pets in a row above the crowd. Raids get neither.
class PetManager : public MonoSingleton<PetManager> {
public:
    std::vector<Ref<Pet>> activePets;
    PetBonusStats petBonusStats;

    void Init();
    void GiveBonusesToPlayer();
    void SpawnPets();
    /// Their definitions, in slot order.
    std::vector<const PetData*> GetEquippedPets() const;
    void StopAllTroopShooters();
    void StartAllTroopShooters();

private:
    void HandleOnLevelStarted();
    bool usesMeta_ = false;
    Ref<Node> holder_;
};

}  // namespace qs
