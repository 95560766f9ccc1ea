#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/run/combat/shooter_properties.h"

namespace qs {

class Troop;

/// The crowd: how many troops it has, where they stand and the numbers that they all shoot with. Upgrades may write
/// its fields and call its setters before `Init`.
class TroopManager : public MonoSingleton<TroopManager> {
public:
    static constexpr const char* PreviousWorldDpsKey = "PreviousWorldDPS";

    /// In formation order; the first is the leader.
    std::vector<Ref<Troop>> activeUnits;

    /// Every troop faces the way that this node is turned.
    Ref<Node> heading;

    int blessingTroopCount = 0;
    int eraUpgradeTroopCount = 0;
    int talentTroopCount = 0;
    int gearTroopCount = 0;

    /// The prestige damage multiplier at start-up; completing the era hands it on to the next.
    float DPSMultiplier = 1;
    /// What the last era handed on: it scales the health of everything on the road.
    float PreviousWorldDPSMultiplier = 1;

    float baseRange = 0;
    float rangeMultiplier = 1;
    float baseFireRate = 0;
    float fireRateMultiplier = 1;
    float mountFireRateBonus = 0;
    float gearFireRateBonus = 0;

    /// The record that every troop shoots with.
    SharedShooterProperties shooterProperties{{.critDamageMultiplier = 2, .multiShotCount = 2}};
    // One record for each source of bonuses, added to the shared one when the level starts.
    ShooterProperties talentShooterProperties;
    ShooterProperties gearShooterProperties;
    ShooterProperties petShooterProperties;
    ShooterProperties mountShooterProperties;
    ShooterProperties artifactShooterProperties;

    void Init();

    /// Brings the crowd to `GetTotalTroopCount` troops.
    void InitializeInitialTroops();
    int GetTotalTroopCount() const;
    /// New troops jump in and start to shoot as they land.
    void AddTroops(int count);
    void CollectTroop(Troop& troop);
    void KillAllUnits();
    /// The others jump into the leader, who grows and takes over their strength.
    void CombineIntoOneTroop();
    void LevelUpAllTroops();
    /// Nothing in the game calls it yet.
    void ArrangeCurrentTroops();
    static Vec3 GetTroopLocalPosition(int troopIndex);

    void SetFireRate();
    void SetRange();
    void SetDamage(bool indicateWeaponStack);
    void AddFireRate(float fireRateToAdd);
    void AddRange(float rangeToAdd);
    void ChangeAllTroopBulletProperties();
    float CalculateDPS() const;
    float CalculateDPSMultiplier() const;

    void StartAllTroopShooters();
    void StopAllTroopShooters();

private:
    enum class Arrival { BeforeRun, DuringRun };

    void LateUpdate() override;
    void HandleOnLevelStarted();
    void Enlist(Troop& troop, Arrival arrival);
    void JumpToPlace(Troop& troop, Vec3 place, Arrival arrival);

    float shownYaw_ = 0;
    /// Whether a troop that lands should open fire; not while the others hold theirs.
    bool isFiring_ = true;
};

}  // namespace qs
