/*
 * Keeps the crowd's list of troops and the shooting record handed to them. Init hooks the game
 * events, reads the saved multiplier, fills the crowd and then works out fire rate, range and
 * damage. A joining troop goes through Enlist, which equips it, gives it the next place in
 * formation and lets JumpToPlace animate it there. The Set methods recompute one number from the
 * gathered points and multipliers and push the record to the whole crowd, so a changed input has
 * no effect until its setter runs. The weapon's level and damage come from WeaponStack.
 */
#include "game/run/troops/troop_manager.h"

#include "engine/base/random.h"
#include "engine/render/model.h"
#include "engine/tween/tween.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/run/levels/run_progress.h"
#include "game/run/troops/customizable_troop.h"
#include "game/run/troops/formation_utility.h"
#include "game/run/troops/troop_builder.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {
namespace {

constexpr int InitialRingCapacity = 6;
constexpr float RingDistance = 0.8f;
constexpr float FirstPlaceAngle = 3.141f;

constexpr float ShortestRange = 35;
constexpr float MaxRangeGain = 17.5f;
// The cap is compared before SetFireRate divides by ten, so points can add at most 1.5 to the base
// rate of 1. About 1,500 points reach it.
constexpr float MaxFireRateGain = 15;  // in tenths of a volley a second

constexpr float DamagePerCombinedTroop = 0.3f;
constexpr float FireRatePerCombinedTroop = 0.7f;

/// What the points gathered at gates are worth: less and less, and nothing while they are negative.
float DiminishedGain(float points, float limit) { return std::min(std::pow(std::max(points, 0.f), 0.37f), limit); }

bool IsCrowdOnTheMove() { return GameManager::Instance()->gameMode != GameMode::Tower; }

/// A race keeps the gear of the normal game, so the normal era decides.
bool LeaderWearsGear() {
    // The gear unlock may be absent from the config, in which case the leader is built as a plain
    // troop.
    const GameManager& game = *GameManager::Instance();
    const FeaureUnlockData* unlock = game.gameConfig.FindFeatureUnlock(FeatureType::Gear);
    return game.UsesRaceCarryOverMetaSystems() && unlock && Progress().normalIndex() >= unlock->unlockedEraIndex;
}

}  // namespace

// The crowd is filled before the three setters run, so their pushes reach the first troops as
// well. Fields that upgrades wrote earlier are picked up here, because the setters compute from
// them afresh.
void TroopManager::Init() {
    GameManager& game = *GameManager::Instance();
    game.OnCrashedIntoLevelEndObstacle.Add(this, &TroopManager::KillAllUnits);
    game.OnLevelStarted.Add(this, &TroopManager::HandleOnLevelStarted);
    game.OnTroopLevelUpgraded.Add(this, &TroopManager::LevelUpAllTroops);
    game.OnSpecialUpgradeLeveledUp.Add(this, &TroopManager::InitializeInitialTroops);

    // The check below is a negated comparison so that NaN, which fails every ordering test, also
    // falls back to 1.
    PreviousWorldDPSMultiplier =
        GameplaySaveScopeStorage::GetFloat(PreviousWorldDpsKey, 1, GameplaySaveScope::ActiveGameplay);
    // It scales healths and thresholds, which a damaged save must not turn negative.
    if (!(PreviousWorldDPSMultiplier > 0)) PreviousWorldDPSMultiplier = 1;
    InitializeInitialTroops();
    SetFireRate();
    SetRange();
    SetDamage(false);
    DPSMultiplier = CalculateDPSMultiplier();
}

void TroopManager::HandleOnLevelStarted() {
    // Bonuses from the five sources enter the shared record here, before the shooters are started
    // with it.
    for (const ShooterProperties* source : {&gearShooterProperties, &talentShooterProperties, &petShooterProperties,
                                            &mountShooterProperties, &artifactShooterProperties}) {
        ShooterProperties::AddStats(shooterProperties, *source);
    }
    StartAllTroopShooters();
    for (const auto& troop : activeUnits) troop->SetRunning(IsCrowdOnTheMove());
}

void TroopManager::LateUpdate() {
    // The exchange stores the new yaw while comparing the old one, so troops are turned just in
    // frames where the heading's yaw has changed. Pitch and roll alone do not trigger it.
    if (!heading || std::exchange(shownYaw_, heading->LocalEuler().y) == heading->LocalEuler().y) return;
    for (const auto& troop : activeUnits) troop->Face(heading->LocalRotation());
}

// Who is in the crowd

int TroopManager::GetTotalTroopCount() const {
    // Outside the main chapter progression the crowd starts as a single troop, whatever the
    // upgrades granted.
    if (!GameManager::Instance()->UsesMainChapterProgression()) return 1;
    return blessingTroopCount + eraUpgradeTroopCount + talentTroopCount + gearTroopCount;
}

void TroopManager::InitializeInitialTroops() {
    const int count = std::max(GetTotalTroopCount(), 0);
    // Surplus troops leave from the back, so the leader at index 0 goes last and the remaining
    // places in formation stay valid.
    while (Count(activeUnits) > count) {
        activeUnits.back()->node().Destroy();
        activeUnits.pop_back();
    }
    while (Count(activeUnits) < count) {
        // Tested anew on each pass: once the first troop is in, the crowd is no longer empty and
        // the rest are built plain. A crowd that already has a leader keeps him when it grows.
        const bool wearsGear = activeUnits.empty() && LeaderWearsGear();
        Enlist(wearsGear ? BuildLeadTroop(node()) : BuildTroop(node()), Arrival::BeforeRun);
    }
}

void TroopManager::AddTroops(int count) {
    for (int i = 0; i < count; ++i) Enlist(BuildTroop(node()), Arrival::DuringRun);
    // Enlist has already raised this event for each troop, so adding 3 raises it four times in
    // all. Listeners must cope with repeats.
    GameManager::Instance()->OnTroopCountChanged.Invoke();
}

void TroopManager::CollectTroop(Troop& troop) {
    Enlist(troop, Arrival::DuringRun);
    GameManager::Instance()->OnTroopCountChanged.Invoke();
}

// The place is computed before the troop is appended, so the current count is its own index: the
// first gets 0, the leader's spot. Parenting comes before the jump because the place is local to
// this node.
void TroopManager::Enlist(Troop& troop, Arrival arrival) {
    troop.InitTroop(WeaponStack::Instance()->GetEquippedWeaponLevel());
    troop.SetCollectable(false);
    troop.ChangeShoterProperties(shooterProperties);
    troop.node().SetParent(node());
    JumpToPlace(troop, GetTroopLocalPosition(Count(activeUnits)), arrival);
    activeUnits.push_back(troop);
    GameManager::Instance()->OnTroopCountChanged.Invoke();
}

void TroopManager::JumpToPlace(Troop& troop, Vec3 place, Arrival arrival) {
    // The duration also sets the height of the jump: 0.25 seconds gives a height of 2, 0.7 seconds
    // gives 5.6.
    const float seconds = arrival == Arrival::BeforeRun ? Random::Range(0.2f, 0.35f) : Random::Range(0.25f, 0.7f);
    // Tweens left from the troop's earlier life would otherwise compete with the new ones for its
    // scale and place.
    Tween::KillAll(troop);
    Tween::Scale(troop, 1, seconds);
    Tween::LocalRotate(troop, {}, seconds);
    Tween::LocalJump(troop, place, 8 * seconds, 1, seconds).OnComplete(troop, [this, &troop, arrival] {
        // One that was killed in the air is shrinking by now.
        if (std::ranges::count(activeUnits, Ref<Troop>(troop)) == 0) return;
        Tween::PunchScale(troop, {0.2f, -0.2f, 0.2f}, 0.3f);
        if (arrival == Arrival::BeforeRun) return;
        // Firing may have stopped during the jump, so the flag is read on landing. Troops that
        // arrived before the run returned above and are started by HandleOnLevelStarted.
        if (isFiring_) troop.StartShooting();
        troop.SetRunning(IsCrowdOnTheMove());
    });
}

// The leader stands at the origin. The others circle a point one unit ahead of him, with ring
// places counted from 0, hence the index less one.
Vec3 TroopManager::GetTroopLocalPosition(int troopIndex) {
    if (troopIndex == 0) return {};
    return Axis::Forward +
           FormationUtility::GetCircularPosition(troopIndex - 1, InitialRingCapacity, RingDistance, FirstPlaceAngle);
}

void TroopManager::ArrangeCurrentTroops() {
    for (int i = 0; i < Count(activeUnits); ++i) {
        const float seconds = 0.2f + 0.05f * static_cast<float>(i);
        Tween::LocalMove(activeUnits[i], GetTroopLocalPosition(i), seconds).SetEase(Ease::OutBack);
    }
}

void TroopManager::KillAllUnits() {
    StopAllTroopShooters();
    for (const auto& troop : activeUnits) {
        troop->SetRunning(false);
        troop->SetAnimationTrigger("Idle");
        // A random delay for each troop keeps the crowd from falling in the same frame.
        Tween::Delay(troop, Random::Range(0.4f, 0.6f), &Troop::KillUnit);
    }
}

void TroopManager::CombineIntoOneTroop() {
    // Both front and begin + 1 below need at least one troop.
    if (activeUnits.empty()) return;
    Node& leader = activeUnits.front()->node();
    // A copy, so the loop does not depend on activeUnits staying unchanged while troops are
    // killed, and the head count is still known afterwards.
    const std::vector<Ref<Troop>> others(activeUnits.begin() + 1, activeUnits.end());
    for (const auto& troop : others) {
        troop->node().SetParent(leader);
        Tween::LocalJump(troop, {}, 2, 1, 0.5f);
        troop->KillUnit();
    }

    const auto combined = static_cast<float>(others.size());
    // The multipliers are raised before their setters run, since those read them. Two absorbed
    // troops add 0.6 to damage and 1.4 to fire rate, and the leader's scale grows by 1; from four
    // on, the growth stays at 2.
    WeaponStack::Instance()->damageMultiplier += DamagePerCombinedTroop * combined;
    SetDamage(true);
    fireRateMultiplier += FireRatePerCombinedTroop * combined;
    SetFireRate();
    Tween::Scale(leader, leader.Scale() + std::min(0.5f * combined, 2.f), 0.5f).SetEase(Ease::OutBack);
}

// What they shoot with

void TroopManager::LevelUpAllTroops() {
    for (const auto& troop : activeUnits) {
        troop->SetTroopLevel(WeaponStack::Instance()->GetEquippedWeaponLevel());
        troop->Rig().body->Flash(0.35f);
    }
    SetDamage(false);
}

void TroopManager::SetFireRate() {
    // Points below zero give no gain, yet they stay in baseFireRate: at -10, adding 5 still
    // changes nothing.
    const float gain = DiminishedGain(baseFireRate, MaxFireRateGain) / 10;
    // Gear and mount bonuses add to the multiplier instead of multiplying it. With 100 points, a
    // multiplier of 1 and a gear bonus of 0.2, the rate is about 1.55 * 1.2 = 1.86.
    shooterProperties.fireRate = (gain + 1) * (fireRateMultiplier + gearFireRateBonus + mountFireRateBonus);
    ChangeAllTroopBulletProperties();
}

void TroopManager::SetRange() {
    // The multiplier scales the shortest range too: 100 points and a multiplier of 2 give about
    // 40.5 * 2 = 81.
    shooterProperties.range = (DiminishedGain(baseRange, MaxRangeGain) + ShortestRange) * rangeMultiplier;
    ChangeAllTroopBulletProperties();
}

void TroopManager::SetDamage(bool indicateWeaponStack) {
    WeaponStack& stack = *WeaponStack::Instance();
    shooterProperties.damage = static_cast<float>(stack.GetEquippedWeaponDamage());
    ChangeAllTroopBulletProperties();
    stack.SetEquippedWeaponFields();
    if (indicateWeaponStack) stack.IndicateDamageGain();
}

void TroopManager::AddFireRate(float fireRateToAdd) {
    baseFireRate += fireRateToAdd;
    SetFireRate();
}

void TroopManager::AddRange(float rangeToAdd) {
    baseRange += rangeToAdd;
    SetRange();
}

void TroopManager::ChangeAllTroopBulletProperties() {
    for (const auto& troop : activeUnits) troop->ChangeShoterProperties(shooterProperties);
}

// The output of one troop: neither the size of the crowd nor critical hits count. LevelEnd uses it
// to judge how hard the next row is.
float TroopManager::CalculateDPS() const {
    return shooterProperties.fireRate * static_cast<float>(WeaponStack::Instance()->GetEquippedWeaponDamage());
}

float TroopManager::CalculateDPSMultiplier() const { return WeaponStack::Instance()->prestigeDamageMultiplier; }

void TroopManager::StartAllTroopShooters() {
    // Set for the troops still in the air as well, which read it when they land.
    isFiring_ = true;
    for (const auto& troop : activeUnits) troop->StartShooting();
}

void TroopManager::StopAllTroopShooters() {
    isFiring_ = false;
    for (const auto& troop : activeUnits) troop->StopShooting();
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"PreviousWorldDPS", TroopManager::PreviousWorldDpsKey, 1.0f})};

}  // namespace

}  // namespace qs
