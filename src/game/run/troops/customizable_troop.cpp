/*
 * Dresses and arms the lead troop from the loadout. On start it shows a plain body, puts on the
 * equipped pieces, sets the gear weapon hovering and applies the mount; in modes that use gear,
 * later equipment and mount events run the same steps again. Setting the gear also decides
 * `hasGearWeapon_`, without which the second shooter is not started. An attack breaks off the
 * hover for a swing, which hands back to the hover at its end.
 */
#include "game/run/troops/customizable_troop.h"

#include "engine/base/assets.h"
#include "engine/render/model.h"
#include "game/core/asset_kinds.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/game_mode.h"
#include "game/run/combat/shooter.h"
#include "game/run/environment/era_look.h"
#include "game/run/troops/gear_looks.h"
#include "game/run/troops/loadout.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {

constexpr std::string_view GearLooksPath = "data/gear_looks.json";
const AssetKind AssetKinds[] = {AssetKind::Record<GearLooks>(GearLooksPath)};

namespace {

constexpr float SaddleHeight = 0.6f;

const GearLooks& Looks() { return LoadAsset<GearLooks>(GearLooksPath); }

bool UsesGear() { return UsesRaceCarryOverMetaSystems(CurrentGameMode()); }

}  // namespace

void CustomizableTroop::Start() {
    SetTroopChothing();
    SetGear();
    Hover();
    HandleMountState();
    if (!UsesGear()) return;
    TheEvents<EquipmentEvents>().OnGearEquipped.Add(this, &CustomizableTroop::SetGear);
    TheEvents<EquipmentEvents>().OnGearUnequipped.Add(this, &CustomizableTroop::SetGear);
    TheEvents<CompanionEvents>().OnMountedMountChanged.Add(this, &CustomizableTroop::HandleMountState);
}

void CustomizableTroop::SetGear() {
    // The old outfit goes before anything else is decided, so pieces never pile up and a mode
    // without gear is left with none.
    for (const auto& piece : std::exchange(wornGear_, {})) piece->Destroy();
    hasGearWeapon_ = false;
    if (!UsesGear()) return;
    for (const int gearId : Loadout().wornGearIds()) Wear(gearId);
    ArmGearShooter();
}

void CustomizableTroop::Wear(int gearId) {
    // An id with no entry among the looks is skipped and shows nothing.
    if (!HasIndex(Looks().gears, gearId)) return;
    const GearLook& gear = Looks().gears[gearId];
    const Palette& palette = ClampedAt(Looks().sets, static_cast<int>(gear.set)).palette;
    const auto wearOn = [&](Node& place) { wornGear_.push_back(SpawnModel(place, gear.model, palette).node()); };
    if (gear.joints.empty()) wearOn(*gearWeaponParent);
    // A piece with two joints gives two models, each recorded in `wornGear_` so that the next
    // change removes both.
    for (const std::string& joint : gear.joints) wearOn(Rig().body->Joint(joint));
}

void CustomizableTroop::ArmGearShooter() {
    const std::optional<GearWeapon> weapon = Loadout().gearWeapon();
    // It takes an equipped weapon, a known set and a look for that set; if one is lacking, the
    // gear shooter is not started.
    hasGearWeapon_ = weapon && weapon->set && HasIndex(Looks().sets, static_cast<int>(*weapon->set));
    if (!hasGearWeapon_) return;
    const GearSetLook& set = Looks().sets[static_cast<int>(*weapon->set)];
    gearShooter->ChangeProjectile({set.projectile, set.palette}, set.palette.at("shine"));
}

void CustomizableTroop::HandleMountState() { SetMountedState(UsesGear() && Loadout().mountedIndex() != -1); }

void CustomizableTroop::SetMountedState(bool mounted) {
    isMounted = mounted;
    SetTroopAnimatorLayerWeight(RidingLayer, mounted ? 1 : 0);
    // The height is set outright, not added, so repeated mount events leave the body at 0.6 and
    // dismounting returns it to 0.
    Rig().body->node().SetLocalPosition({0, mounted ? SaddleHeight : 0, 0});
}

void CustomizableTroop::ChangeShoterProperties(SharedShooterProperties& newProperties) {
    Troop::ChangeShoterProperties(newProperties);
    gearShooter->shooterProperties = newProperties;
    // Must follow the copy, which would otherwise overwrite the gear weapon's own damage.
    gearShooter->shooterProperties.damage = WeaponStack::Instance()->GetEquippedGearWeaponDamage();
}

void CustomizableTroop::StartShooting() {
    Troop::StartShooting();
    if (!hasGearWeapon_) return;
    gearShooter->Init(*this);
    gearShooter->StartShooting();
}

void CustomizableTroop::StopShooting() {
    Troop::StopShooting();
    // Not tied to `hasGearWeapon_`, which may have turned false since the shooter was started.
    gearShooter->StopShooting();
}

void CustomizableTroop::SetTroopChothing() {
    // The body stays that of level 0, without its extras; only the weapon follows `troopLevel`.
    ModelSpec plainBody = Look().Troop(0);
    plainBody.extras.clear();
    Rig().body->Show(plainBody);
    Rig().weapon->Show(Look().Weapon(troopLevel));
}

void CustomizableTroop::PlayAttackAnimation(float delay) {
    Troop::PlayAttackAnimation(delay);
    SwingGearWeapon();
}

void CustomizableTroop::Hover() {
    // In the run the weapon bobs between its rest height of 2 and 2.6. A preview rises 0.4 above
    // wherever its weapon stands.
    const float top = isPrevievTroop ? gearWeaponParent->LocalPosition().y + 0.4f : 2.6f;
    hover_ = Tween::LocalMoveY(gearWeaponParent, top, 0.8f).SetEase(Ease::InOutSine).SetLoops(Forever, Loop::Yoyo);
}

void CustomizableTroop::SwingGearWeapon() {
    constexpr float StrikeSeconds = 0.15f;
    constexpr float ReturnSeconds = 0.35f;
    // Flips for the next swing: side 1 rolls the weapon by 40 degrees, then side -1 by -40.
    const float side = std::exchange(swingSide_, -swingSide_);
    Node& weapon = *gearWeaponParent;
    // The hover and the swing both move the weapon's height, so neither an old hover nor an
    // unfinished swing may run on.
    hover_.Kill();
    swing_.Kill();
    // It returns to its rest pose, not to where a swing that was cut short left it.
    swing_ =
        Sequence(this)
            .Append(Tween::LocalRotate(weapon, {20, 180 + 15 * side, 40 * side}, StrikeSeconds).SetEase(Ease::InBack))
            .Join(Tween::LocalMoveY(weapon, 1, StrikeSeconds).SetEase(Ease::InBack))
            .Join(Tween::Scale(weapon, 0.8f, StrikeSeconds).SetEase(Ease::InBack))
            .Append(Tween::LocalRotate(weapon, {}, ReturnSeconds).SetEase(Ease::OutSine))
            .Join(Tween::LocalMoveY(weapon, 2, ReturnSeconds).SetEase(Ease::OutSine))
            .Join(Tween::Scale(weapon, 0.4f, ReturnSeconds).SetEase(Ease::OutSine))
            .AppendCallback(this, &CustomizableTroop::Hover);
}

}  // namespace qs
