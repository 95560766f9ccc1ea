#pragma once

#include "engine/base/object.h"

namespace qs {

/// What a shooter fires: damage, pace, reach, and the chance (0 to 1) of each special shot.
struct ShooterProperties {
    float damage = 0;
    float fireRate = 0;  ///< Volleys a second.
    float range = 0;
    float ricothetChange = 0;
    float explosiveChange = 0;
    float electricChange = 0;
    float critChance = 0;
    float critDamageMultiplier = 0;  ///< The whole factor of a critical hit, not a bonus on top of 1.
    float burnChance = 0;
    float doubleShotChance = 0;
    float multiShotChance = 0;
    float piercingChance = 0;
    float freezeChange = 0;
    float EMPChance = 0;
    int multiShotCount = 0;

    /// Adds `b` into `a`, except damage, fire rate and range, which the crowd always computes itself.
    static void AddStats(ShooterProperties& a, const ShooterProperties& b);
};

/// The sum of every field.
ShooterProperties operator+(const ShooterProperties& a, const ShooterProperties& b);

/// A record that many shooters read at once.
struct SharedShooterProperties : Object, ShooterProperties {
    explicit SharedShooterProperties(const ShooterProperties& values) : ShooterProperties(values) {}
};

enum class ProjectileType { Troop, Pet };

/// The effects that one projectile carries.
struct BulletProperties {
    bool isCrit = false;
    bool isRicothet = false;
    bool isElectric = false;
    bool isExplosive = false;
    bool isBurning = false;
    bool isPiercing = false;
    bool isFreezing = false;
    bool isPoisoned = false;
    bool isEMP = false;
    float critDamageMultiplier = 0;
    ProjectileType projectileType = ProjectileType::Troop;
};

/// One draw: a chance of 0 never comes up, one above 1 always does.
bool RollChance(float chance);

/// Rolls each effect of one projectile on its own.
BulletProperties RollBulletProperties(const ShooterProperties& properties);

}  // namespace qs
