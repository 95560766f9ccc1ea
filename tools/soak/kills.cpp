#include "soak/kills.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <random>
#include <thread>

#include "engine/storage/prefs_store.h"
#include "engine/ui/screen.h"
#include "game/core/currency/currency_manager.h"
#include "game/energy/energy_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/sight.h"
#include "soak/real_game.h"
#include "soak/routes.h"

namespace qs::soak {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;
using Timer = std::chrono::steady_clock;

constexpr int KillsInASeries = 10;
constexpr double LongestLaunch = 120;
// The spans within which the kill falls.
constexpr Seconds StartingSpan{0.8}, RunningSpan{6}, LevelSpan{70};
/// How much longer than the driver the real program is given between the same touches, as it draws every frame: what
/// shows no sign on the screen, such as the anvil's swing, still takes its time there.
constexpr double Slowness = 1.5;

/// The sweep's date, which runs on with the real clock from where it was set, or from the real date.
class SweepTime {
public:
    explicit SweepTime(std::optional<DateTime> start)
        : start_(start.value_or(DateTime::FromUnixSeconds(std::time(nullptr)))), isSet_(start.has_value()) {}

    DateTime Now() const { return start_.AddSeconds(Seconds(Timer::now() - realStart_).count()); }
    /// What the real game is to be told; nothing for the real date.
    std::optional<DateTime> ForTheRealGame() const { return isSet_ ? std::optional(Now()) : std::nullopt; }
    SweepTime DaysLater(int days) const {
        SweepTime later = *this;
        later.start_ = start_.AddDays(days);
        later.isSet_ = isSet_ || days != 0;
        return later;
    }

private:
    DateTime start_;
    Timer::time_point realStart_ = Timer::now();
    bool isSet_;
};

DriverOptions LikeTheRealGame(const SweepTime& time, std::uint64_t seed = 1) {
    return {.now = time.Now(), .seed = seed, .size = RealGame::Size};
}

glm::ivec2 PixelOf(Vec2 point) {
    const Vec2 fractions = point / Screen::Size();
    return Vec2(fractions.x, 1 - fractions.y) * Vec2(RealGame::Size);
}

/// A touch of the rehearsal, in the real window's pixels, and what it landed on there.
struct Gesture {
    glm::ivec2 from, to;
    double seconds = 0;
    /// After the game became ready.
    double at = 0;
    Landing landing;
};

/// How far, in pixels, a touch may find what it lands on from where the rehearsal found it.
constexpr float PlacePixels = 3;
/// The screen points in a pixel of the real window, across which the screen is always as many points wide.
constexpr float PointsInAPixel = Screen::Width / RealGame::Size.x;

/// How many pixels the list under the pointer has to be dragged to lie as it did in the rehearsal: none when it is not
/// the same list, by its size, or already lies there.
std::optional<glm::ivec2> ListShift(const Landing& real, const Landing& rehearsed) {
    if (IsEmpty(real.scrolled) ||
        glm::any(glm::greaterThan(glm::abs(real.scrolled.Size() - rehearsed.scrolled.Size()), Vec2(PointsInAPixel)))) {
        return std::nullopt;
    }
    const Vec2 shift = (rehearsed.scrolled.min - real.scrolled.min) / PointsInAPixel;
    if (glm::all(glm::lessThanEqual(glm::abs(shift), Vec2(PlacePixels)))) return std::nullopt;
    return glm::ivec2(std::lround(shift.x), -std::lround(shift.y));
}

/// Whether the real game would take a touch as the driver did: the same node in the same place and state, under a
/// pointer where the touch begins. A list that is still moving, a popup that is still growing or a button that does
/// not take taps yet is not alike.
bool LandsAlike(const Landing& real, const Landing& rehearsed) {
    const auto near = [](Vec2 a, Vec2 b, float most) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(most)));
    };
    constexpr float PointerPixels = 1.5f;
    return real.path == rehearsed.path && real.tappable == rehearsed.tappable &&
           near(real.point, rehearsed.point, PointerPixels * PointsInAPixel) &&
           near(real.rect.min, rehearsed.rect.min, PlacePixels * PointsInAPixel) &&
           near(real.rect.max, rehearsed.rect.max, PlacePixels * PointsInAPixel) &&
           near(real.scrolled.min, rehearsed.scrolled.min, PlacePixels * PointsInAPixel);
}

/// Points at where the touch begins until the real game shows what the driver touched there. A list that came to rest
/// elsewhere than in the driver, as a fling coasts as far as the last frames' speed takes it, is dragged to where it
/// was.
bool AwaitLanding(RealGame& game, const Gesture& gesture) {
    constexpr Seconds Patience{15}, Rest{0.3};
    constexpr auto Poll = std::chrono::milliseconds(20);
    game.Point(gesture.from);
    std::string seen;
    auto seenSince = Timer::now();
    for (const auto deadline = Timer::now() + Patience; Timer::now() < deadline;) {
        game.ExpectHealthy();
        const auto landing = game.PointerLanding();
        if (landing && LandsAlike(*landing, gesture.landing)) return true;
        const std::string text = landing ? ToText(*landing) : "";
        if (text != seen) {
            seen = text;
            seenSince = Timer::now();
        } else if (const auto shift = landing ? ListShift(*landing, gesture.landing) : std::nullopt;
                   shift && Timer::now() - seenSince > Rest) {
            game.Scroll(gesture.from, *shift);
            game.Point(gesture.from);
            seenSince = Timer::now();
        }
        std::this_thread::sleep_for(Poll);
    }
    return false;
}

/// A moment of the rehearsal as a launch finds it, without the counts of what had been rolled by then.
Ledger WithoutRolls(const LedgerLines& lines, Ledger moment) {
    for (const LedgerLine& line : lines) moment.erase(RollsName(line));
    return moment;
}

/// The route played in the driver from where the real game will begin: the touches to play again, and the ledger
/// before each of them and at the end.
struct Rehearsal {
    std::vector<Gesture> gestures;
    std::vector<Ledger> moments;
    /// When the route's own touches begin, and when the last ends.
    double start = 0, end = 0;
};

/// Several kills on one save. It is never opened between them, so each launch has to recover it by itself.
class Series {
public:
    Series(Driver& driver, fs::path program, const Route& route, SweepTime time)
        : driver_(driver), program_(std::move(program)), route_(route), time_(time), dice_(driver.Options().seed) {
        for (const auto& [key, value] : route.gifts) driver.Set(key, value);
        driver.Set(EnergyManager::EnergyKey, 2 * KillsInASeries);
        driver.Launch();
        bot::GoHome(driver);
        road_ = PixelOf(Sight::FromFractions({0.5f, 0.5f}));
        driver.Quit();
    }

    void KillWhileStarting() {
        const Ledger before = Inspect(route_.lines);
        RealGame game(program_, Folder(), time_.ForTheRealGame());
        std::this_thread::sleep_for(Within(StartingSpan));
        game.ExpectHealthy();
        game.Kill();
        if (Inspect(route_.lines) != before) throw PlaytestFailure("a kill during the launch changed what is owned");
    }

    /// The kill falls at a moment of the rehearsal's route. Each touch before it waits as long again as in the
    /// rehearsal, times `Slowness`, and then until the real game shows what the driver touched; one that does not
    /// come kills the game there.
    void KillWhileBuying() {
        const Rehearsal rehearsal = Rehearse();
        const double killAt = rehearsal.start + Within(Seconds(rehearsal.end - rehearsal.start)).count();
        RealGame game(program_, Folder(), time_.ForTheRealGame());
        game.WaitUntilReady(LongestLaunch);
        auto last = Timer::now();
        double lastAt = 0;
        std::size_t touches = 0;
        std::string lost;
        for (const Gesture& gesture : rehearsal.gestures) {
            if (gesture.at > killAt) break;
            std::this_thread::sleep_until(last + Slowness * Seconds(gesture.at - lastAt));
            if (!AwaitLanding(game, gesture)) {
                const auto landing = game.PointerLanding();
                lost = fmt::format(": the touch waited for {}, and found {}", ToText(gesture.landing),
                                   landing ? ToText(*landing) : "nothing");
                break;
            }
            last = Timer::now();
            lastAt = gesture.at;
            game.Touch(gesture.from, gesture.to, gesture.seconds);
            ++touches;
        }
        if (lost.empty()) std::this_thread::sleep_until(last + Slowness * Seconds(killAt - lastAt));
        game.ExpectHealthy();
        game.Kill();
        if (!lost.empty()) {
            ++lostKills_;
            Tally(fmt::format("a kill came early, after {} of {} touches{}", touches, rehearsal.gestures.size(), lost));
        }
        const Ledger after = Inspect(route_.lines);
        fmt::print("kill while buying at {:.1f} s, after {} of {} touches{}: {}\n", killAt, touches,
                   rehearsal.gestures.size(), lost, Describe(after));
        ExpectFairLedger(route_.lines, rehearsal.moments, after);
        if (after != WithoutRolls(route_.lines, rehearsal.moments.front())) ++killsAfterPurchases_;
    }

    void KillWhilePlaying(Seconds span) {
        const LedgerLines lines = CardLines();
        const Ledger before = Inspect(lines);
        PlayAndKill("level_started", span);
        const Ledger after = Inspect(lines);
        const auto money = CurrencyName(CurrencyType::Money);
        const auto goodsOf = [&money](Ledger ledger) {
            ledger.erase(money);
            return ledger;
        };
        if (after.at("era") == before.at("era") &&
            (after.at(money) < before.at(money) || goodsOf(after) != goodsOf(before))) {
            throw PlaytestFailure("a kill during a level lost money or goods");
        }
    }

    /// Of the kills while buying, those that came after something was bought.
    int KillsAfterPurchases() const { return killsAfterPurchases_; }
    /// Those that came early, as the real game never showed what was to be touched next.
    int LostKills() const { return lostKills_; }

private:
    const fs::path& Folder() const { return driver_.Options().saveDir; }
    Seconds Within(Seconds span) { return span * std::uniform_real_distribution<double>()(dice_); }

    Rehearsal Rehearse() {
        Rehearsal rehearsal;
        Driver driver(LikeTheRealGame(time_, dice_()));
        CopySave(Folder(), driver);
        // The rehearsal's own reports count what it rolled.
        const fs::path analytics = driver.Options().saveDir / "analytics.jsonl";
        fs::remove(analytics);
        const auto moment = [&] {
            Ledger ledger = ReadLedger(route_.lines);
            CountRolls(route_.lines, analytics, ledger);
            return ledger;
        };
        driver.Launch();
        const double ready = driver.PlayedSeconds();
        rehearsal.moments.push_back(moment());
        driver.onStroke = [&](const Stroke& touch) {
            rehearsal.moments.push_back(moment());
            rehearsal.gestures.push_back(
                {PixelOf(touch.from), PixelOf(touch.to), touch.seconds, touch.at - ready, LandingAt(touch.from)});
        };
        bot::GoHome(driver);
        rehearsal.start = driver.PlayedSeconds() - ready;
        route_.play(driver);
        rehearsal.end = driver.PlayedSeconds() - ready;
        rehearsal.moments.push_back(moment());
        driver.onStroke = nullptr;
        driver.Kill();
        return rehearsal;
    }

    /// Clicks the road until the game reports that text, and on until the kill.
    void PlayAndKill(std::string_view sign, Seconds span) {
        constexpr Seconds MostBetweenClicks{0.06};
        RealGame game(program_, Folder(), time_.ForTheRealGame());
        const auto click = [&] {
            game.Click(road_);
            std::this_thread::sleep_for(Within(MostBetweenClicks));
            game.ExpectHealthy();
        };
        game.WaitUntilReady(LongestLaunch);
        for (const auto deadline = Timer::now() + Seconds(LongestLaunch); !game.HasReported(sign); click()) {
            if (Timer::now() > deadline) throw PlaytestFailure(fmt::format("the game never reported {}", sign));
        }
        for (const auto end = Timer::now() + Within(span); Timer::now() < end;) click();
        game.Kill();
    }

    /// What a launch finds in a copy of the folder.
    Ledger Inspect(const LedgerLines& lines) const {
        Driver copy(LikeTheRealGame(time_));
        CopySave(Folder(), copy);
        copy.Launch([] {
            if (Slot<PrefsStore>().PendingTrouble()) throw PlaytestFailure("the kill damaged the save");
        });
        return ReadLedger(lines);
    }

    Driver& driver_;
    fs::path program_;
    const Route& route_;
    SweepTime time_;
    std::mt19937_64 dice_;
    glm::ivec2 road_{};
    int killsAfterPurchases_ = 0;
    int lostKills_ = 0;
};

void RunSeries(Driver& driver, const fs::path& program, const Route& route, const SweepTime& time, int kills) {
    // Fewer than these, and a route whose taps all miss could pass by chance.
    constexpr int KillsThatMustFindPurchases = 5;
    Series series(driver, program, route, time);
    int buying = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        if (kill == KillsInASeries) {
            series.KillWhilePlaying(LevelSpan);
        } else if (kill % 4 == 3) {
            series.KillWhilePlaying(RunningSpan);
        } else if (kill == 2) {
            series.KillWhileStarting();
        } else {
            series.KillWhileBuying();
            ++buying;
        }
    }
    Tally(fmt::format("{} kills, {} while buying: {} of them after a purchase, {} early as a touch found nothing alike",
                      kills, buying, series.KillsAfterPurchases(), series.LostKills()));
    if (buying >= KillsThatMustFindPurchases && series.KillsAfterPurchases() == 0) {
        throw PlaytestFailure(fmt::format("none of {} kills came after a purchase: the taps miss", buying));
    }
    driver.Launch();
    bot::PlayALevel(driver);
}

// A claim cut off

/// What the race's reward pays into: the stored balances of the normal profile, the energies aside, which come back
/// with the clock. While a race runs, the balances in view are partly the race's own. And whether a reward is still
/// pending: one that ends unpaid shows as much.
LedgerLines RewardLines() {
    LedgerLines lines;
    for (int type = 0; type < CurrencyTypeCount; ++type) {
        const auto currency = CurrencyType(type);
        if (currency == CurrencyType::Energy || currency == CurrencyType::RaceEnergy) continue;
        lines.push_back({CurrencyName(currency), [currency] {
                             return std::int64_t{CurrencyManager::Instance()->GetNormalCurrencyCount(currency)};
                         }});
    }
    lines.push_back({"pending race rewards", [] {
                         const auto board = LeaderBoardManager::Instance();
                         return std::int64_t{board && board->TryGetPendingRaceEndReward() ? 1 : 0};
                     }});
    return lines;
}

bool IsClaimOfTheRaceReward(const Landing& landing) {
    return landing.path.find("RaceEndPopup") != std::string::npos && landing.path.ends_with("/Claim");
}

/// A launch played in the driver up to the claim of the race's reward, which the bot takes on its way to the pre-run
/// screen: the touches up to the claim's, and the ledger before and after it.
struct ClaimRehearsal {
    std::vector<Gesture> gestures;
    Ledger before, after;
    /// Without a claim, `before` is what the launch found, and `after` is the same.
    bool claimed = false;
};

/// What a launch finds in a copy of the folder, once it has had the time to settle what a killed claim left.
Ledger InspectReward(const fs::path& folder, const SweepTime& time) {
    constexpr double Settling = 3;
    Driver copy(LikeTheRealGame(time));
    CopySave(folder, copy);
    copy.Launch();
    copy.Wait(Settling);
    return ReadLedger(RewardLines());
}

/// Launches the driver's own save and goes to the pre-run screen, claiming on the way; kills it there. The ledger
/// after the claim is read before the next touch, which closes what the claim showed: the bot's later touches may buy.
ClaimRehearsal PlayTheClaim(Driver& driver) {
    driver.Launch();
    const double ready = driver.PlayedSeconds();
    ClaimRehearsal rehearsal;
    bool paid = false;
    driver.onStroke = [&](const Stroke& touch) {
        if (paid) return;
        if (rehearsal.claimed) {
            rehearsal.after = ReadLedger(RewardLines());
            paid = true;
            return;
        }
        rehearsal.before = ReadLedger(RewardLines());
        rehearsal.gestures.push_back(
            {PixelOf(touch.from), PixelOf(touch.to), touch.seconds, touch.at - ready, LandingAt(touch.from)});
        rehearsal.claimed = IsClaimOfTheRaceReward(rehearsal.gestures.back().landing);
    };
    bot::GoHome(driver);
    driver.onStroke = nullptr;
    if (rehearsal.gestures.empty()) rehearsal.before = ReadLedger(RewardLines());
    if (!rehearsal.claimed) rehearsal.after = rehearsal.before;
    if (rehearsal.claimed && !paid) rehearsal.after = ReadLedger(RewardLines());
    driver.Kill();
    return rehearsal;
}

ClaimRehearsal RehearseClaim(const fs::path& folder, const SweepTime& time, std::uint64_t seed) {
    Driver driver(LikeTheRealGame(time, seed));
    CopySave(folder, driver);
    return PlayTheClaim(driver);
}

/// Kills the real program at a moment of the claim of the race's reward that the save has pending, most often while
/// it is on its way to the backend or back. A launch after each kill must find the reward as it was, still pending,
/// or paid once; and once the bot has claimed what is left, it is paid exactly once.
void RunClaimKills(Driver& driver, const fs::path& program, const SweepTime& time, int kills) {
    // The claim goes out a frame after the tap, and is paid a few frames later.
    constexpr Seconds ClaimSpan{0.15};
    const fs::path folder = driver.Options().saveDir;
    std::mt19937_64 dice(driver.Options().seed);
    const ClaimRehearsal first = RehearseClaim(folder, time, dice());
    if (!first.claimed) throw PlaytestFailure("the save has no race reward to claim");
    int kill = 0, unpaid = 0;
    for (ClaimRehearsal rehearsal = first; rehearsal.claimed && kill < kills;
         rehearsal = RehearseClaim(folder, time, dice())) {
        ++kill;
        RealGame game(program, folder, time.ForTheRealGame());
        game.WaitUntilReady(LongestLaunch);
        auto last = Timer::now();
        double lastAt = 0;
        for (const Gesture& gesture : rehearsal.gestures) {
            std::this_thread::sleep_until(last + Slowness * Seconds(gesture.at - lastAt));
            if (!AwaitLanding(game, gesture)) throw PlaytestFailure("the real game never offered the claim");
            last = Timer::now();
            lastAt = gesture.at;
            game.Touch(gesture.from, gesture.to, gesture.seconds);
        }
        const Seconds wait = ClaimSpan * std::uniform_real_distribution<double>()(dice);
        std::this_thread::sleep_for(wait);
        game.ExpectHealthy();
        game.Kill();
        const Ledger after = InspectReward(folder, time);
        fmt::print("kill {:.2f} s into the claim: {}\n", wait.count(), Describe(after));
        unpaid += after == first.before;
        if (after != first.before && after != first.after) {
            throw PlaytestFailure(fmt::format("a kill during the claim left {}, neither {} nor {}", Describe(after),
                                              Describe(first.before), Describe(first.after)));
        }
    }
    Tally(fmt::format("{} kills while the race's reward was claimed, {} of them before it was paid", kill, unpaid));
    // What is left pending is claimed once more, on the save itself.
    if (const ClaimRehearsal end = PlayTheClaim(driver); end.after != first.after) {
        throw PlaytestFailure(fmt::format("the race's reward ended as {}, not paid once as {}", Describe(end.after),
                                          Describe(first.after)));
    }
}

/// The first of the next days on which the save has a race's reward to claim; none within a week.
std::optional<int> DaysUntilARewardIsPending(const fs::path& save, const SweepTime& time) {
    constexpr int DaysInAWeek = 7;
    for (int days = 0; days < DaysInAWeek; ++days) {
        if (RehearseClaim(save, time.DaysLater(days), 1).claimed) return days;
    }
    return std::nullopt;
}

/// A route that a player of that save could take, and the first of the next days on which it is open: the gacha, for
/// one, is closed on some days of the week. A route that stays closed all week fails the trials, named.
struct OpenRoute {
    const Route* route;
    int daysLater;
};

std::vector<OpenRoute> OpenRoutes(const fs::path& save, const SweepTime& time) {
    constexpr int DaysInAWeek = 7;
    std::vector<OpenRoute> open;
    std::vector<const Route*> closed;
    for (const Route& route : Routes()) closed.push_back(&route);
    for (int days = 0; days < DaysInAWeek && !closed.empty(); ++days) {
        Driver driver(LikeTheRealGame(time.DaysLater(days)));
        CopySave(save, driver);
        driver.Launch();
        bot::GoHome(driver);
        std::erase_if(closed, [&](const Route* route) {
            if (!route->isOpen()) return false;
            open.push_back({route, days});
            return true;
        });
    }
    // An early save opens few of them: each left out is named, so that a late save that loses one shows it.
    if (!closed.empty()) {
        std::vector<std::string> names;
        for (const Route* route : closed) names.push_back(route->name);
        const std::string never = fmt::format("the save never opens {} within a week", fmt::join(names, ", "));
        if (open.empty()) throw PlaytestFailure(never);
        fmt::print(stderr, "{}, so the kills leave them out\n", never);
    }
    // In the order of the routes.
    std::ranges::sort(open, {}, [](const OpenRoute& each) { return each.route; });
    return open;
}

}  // namespace

Trials KillTrials(const fs::path& save, const fs::path& program, int kills, std::optional<DateTime> now) {
    const SweepTime time(now);
    const std::vector<OpenRoute> routes = OpenRoutes(save, time);
    Trials trials;
    // The claim of a race's reward that the save has pending, a few kills that come before the rest.
    constexpr int ClaimKills = 3;
    if (const auto days = DaysUntilARewardIsPending(save, time)) {
        const SweepTime itsTime = time.DaysLater(*days);
        const int count = std::min(kills, ClaimKills);
        kills -= count;
        trials.push_back({"race reward", save, [=](Driver& driver) { RunClaimKills(driver, program, itsTime, count); },
                          LikeTheRealGame(itsTime)});
    } else {
        fmt::print(stderr, "the save has no race reward to claim within a week, so the kills leave its claim out\n");
    }
    for (std::uint64_t series = 1; kills > 0; ++series) {
        for (const auto& [route, daysLater] : routes) {
            if (kills <= 0) break;
            const int count = std::min(kills, KillsInASeries);
            kills -= count;
            const SweepTime itsTime = time.DaysLater(daysLater);
            trials.push_back({fmt::format("{} {:02}", route->name, series), save,
                              [=](Driver& driver) { RunSeries(driver, program, *route, itsTime, count); },
                              LikeTheRealGame(itsTime, series)});
        }
    }
    return trials;
}

}  // namespace qs::soak
