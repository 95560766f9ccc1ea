#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "game/core/mono_singleton.h"

namespace qs {

enum class GameplaySaveScope;
struct EnergyCharge;

/// The energy that levels cost. It returns a point at a time up to a capacity, also while the game is closed; grants
/// may go beyond the capacity. It is not the currency of the same name.
class EnergyManager : public MonoSingleton<EnergyManager> {
public:
    static constexpr const char* EnergyKey = "ENERGY";
    static constexpr const char* NextEnergyTimeKey = "NEXT_ENERGY_TIME";

    int currentEnergy = 0;
    bool isGodSetBonusActive = false;

    void Init();

    int GetCurrentEnergy() const { return currentEnergy; }
    int GetCapacity() const;
    /// Seconds a point.
    float GetRechargeTime() const;
    /// Seconds to the next point; 0 when full.
    float GetRemainingRechargeTime() const;

    void AddEnergy(int amount, const std::string& source);
    /// False, with nothing spent, when there is too little.
    bool TryConsumeEnergy(int amount, const std::string& source);
    void GiveEraFinishReward();

    // A second balance in the race's save, which the race event shop adds to
    int GetRaceEventEnergy() const;
    void AddRaceEventEnergy(int amount, const std::string& source);

    /// Switches the bonus of the God gear set to match what is equipped.
    void ChechForSetEnergyBonus();
    /// Introduces energy with a dialogue and a popup. It grants nothing.
    void OnboardEnergy();

private:
    void OnApplicationPause(bool paused) override;

    bool IsFull() const { return currentEnergy >= GetCapacity(); }
    DateTime OneIntervalFromNow() const;
    void LoadEnergy();
    /// Takes a charge over, with the points that have fallen due since.
    void ContinueFrom(const EnergyCharge& earlier);
    void SaveEnergy() const;
    void ClampNextEnergyReadyTime();
    void HandleOnSecondsTick();
    void AnnounceChange() const;

    /// The smallest date-time while no point is charging.
    DateTime nextEnergyReadyTime;
    /// Where the balance was loaded from. The active scope will not do: it changes while the old scene still ticks.
    GameplaySaveScope scope_{};
};

}  // namespace qs
