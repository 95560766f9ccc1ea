/*
 * Turns the equipped pets into flying shooters for the run and writes the pets' boosts into the
 * weapons, the troops and the damage system. Init settles whether the mode carries the meta
 * systems, applies the bonuses, then spawns the pets under a holder on the player. A spawned pet
 * stays idle until the level starts; then it reads its level, the weapon's damage and
 * petBonusStats, and begins to fire. Equipping or unequipping a pet rebuilds the whole row.
 */
#include "game/companions/pets/pet_manager.h"

#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pet_stats_controller.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/combat/projectile.h"
#include "game/run/combat/shooter.h"
#include "game/run/player/gm_player.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/kit/theme.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

/// Where the row flies, from the crowd's middle: above it and a little behind.
constexpr Vec3 HolderPlace{0, 2.6f, -1.6f};
// Distance between neighbours on the same side of the middle.
constexpr float PetSpacing = 2;
/// How far the nearest pets fly from the middle, which stays free so that no pet hides the leader.
constexpr float MiddleGap = 1;
constexpr float PetScale = 0.8f;

// The scale sits on the body and the shooter hangs from the unscaled pet node, so PetScale changes
// the look without moving the muzzle. Damage, fire rate and range are not set here; they wait for
// InitPet.
Pet& BuildPet(Node& parent, const PetData& data) {
    Node& node = parent.AddChild("Pet");
    Node& body = node.AddChild("Body");
    body.SetScale(PetScale);
    Model& model = SpawnModel(body, data.petModel);
    auto& pet = node.Add<Pet>();
    pet.petData = ConfigRow<PetData>::Of(&GameConfig::petDatas, &data);
    pet.petAnimator = model.node().Add<Animator>("pet");
    pet.shooter = node.AddChild("Shooter", {0, 0, 0.4f}).Add<PetShooter>();
    const Color shine = RarityLookOf(RarityLevel(data.rarity)).text;
    pet.shooter->ChangeProjectile({.model = "projectiles/spell", .palette = {{"light", shine}}}, shine);
    return pet;
}

}  // namespace

// The stats are written before the fire loop starts, so the first shot has them. Clearing
// OnPreShoot first keeps a pet that lives through several level starts from playing its attack
// more than once per shot.
void Pet::InitPet() {
    AssingShooterStats();
    shooter->OnPreShoot.Clear();
    shooter->OnPreShoot.Add(this, &Pet::PlayAttackAnimation);
    StartShooting();
}

// Takes a snapshot: a later change of pet level, weapon or bonuses reaches the shooter when this
// runs again. Without a definition the shooter keeps the numbers it has.
void Pet::AssingShooterStats() {
    if (!petData) return;
    const PetManager& manager = *PetManager::Instance();
    const PetShot shot = ShotOf(*petData, PetCardsManager::Instance()->GetPetLevel(*petData),
                                WeaponStack::Instance()->GetEquippedWeaponDamage(), manager.petBonusStats);
    ShooterProperties& properties = shooter->shooterProperties;
    properties.damage = static_cast<float>(shot.damage);
    properties.fireRate = shot.fireRate;
    properties.range = shot.range;
}

// Also called without InitPet to resume after a stop, in which case the stats last written stay in
// force.
void Pet::StartShooting() {
    shooter->Init(RarityLevel(petData ? petData->rarity : Rarity::Base));
    shooter->StartShooting();
}

void Pet::StopShooting() { shooter->StopShooting(); }

void Pet::PlayAttackAnimation(float delay) {
    attack_.Kill();
    attack_ = Sequence(this).AppendInterval(std::max(delay - 0.2f, 0.f)).AppendCallback(this, [this] {
        // Finishes a punch still under way, so that the next one swells from the resting scale.
        Tween::CompleteAll(node());
        Tween::PunchScale(node(), 0.45f, 0.4f, 0, 0);
        if (petAnimator) petAnimator->SetTrigger("Attack");
    });
}

// Leaves the list at once, so stopping or starting the shooters no longer reaches this pet, while
// its node lives on for the half second of shrinking.
void Pet::KillUnit() {
    std::erase(PetManager::Instance()->activePets, Ref<Pet>(*this));
    Tween::Scale(node(), 0, 0.5f).SetEase(Ease::InBack).OnComplete(this, [this] { node().Destroy(); });
}

// A mode without the meta systems still goes through both calls below: the first writes neutral
// bonuses, the second places no pets. It then returns before subscribing to events.
void PetManager::Init() {
    petBonusStats = {};
    usesMeta_ = UsesRaceCarryOverMetaSystems(CurrentGameMode());
    if (usesMeta_) {
        if (const Ref<GMPlayer> player = GMPlayer::Instance()) {
            holder_ = player->node().AddChild("Pets", HolderPlace);
            // The whole row bobs through its holder, between heights 2.6 and 3.6, so the pets keep
            // fixed local places.
            Tween::LocalMoveY(holder_, HolderPlace.y + 1, 2).SetEase(Ease::InOutSine).SetLoops(Forever, Loop::Yoyo);
        }
    }
    GiveBonusesToPlayer();
    SpawnPets();
    if (!usesMeta_) return;
    TheEvents<CompanionEvents>().OnPetEquipped.Add(this, [this](int, const PetData&) { SpawnPets(); });
    TheEvents<CompanionEvents>().OnPetUnequipped.Add(this, [this](int, const PetData&) { SpawnPets(); });
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, [this](int) { HandleOnLevelStarted(); });
}

void PetManager::GiveBonusesToPlayer() {
    const Ref<WeaponStack> weapons = WeaponStack::Instance();
    const Ref<TroopManager> troops = TroopManager::Instance();
    // With either target absent nothing is written, and petBonusStats keeps the defaults that Init
    // gave it.
    if (!weapons || !troops) return;
    // The defaults are neutral, so without the meta systems the writes below set factors of 1 and
    // chances of 0.
    PetRunBonuses bonuses;
    if (usesMeta_) {
        const PetCardsManager& cards = *PetCardsManager::Instance();
        bonuses = RunBonusesOf(OwnedBoostTotals(cards.GetPetDatas(), cards.GetPetSaveSettings()),
                               PetStatsController::GetSelectedBuildTotals());
    }
    weapons->petDamageMultiplier = bonuses.petDamageMultiplier;
    troops->SetDamage(false);
    if (const Ref<DamagableManager> damagables = DamagableManager::Instance())
        damagables->SetDamageFactor(bonuses.damageMultiplicationFactor);
    ShooterProperties& shooter = troops->petShooterProperties;
    // Builds on the crit damage already held here, whereas the chances below replace theirs.
    shooter.critDamageMultiplier = usesMeta_ ? shooter.critDamageMultiplier + bonuses.critDamageMultiplier : 0;
    shooter.critChance = bonuses.critChance;
    shooter.multiShotChance = bonuses.multiShotChance;
    shooter.doubleShotChance = bonuses.doubleShotChance;
    // Comes after petShooterProperties is filled, so that the troops' bullets are refreshed with
    // the new values.
    troops->ChangeAllTroopBulletProperties();
    // Each pet reads these when its shooter stats are assigned, not when it is spawned.
    petBonusStats = bonuses.pets;
}

void PetManager::SpawnPets() {
    // The list is emptied before the old nodes go, so activePets holds no pet that is being
    // destroyed. This runs ahead of the early return, which therefore leaves an empty row.
    for (const Ref<Pet>& pet : std::exchange(activePets, {})) {
        if (pet) pet->node().Destroy();
    }
    if (!usesMeta_ || !holder_) return;
    const std::vector<const PetData*> pets = GetEquippedPets();
    // Left and right in turn, outwards from the middle.
    for (int i = 0; i < Count(pets); ++i) {
        Pet& pet = BuildPet(*holder_, *pets[i]);
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Pets 0 to 3 land at x = -1, 1, -3 and 3: i / 2 is the pair's number, and both pets of a
        // pair share one distance.
        pet.node().SetLocalPosition({side * (MiddleGap + static_cast<float>(i / 2) * PetSpacing), 0, 0});
        activePets.push_back(pet);
    }
}

std::vector<const PetData*> PetManager::GetEquippedPets() const {
    const Ref<PetCardsManager> cards = PetCardsManager::Instance();
    return cards ? cards->GetEquippedPets() : std::vector<const PetData*>{};
}

// Gives the pets spawned so far their numbers and starts their fire; one spawned later in the
// level waits for the next level start.
void PetManager::HandleOnLevelStarted() {
    for (const Ref<Pet>& pet : activePets) {
        if (pet) pet->InitPet();
    }
}

void PetManager::StopAllTroopShooters() {
    for (const Ref<Pet>& pet : activePets) {
        if (pet) pet->StopShooting();
    }
}

void PetManager::StartAllTroopShooters() {
    for (const Ref<Pet>& pet : activePets) {
        if (pet) pet->StartShooting();
    }
}

}  // namespace qs
