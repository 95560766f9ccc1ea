// TODO(run/troops): bodies that let the callers link until the real ones are in.
#include "engine/physics/collider.h"
#include "game/run/combat/area_effect_manager.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/combat/destroyable.h"
#include "game/run/combat/projectile.h"
#include "game/run/combat/shooter.h"
#include "game/run/player/gm_player.h"
#include "game/run/player/linear_character_controller.h"
#include "game/run/troops/troop.h"
#include "game/run/troops/troop_builder.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/item_box.h"
#include "game/run/weapons/weapon_rules.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {
void Damagable::Interact(Node&) {}
// Changes no health itself: the amount goes to HandleOnDamageReceived as given, with no clamp for
// zero or negative values, and the shot goes along so that the handler knows what struck.
void Damagable::DealDamage(float damage, Projectile& projectile) { HandleOnDamageReceived(damage, projectile); }
// For damage with no shot behind it. It ends in the overload that takes the amount alone, so a
// change to how hits are handled has to cover both overloads.
void Damagable::DealDamage(float damage) { HandleOnDamageReceived(damage); }
void Damagable::CreateFloatingDamageText(float, Projectile&) {}
void Damagable::Burn(float) {}
void Damagable::GetElectrified(float) {}
void Damagable::ClearAllEffects() {}
// Records the health held at the moment of the call, so health has to be set first: with health at
// 50, initialHealth becomes 50, and later damage to health leaves it there.
void Destroyable::Init() { initialHealth = health; }
void Destroyable::DealDamage(float, Projectile&) {}
void Destroyable::DealDamage(float) {}
void Destroyable::HandleOnHealthFinished() {}
// The neutral factor: a health of 80 multiplied by it stays 80.
float Destroyable::EraHealthFactor() { return 1; }
void DamagableManager::Awake() {}
void DamagableManager::MultiplyAllDamagamlesHealth(float) {}
void Shooter::StopShooting() {}
void GMPlayer::Init() {}
void GMPlayer::Awake() {}
void GMPlayer::DisablePlayer() {}
void LinearCharacterController::ActivateController() {}
void LinearCharacterController::Disable() {}
void LinearCharacterController::SpeedUpPlayer() {}
void LinearCharacterController::ResetMovementSpeed() {}
void LinearCharacterController::BounceBack(float, float, float) {}
void BuildFreeTroop(Node&) {}
void TroopManager::Init() {}
void TroopManager::InitializeInitialTroops() {}
void TroopManager::KillAllUnits() {}
void TroopManager::SetFireRate() {}
void TroopManager::SetRange() {}
void TroopManager::SetDamage(bool) {}
void TroopManager::AddFireRate(float) {}
void TroopManager::AddRange(float) {}
void TroopManager::ChangeAllTroopBulletProperties() {}
float TroopManager::CalculateDPS() const { return 1; }
// A second call replaces the weapon data of the first; nothing else in the box is touched.
void ItemBox::Initialize(const WeaponData& weaponData) { weaponData_ = weaponData; }
// Adds another child to the parent at each call. The box has not been through Initialize when it
// is returned, so giving it its weapon data is up to the caller.
ItemBox& BuildItemBox(Node& parent) { return parent.AddChild("ItemBox").Add<ItemBox>(); }
void WeaponStack::Init() {}
void WeaponStack::AddItemBox(Ref<ItemBox>) {}
void WeaponStack::AddItemBoxes(const std::vector<Ref<ItemBox>>&) {}
int WeaponStack::GetEquippedWeaponDamage() const { return 1; }
// Passes the level on unchecked, so the range it may have is set by WeaponBaseDamage.
int WeaponStack::GetWeaponBaseDamageByLevel(int level) { return WeaponBaseDamage(level); }
}  // namespace qs
