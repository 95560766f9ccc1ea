#include "soak/clock_jumps.h"

#include <fmt/format.h>

#include <regex>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/record.h"
#include "game/ads/ad_manager.h"
#include "game/ads/daily_limited_button_manager.h"
#include "game/core/cards/card_state.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/time/time_manager.h"
#include "game/energy/energy_manager.h"
#include "game/equipment/chests/chest_manager.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/timed/timed_events_panel.h"
#include "game/mine/mine_offer_rules.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/progression/patrol/patrol_manager.h"
#include "game/progression/talents/talent_manager.h"
#include "game/race/event/current_race_window.h"
#include "game/race/raids/raids_panel.h"
#include "game/shop/cards/card_rules.h"
#include "game/shop/cards/previlige_card_offer.h"
#include "game/shop/offers/gem_offers_manager.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "playtest/bot/bot.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"
#include "soak/purchases.h"

namespace qs::soak {
namespace {

constexpr double Minute = 60;
constexpr double Day = 24 * 3600;
constexpr double Year = 365 * Day;

enum class While { Running, Minimised, Closed };
BOOST_DESCRIBE_ENUM(While, Running, Minimised, Closed)

/// A feature's window on the calendar that is open now: the seconds that it shows to its end, and its whole span.
struct Window {
    std::string name;
    double left;
    double span;
};

/// Those of the timed, growth and gacha events, the race, the season pass and the privilege cards.
std::vector<Window> OpenWindows() {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    std::vector<Window> windows;
    if (const auto timed = TimedEventsPanel::Instance()) {
        if (const auto& config = timed->GetCurrentTimedEventConfig()) {
            // Once it is over, its page counts down to the next one.
            const TimedEventSchedule& schedule = config->Schedule;
            const double cycle = std::max(schedule.DurationDays, schedule.RepearDayFrequency) * Day;
            const double left = timed->RemainingSeconds();
            windows.push_back({"the timed event", left < 1 ? left + schedule.RepearDayFrequency * Day : left, cycle});
        }
    }
    if (const auto growth = GrowthEventManager::Instance()) {
        growth->RefreshNow();
        for (int i = 0; i < growth->ActiveEventCount(); ++i) {
            const GrowthEventWindow window = growth->GetActiveWindow(i);
            windows.push_back({fmt::format("growth event {}", i + 1),
                               static_cast<double>(growth->GetRemainingSecondsToEventEnd(&*window.Config)),
                               (window.EndLocal - window.StartLocal).TotalSeconds()});
        }
    }
    if (const auto gacha = GachaEventManager::Instance()) {
        gacha->RefreshNow();
        for (int i = 0; i < gacha->ActiveEventCount(); ++i) {
            const GachaEventWindow window = gacha->GetActiveWindow(i);
            windows.push_back({fmt::format("gacha event {}", i + 1),
                               static_cast<double>(GachaEventManager::GetSecondsUntilWindowEnd(window, now)),
                               (window.EndLocal - window.StartLocal).TotalSeconds()});
        }
    }
    if (const RaceEventWindow race = CurrentRaceWindow(); race.IsValid()) {
        windows.push_back(
            {"the race", (race.EndLocal - now).TotalSeconds(), (race.EndLocal - race.StartLocal).TotalSeconds()});
    }
    if (BattlePassPanel::Instance()) {
        windows.push_back(
            {"the season pass", static_cast<double>(TimeManager::GetRemainingSeconsToEndOfTheMonth()), 31 * Day});
    }
    for (const PreviligeCardType type : EnumValues<PreviligeCardType>()) {
        for (const PreviligeCardRarity rarity : EnumValues<PreviligeCardRarity>()) {
            const auto card = LoadRecord<CardOfferState>(CardSaveKey(type, rarity));
            if (!card.IsActive) continue;
            windows.push_back({fmt::format("the {} {} card", EnumName(rarity), EnumName(type)),
                               card.RemainingHours(CardDays(type), now) * 3600, CardDays(type) * Day});
        }
    }
    return windows;
}

/// The seconds until the next window of the gacha and of the growth events opens, when none of theirs is open.
std::vector<Window> NextWindows() {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    std::vector<Window> windows;
    const auto add = [&](const char* name, const auto& manager) {
        manager->RefreshNow();
        if (manager->ActiveEventCount() > 0 || !manager->HasNearestUpcoming()) return;
        windows.push_back({name, static_cast<double>(manager->GetSecondsUntilNearestUpcomingStart(now)), Year});
    };
    if (const auto gacha = GachaEventManager::Instance()) add("the next gacha event", gacha);
    if (const auto growth = GrowthEventManager::Instance()) add("the next growth event", growth);
    return windows;
}

/// The names of the windows open in a save, and of those that open next, as the driver's clock finds them.
std::pair<std::vector<std::string>, std::vector<std::string>> WindowsOf(const std::filesystem::path& save) {
    Driver driver;
    CopySave(save, driver);
    driver.Launch();
    std::pair<std::vector<std::string>, std::vector<std::string>> names;
    for (const Window& window : OpenWindows()) names.first.push_back(window.name);
    for (const Window& window : NextWindows()) names.second.push_back(window.name);
    return names;
}

/// A record that is not stored yet, of which nothing is known.
constexpr std::int64_t Unknown = std::numeric_limits<std::int64_t>::min();

/// What a player has taken of the day's free claims, which only a new day gives back. Each can only grow in a day.
LedgerLines DayLines() {
    // What is left of a quota, as a negative amount taken.
    const auto left = [](const std::string& key, const std::string& member) {
        LedgerLine line = RecordSumLine(key, member);
        line.name = "unused " + line.name;
        line.read = [key, read = line.read] { return Prefs::HasKey(key) ? -read() : Unknown; };
        return line;
    };
    return {
        ClaimsLine(std::string(ChestManager::CHEST_SAVE_DATA_KEY)),
        ClaimsLine(BattlePassPanel::SaveKey),
        RecordSumLine(BlessingManager::BLESSINGS_SAVE_DATA_KEY, "dailyActivatedCount"),
        RecordSumLine(DailyLimitedButtonManager::SaveKey, "usageCount"),
        left(GemOffersManager::FreeGemQuotaPrefsKey, "quota"),
        left(FreePickaxeQuota::Key, "quota"),
        left(RaidsPanel::RAID_DATA_KEY, "ticketCount"),
        left(AdManager::RewardedAdLimitPrefsKey, "limits"),
        {"claimed cards",
         [] {
             std::int64_t claimed = 0;
             const DateTime now = TimeManager::GetCurrentServerDateTime();
             for (const PreviligeCardType type : EnumValues<PreviligeCardType>()) {
                 for (const PreviligeCardRarity rarity : EnumValues<PreviligeCardRarity>()) {
                     const auto card = LoadRecord<CardOfferState>(CardSaveKey(type, rarity));
                     claimed += card.IsActive && !card.CanClaimDailyRewards(now);
                 }
             }
             return claimed;
         }},
    };
}

/// A jump of the clock, in seconds, worked out as it is made.
using Jump = std::function<double()>;

Jump By(double seconds) {
    return [seconds] { return seconds; };
}

/// To `offset` seconds from the end of the window of that name, or from the start of the next one.
Jump ToTheEndOf(std::string window, double offset) {
    return [window, offset] {
        for (const auto& windows : {OpenWindows(), NextWindows()}) {
            for (const Window& found : windows) {
                if (found.name == window) return found.left + offset;
            }
        }
        throw PlaytestFailure(fmt::format("{} is not to be found", window));
    };
}

struct Journey {
    std::string name;
    std::vector<Jump> jumps;
    /// Whether it ends on the day on which it began, and may give back nothing of the day's claims.
    bool endsWhereItBegan = false;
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

/// What the player holds, and of it what the race's cycle holds, which starts afresh with the next cycle.
struct Holdings {
    std::map<std::string, int> kept{{"the energy", EnergyManager::Instance()->GetCurrentEnergy()}};
    std::map<std::string, int> ofTheRace;
    /// The cycle whose values are kept, and the one that runs.
    std::pair<std::optional<RaceScope>, std::uint64_t> race{GameplaySaveScopeStorage::TryGetCapturedRaceScope(),
                                                            CurrentRaceWindow().InstanceKey()};

    Holdings() {
        for (const CurrencyType type : EnumValues<CurrencyType>()) {
            const int count = CurrencyManager::Instance()->GetCurrencyCount(type);
            const bool isKept =
                type != CurrencyType::RaceEnergy && type != CurrencyType::RaceCoin &&
                GameplaySaveScopeStorage::GetInt(GetCurrencyKey(type), 0, GameplaySaveScope::NormalProfile) == count;
            (isKept ? kept : ofTheRace)[std::string(EnumName(type))] = count;
        }
    }

    /// Nothing may be taken from the player, but what the race held when its cycle has ended.
    void ExpectNoLessThan(const Holdings& before) const {
        const auto expect = [](const std::map<std::string, int>& now, const std::map<std::string, int>& then) {
            for (const auto& [name, amount] : now) {
                if (then.contains(name)) ExpectWithin(name, amount, then.at(name), std::numeric_limits<int>::max());
            }
        };
        expect(kept, before.kept);
        // Between races, the last one's are settled.
        if (race == before.race && race.second != 0) expect(ofTheRace, before.ofTheRace);
    }
};

void ExpectSaneWindows() {
    for (const Window& window : OpenWindows())
        ExpectWithin("the time left of " + window.name, window.left, 0, window.span);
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
    ExpectSaneWindows();
}

void JumpBy(Driver& driver, double seconds, While state) {
    if (state == While::Minimised) driver.SetPaused(true);
    if (state == While::Closed) driver.Quit();
    driver.AdvanceClock(seconds);
    if (state == While::Minimised) driver.SetPaused(false);
    if (state == While::Closed) driver.Launch();
    driver.Wait(2);
}

void ExpectNoneGivenBack(const Ledger& before, const Ledger& after) {
    for (const auto& [name, taken] : before) {
        if (taken != Unknown && after.at(name) < taken) {
            throw PlaytestFailure(
                fmt::format("back on the same day, {} went from {} to {}", name, taken, after.at(name)));
        }
    }
}

void Travel(Driver& driver, const Journey& journey, While state, double browsingSeconds) {
    driver.Launch();
    bot::GoHome(driver);
    const LedgerLines dayLines = DayLines();
    const Ledger takenToday = ReadLedger(dayLines);
    for (const Jump& jump : journey.jumps) {
        bot::GoHome(driver);
        StartTimers();
        const Holdings before;
        const double seconds = jump();
        JumpBy(driver, seconds, state);
        try {
            Holdings().ExpectNoLessThan(before);
            ExpectSaneTimers();
        } catch (const PlaytestFailure& failure) {
            throw PlaytestFailure(fmt::format("{:.0f} s on: {}", seconds, failure.what()));
        }
        // Browsing could take what the day gives, or buy more of it.
        if (!journey.endsWhereItBegan) Browse(driver, browsingSeconds, ExpectNoWildCountdown);
    }
    if (journey.endsWhereItBegan) {
        ExpectNoneGivenBack(takenToday, ReadLedger(dayLines));
        Browse(driver, browsingSeconds, ExpectNoWildCountdown);
    }
    bot::PlayALevel(driver);
}

/// "H:MM:SS" in seconds.
std::optional<double> ClockSeconds(std::string_view text) {
    static const std::regex clock(R"((\d+):([0-5]\d):([0-5]\d))");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, clock)) return std::nullopt;
    return std::stod(parts.str(1)) * 3600 + std::stod(parts.str(2)) * 60 + std::stod(parts.str(3));
}

}  // namespace

bool IsFairClaimCountdown(std::string_view countdown, std::string_view lastClaim, DateTime now) {
    // The countdown is written anew once a second.
    constexpr double Slack = 2;
    const auto shown = ClockSeconds(countdown);
    if (!shown || *shown <= Day) return true;
    const auto claimed = DateTime::Parse(lastClaim);
    if (!claimed || *claimed <= now) return false;
    return std::abs((claimed->Date().AddDays(1) - now).TotalSeconds() - *shown) <= Slack;
}

void ExpectNoWildCountdown() {
    const std::regex wild(R"(-\d+(:\d|[dhms]\b)|\d{3}(:\d|d\b))", std::regex::icase);
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    for (const VisibleText& visible : Sight::Texts()) {
        const auto* card = visible.node ? visible.node->GetInParent<PreviligeCardOffer>() : nullptr;
        const bool isClaimCountdown = card && ClockSeconds(visible.text);
        if (isClaimCountdown
                ? !IsFairClaimCountdown(
                      visible.text,
                      LoadRecord<CardOfferState>(CardSaveKey(card->cardType, card->cardRarity)).LastClaimDate, now)
                : std::regex_search(visible.text, wild)) {
            throw PlaytestFailure(fmt::format("\"{}\" shows", visible.text));
        }
    }
}

Trials ClockTrials(const std::filesystem::path& save, double browsingSeconds) {
    std::vector<Journey> journeys = {{"back a day", {By(-Day)}},
                                     {"forward a year", {By(Year)}},
                                     {"there and back", {By(Year), By(-Year)}},
                                     {"back a day and on again", {By(-Day), By(Day)}, true}};
    // Into the last minute of each window, past its end, back into it, and on past the next ones; the same over the
    // start of the events' next windows.
    const auto [open, next] = WindowsOf(save);
    for (const std::string& window : open) {
        journeys.push_back(
            {"across the end of " + window, {ToTheEndOf(window, -Minute), By(2 * Minute), By(-Day), By(Year)}});
    }
    for (const std::string& window : next) {
        journeys.push_back(
            {"across the start of " + window, {ToTheEndOf(window, -Minute), By(2 * Minute), By(-Day), By(Year)}});
    }
    Trials trials;
    for (const Journey& journey : journeys) {
        for (const While state : EnumValues<While>()) {
            trials.push_back({fmt::format("{}: {}", journey.name, EnumName(state)), save,
                              [=](Driver& driver) { Travel(driver, journey, state, browsingSeconds); }});
        }
    }
    return trials;
}

}  // namespace qs::soak
