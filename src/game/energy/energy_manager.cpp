/*
 * Keeps an energy balance that regains one point per interval up to a capacity, and stores it in
 * the save scope chosen at Init. The state is the balance and the due time of the next point,
 * where the smallest date-time means that nothing is charging. Loading and resuming credit missed
 * time through CatchUp, while the seconds tick pays single points. Spending starts a charge when
 * the balance drops below the capacity, and changes to the balance are announced to listeners.
 * Init has to come first, since it picks the scope and loads the balance.
 */
#include "game/energy/energy_manager.h"

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/core/currency/currency_type.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/energy/energy_charge.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/rewards/rewards_panel.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

using Scope = GameplaySaveScope;
using Storage = GameplaySaveScopeStorage;

constexpr int GodSetCapacityBonus = 5;
constexpr float GodSetRechargeSaving = 900;
/// The energy bonus is the second that the set gives.
constexpr int GodSetEnergyRequirement = 1;
constexpr int OnboardingLevel = 1;
constexpr int OnboardingDialogue = 10;
// Whole seconds only, so a stored due time loses its fraction.
constexpr const char* DueTimePattern = "yyyy-MM-dd HH:mm:ss";

// Due times are both set and compared by this one clock, because one saved in an earlier session
// must still make sense in the next.
DateTime Now() { return TimeManager::GetCurrentServerDateTime(); }

void Report(std::int64_t amount, int balance, const std::string& source) {
    Analytics::CurrencyTransaction("Energy", AnalyticsLevel(), amount, balance, source);
}

/// Spending never takes the balance below nothing, so a negative one is damage and counts as a new player's.
int LoadBalance(Scope scope) {
    const int fallback = Config().energySettings.defaultEnergy;
    const int balance = Storage::GetInt(EnergyManager::EnergyKey, fallback, scope);
    if (balance >= 0) return balance;
    Log::Warning("The stored \"{}\" of {} cannot be right and is ignored.", EnergyManager::EnergyKey, balance);
    return fallback;
}

// A missing, blank or unreadable time becomes the smallest date-time, and CatchUp then starts a
// full interval if the balance is below the capacity.
DateTime LoadDueTime(Scope scope) {
    const std::string text = Storage::GetString(EnergyManager::NextEnergyTimeKey, "", scope);
    if (text.find_first_not_of(' ') == std::string::npos) return DateTime::Min();
    const auto due = DateTime::Parse(text);
    if (!due) Log::Warning("The stored \"{}\" cannot be read and is ignored.", EnergyManager::NextEnergyTimeKey);
    return due.value_or(DateTime::Min());
}

/// Only the first of the equipped set bonuses counts.
bool WearsGodSet() {
    const auto gear = GearManager::Instance();
    if (!gear) return false;
    const std::vector<SetBonus> bonuses = gear->GetEquippedSetBonuses();
    if (bonuses.empty()) return false;

    const SetBonus& first = bonuses.front();
    Log::Info("First set bonus gear set: {}", EnumName(first.gearSet));
    // HasIndex guards the indexing further down, so it has to stay in front of it.
    return first.gearSet == GearSet::God && HasIndex(first.requirements, GodSetEnergyRequirement) &&
           gear->GetEquippedGearWithTypeCount(GearSet::God) >=
               first.requirements[GodSetEnergyRequirement].requiredCount;
}

Task IntroduceEnergy() {
    // The popup waits until the dialogue has been played. It only shows the default balance, which
    // a new player already has from LoadBalance.
    co_await DialogueManager::Instance()->Play(OnboardingDialogue);
    RewardsPanel::Instance()->DisplayReward(
        GrantedItem::Of(CurrencyType::Energy, Config().energySettings.defaultEnergy));
}

}  // namespace

void EnergyManager::Init() {
    scope_ = InRaceMode() ? Scope::RaceEvent : Scope::NormalProfile;
    // Capacity and interval depend on the set, and LoadEnergy credits points by both. Settled
    // later, a balance at the plain capacity would load as full and miss the points that the bonus
    // allows.
    ChechForSetEnergyBonus();
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &EnergyManager::HandleOnSecondsTick);
    LoadEnergy();
    // A race pays with energy of its own.
    if (!InRaceMode() && LevelManager::Instance()->levelNo == OnboardingLevel) OnboardEnergy();
    TheEvents<EquipmentEvents>().OnGearEquipped.Add(this, &EnergyManager::ChechForSetEnergyBonus);
    TheEvents<EquipmentEvents>().OnGearUnequipped.Add(this, &EnergyManager::ChechForSetEnergyBonus);
}

int EnergyManager::GetCapacity() const {
    return SaturatingAdd(Config().energySettings.maxEnergy, isGodSetBonusActive ? GodSetCapacityBonus : 0);
}

float EnergyManager::GetRechargeTime() const {
    return Config().energySettings.energyRechargeTime - (isGodSetBonusActive ? GodSetRechargeSaving : 0);
}

float EnergyManager::GetRemainingRechargeTime() const {
    // Falls below 0 when a point is overdue or no charge has begun yet, so EnergyTimer raises it
    // to 0 for display.
    return IsFull() ? 0 : static_cast<float>((nextEnergyReadyTime - Now()).TotalSeconds());
}

void EnergyManager::AddEnergy(int amount, const std::string& source) {
    currentEnergy = SaturatingAdd(currentEnergy, amount);
    AnnounceChange();
    // A grant that fills the balance ends the charge; a smaller one leaves the due time alone, so
    // the progress towards the next point is kept.
    if (IsFull()) nextEnergyReadyTime = DateTime::Min();
    Report(amount, currentEnergy, source);
    SaveEnergy();
}

bool EnergyManager::TryConsumeEnergy(int amount, const std::string& source) {
    if (currentEnergy < amount) return false;
    // Subtracted as double and then saturated, so an extreme amount cannot overflow int.
    currentEnergy = SaturateToInt(static_cast<double>(currentEnergy) - amount);
    AnnounceChange();
    // With a capacity of 5, spending 1 from 8 leaves 7 and starts nothing, while spending 1 from 5
    // leaves 4 and starts a charge. A charge already running keeps its due time.
    if (!IsFull() && nextEnergyReadyTime == DateTime::Min()) nextEnergyReadyTime = OneIntervalFromNow();
    // Widened before the minus, since the lowest int has no positive counterpart.
    Report(-std::int64_t{amount}, currentEnergy, source);
    SaveEnergy();
    return true;
}

void EnergyManager::GiveEraFinishReward() {
    AddEnergy(Config().energySettings.eraFinishEnergyRewardAmount, "era_finish_reward");
}

int EnergyManager::GetRaceEventEnergy() const { return LoadBalance(Scope::RaceEvent); }

// Works on the stored race balance alone: currentEnergy stays as it is and no change is announced.
void EnergyManager::AddRaceEventEnergy(int amount, const std::string& source) {
    const int balance = SaturatingAdd(GetRaceEventEnergy(), amount);
    Storage::SetInt(EnergyKey, balance, Scope::RaceEvent);
    Report(amount, balance, source);
    Prefs::Flush();
}

void EnergyManager::ChechForSetEnergyBonus() {
    // The exchange stores the new state and returns the old one, so the event below fires only on
    // a real switch.
    const bool wasActive = std::exchange(isGodSetBonusActive, WearsGodSet());
    // The bonus shortens the interval, so a running charge is cut to it: with 1500 seconds left
    // and a new interval of 900, 900 remain.
    if (isGodSetBonusActive) ClampNextEnergyReadyTime();
    if (isGodSetBonusActive != wasActive) TheEvents<EquipmentEvents>().OnGodGearSetEnergyBonusStateChanged.Invoke();
    AnnounceChange();
}

void EnergyManager::OnboardEnergy() { StartRoutine(IntroduceEnergy()); }

DateTime EnergyManager::OneIntervalFromNow() const { return Now().AddSeconds(GetRechargeTime()); }

/// What was regained is not stored here: until the next save, every load works out the same result.
void EnergyManager::LoadEnergy() {
    const EnergyCharge stored{LoadBalance(scope_), LoadDueTime(scope_)};
    ContinueFrom(stored);
    if (stored.energy < GetCapacity()) {
        Log::Info("Energy loaded with {} energy and next energy ready at {}", currentEnergy,
                  nextEnergyReadyTime.Format(DueTimePattern));
    }
}

/// No tick comes while the game is minimised, and the next one would pay a single point for all of that time.
void EnergyManager::OnApplicationPause(bool paused) {
    if (!paused && nextEnergyReadyTime != DateTime::Min()) ContinueFrom({currentEnergy, nextEnergyReadyTime});
}

void EnergyManager::ContinueFrom(const EnergyCharge& earlier) {
    const EnergyCharge charge = CatchUp(earlier, Now(), GetCapacity(), GetRechargeTime());
    // Both fields are set before the clamp, because it may save them.
    currentEnergy = charge.energy;
    nextEnergyReadyTime = charge.nextReady;
    ClampNextEnergyReadyTime();
    AnnounceChange();
}

void EnergyManager::SaveEnergy() const {
    Storage::SetInt(EnergyKey, currentEnergy, scope_);
    // A full balance has no due time, and the missing key loads as the smallest date-time again.
    if (IsFull()) {
        Storage::DeleteKey(NextEnergyTimeKey, scope_);
    } else {
        Storage::SetString(NextEnergyTimeKey, nextEnergyReadyTime.Format(DueTimePattern), scope_);
    }
    Prefs::Flush();
}

/// No point is ever more than one interval away, even after the clock has been set back.
void EnergyManager::ClampNextEnergyReadyTime() {
    const DateTime latest = OneIntervalFromNow();
    // The smallest date-time passes here too, so a balance that is not charging stays that way.
    if (nextEnergyReadyTime <= latest) return;
    nextEnergyReadyTime = latest;
    SaveEnergy();
}

void EnergyManager::HandleOnSecondsTick() {
    ClampNextEnergyReadyTime();
    if (IsFull()) return;
    // Energy that was full is not once the God set raises the capacity: the charge begins then, with nothing due yet.
    if (nextEnergyReadyTime == DateTime::Min()) {
        nextEnergyReadyTime = OneIntervalFromNow();
        return SaveEnergy();
    }
    if (Now() < nextEnergyReadyTime) return;
    AddEnergy(1, "energy_regen");
    // AddEnergy has already saved, but below capacity with the due time that has just passed.
    // Saving again stores the new one; otherwise a reload would credit the same point twice.
    nextEnergyReadyTime = IsFull() ? DateTime::Min() : OneIntervalFromNow();
    SaveEnergy();
}

void EnergyManager::AnnounceChange() const {
    // The capacity goes along because it can change without the balance, when the God set is put
    // on or taken off.
    TheEvents<CurrencyEvents>().OnEnergyChanged.Invoke(currentEnergy, GetCapacity());
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"Energy", EnergyManager::EnergyKey, 0}),
    SavedKey::Carried({"NextEnergyTime", EnergyManager::NextEnergyTimeKey, ""}),
};

}  // namespace

}  // namespace qs
