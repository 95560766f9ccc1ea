/*
 * Adds up shooters' stats and turns their chances into the effects of one bullet. `operator+`
 * builds on `AddStats` and then adds the three fields that it leaves out, so a field newly summed
 * in `AddStats` is covered by both.
 */
#include "game/run/combat/shooter_properties.h"

#include "engine/base/random.h"

namespace qs {

void ShooterProperties::AddStats(ShooterProperties& a, const ShooterProperties& b) {
    a.ricothetChange += b.ricothetChange;
    a.explosiveChange += b.explosiveChange;
    a.electricChange += b.electricChange;
    // Chances are simply summed and may pass 1, which `RollChance` treats as certain: 0.7 and 0.5
    // make 1.2.
    a.critChance += b.critChance;
    a.critDamageMultiplier += b.critDamageMultiplier;
    a.burnChance += b.burnChance;
    a.doubleShotChance += b.doubleShotChance;
    a.multiShotChance += b.multiShotChance;
    a.piercingChance += b.piercingChance;
    a.freezeChange += b.freezeChange;
    a.EMPChance += b.EMPChance;
    a.multiShotCount += b.multiShotCount;
}

ShooterProperties operator+(const ShooterProperties& a, const ShooterProperties& b) {
    ShooterProperties sum = a;
    ShooterProperties::AddStats(sum, b);
    sum.damage += b.damage;
    sum.fireRate += b.fireRate;
    sum.range += b.range;
    return sum;
}

// Strictly less, so that a draw of exactly 0 does not let a chance of 0 through.
bool RollChance(float chance) { return Random::Value() < chance; }

BulletProperties RollBulletProperties(const ShooterProperties& properties) {
    BulletProperties bullet;
    bullet.isRicothet = RollChance(properties.ricothetChange);
    bullet.isExplosive = RollChance(properties.explosiveChange);
    bullet.isElectric = RollChance(properties.electricChange);
    bullet.isCrit = RollChance(properties.critChance);
    bullet.isBurning = RollChance(properties.burnChance);
    bullet.isPiercing = RollChance(properties.piercingChance);
    bullet.isFreezing = RollChance(properties.freezeChange);
    bullet.isEMP = RollChance(properties.EMPChance);
    // Copied into the bullet, so a later change of the properties does not alter a shot in flight.
    bullet.critDamageMultiplier = properties.critDamageMultiplier;
    return bullet;
}

}  // namespace qs
