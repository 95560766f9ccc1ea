#include "soak/clock_jumps.h"

#include <fmt/format.h>

#include <regex>

#include "engine/base/enum_names.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/energy/energy_manager.h"
#include "game/progression/patrol/patrol_manager.h"
#include "game/progression/talents/talent_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"

namespace qs::soak {
namespace {

constexpr double Day = 24 * 3600;
constexpr double Year = 365 * Day;

enum class While { Running, Minimised, Closed };
BOOST_DESCRIBE_ENUM(While, Running, Minimised, Closed)

struct Journey {
    const char* name;
    std::vector<double> jumps;
};

void ExpectWithin(std::string_view what, double value, double least, double most) {
    if (value >= least && value <= most) return;
    throw PlaytestFailure(fmt::format("{} is {}, outside {} to {}", what, value, least, most));
}

void StartTimers() {
    EnergyManager& energy = *EnergyManager::Instance();
    energy.TryConsumeEnergy(std::max(energy.GetCurrentEnergy() - 1, 0), "soak");
    PatrolManager::SaveLastQuitTime();
    TalentManager& talents = *TalentManager::Instance();
    if (!talents.GetQueuedTalent(0)) talents.StartTalentResearch(Config().talentDatas.Rows().front());
}

std::map<std::string, int> Holdings() {
    std::map<std::string, int> holdings{{"the energy", EnergyManager::Instance()->GetCurrentEnergy()}};
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        holdings[std::string(EnumName(type))] = CurrencyManager::Instance()->GetCurrencyCount(type);
    }
    return holdings;
}

void ExpectSaneTimers() {
    const EnergyManager& energy = *EnergyManager::Instance();
    ExpectWithin("the wait for energy", energy.GetRemainingRechargeTime(), -1, energy.GetRechargeTime());
    ExpectWithin("the wait for midnight", static_cast<double>(TimeManager::GetRemainingSeconsToLocalMidnight()), 0,
                 Day);

    TalentManager& talents = *TalentManager::Instance();
    if (const TalentData* talent = talents.GetQueuedTalent(0)) {
        const int whole = talent->CostAt(talents.GetTalentSaveData(*talent).level).researchTime;
        ExpectWithin("the wait for research", talents.GetRemainingSeconds(*talent), 0, whole);
    }

    PatrolManager& patrol = *PatrolManager::Instance();
    patrol.CalculateAllPatrolIncome();
    for (const CurrencyData& row : Config().currencies) {
        const double ofAWeek = PatrolIncome(row, TimeSpan::FromSeconds(7 * Day), patrol.GetBonuses());
        ExpectWithin("the patrol's income", patrol.GetEarnedCurrency(row.currencyType), 0, ofAWeek);
    }
}

/// Neither a negative time nor one of a hundred days. The patrol's hours count up, and may be many.
void ExpectNoWildCountdown() {
    const std::regex wild(R"(-\d+(:\d|[dhms]\b)|\d{3}(:\d|d\b))");
    for (const VisibleText& visible : Sight::Texts()) {
        if (std::regex_search(visible.text, wild)) throw PlaytestFailure(fmt::format("\"{}\" shows", visible.text));
    }
}

void Jump(Driver& driver, double seconds, While state) {
    if (state == While::Minimised) driver.SetPaused(true);
    if (state == While::Closed) driver.Quit();
    driver.AdvanceClock(seconds);
    if (state == While::Minimised) driver.SetPaused(false);
    if (state == While::Closed) driver.Launch();
    driver.Wait(2);
}

void Travel(Driver& driver, const std::vector<double>& jumps, While state, double browsingSeconds) {
    driver.Launch();
    for (const double seconds : jumps) {
        bot::GoHome(driver);
        StartTimers();
        const auto before = Holdings();
        Jump(driver, seconds, state);
        for (const auto& [name, amount] : Holdings()) {
            ExpectWithin(name, amount, before.at(name), std::numeric_limits<int>::max());
        }
        ExpectSaneTimers();
        Browse(driver, browsingSeconds, ExpectNoWildCountdown);
    }
    bot::PlayALevel(driver);
}

}  // namespace

Trials ClockTrials(const std::filesystem::path& save, double browsingSeconds) {
    const Journey journeys[] = {{"back a day", {-Day}}, {"forward a year", {Year}}, {"there and back", {Year, -Year}}};
    Trials trials;
    for (const Journey& journey : journeys) {
        for (const While state : EnumValues<While>()) {
            trials.push_back({fmt::format("{}: {}", journey.name, EnumName(state)), save,
                              [=](Driver& driver) { Travel(driver, journey.jumps, state, browsingSeconds); }});
        }
    }
    return trials;
}

}  // namespace qs::soak
