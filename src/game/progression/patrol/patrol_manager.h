#pragma once

#include "game/core/mono_singleton.h"
#include "game/progression/patrol/patrol_rules.h"

namespace qs {

/// Idle income. Only the time at which the patrol set out is stored; the amounts follow from the device's clock.
class PatrolManager : public MonoSingleton<PatrolManager> {
public:
    static constexpr const char* QuitTimeKey = "LastQuitTime";
    static constexpr const char* OnboardingSaveKey = "PatrolMechanicOnboarded";

    void Init();
    void CalculateAllPatrolIncome();

    /// In the device's local time; now, when none is stored.
    static DateTime GetLastQuitTime();
    static void SetLastQuitTime(DateTime time);
    static void SaveLastQuitTime();
    /// Never negative.
    static TimeSpan GetOfflineDuration();
    static PatrolBonuses GetBonuses();

    /// The amounts of the last calculation that can be claimed.
    PatrolRewards GetCollectableCurrencies() const;
    bool HasCollectableCurrency() const { return !GetCollectableCurrencies().empty(); }
    double GetEarnedCurrency(CurrencyType type) const;
    /// Nothing in the game asks for the whole list yet.
    const std::vector<std::pair<CurrencyType, double>>& GetAllEarnedCurrencies() const { return earnedCurrencies; }
    void ClearEarnedCurrencies() { earnedCurrencies.clear(); }

    /// Starts the tutorial, unless it has run.
    void OnboardMechanic();

private:
    void OnApplicationQuit() override;
    Task Onboard();

    std::vector<std::pair<CurrencyType, double>> earnedCurrencies;
};

/// Builds the manager, the panel's controller and the button on the pre-run screen.
void BuildPatrol(Node& root);

}  // namespace qs
