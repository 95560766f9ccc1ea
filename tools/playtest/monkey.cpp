#include "playtest/monkey.h"

#include <map>
#include <random>

#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs {
namespace {

/// Longer than a level with its finish screen.
constexpr double LongestAbsence = Driver::Patience;
constexpr int MostFramesBetweenTouches = 30;
constexpr double DragSeconds = 0.25;

/// Has dice of its own, so that it does not disturb the game's. They fall differently each time it is called in.
class Monkey {
public:
    explicit Monkey(Driver& driver)
        : driver_(driver),
          dice_(driver.Options().seed + (static_cast<std::uint64_t>(driver.PlayedSeconds() * 1000) << 32)) {}

    void Act() {
        const std::vector<TapTarget> targets = TapTargets();
        const int choice = Below(10);
        if (choice < 7 && !targets.empty()) {
            TapOneOf(targets);
        } else if (choice < 8) {
            driver_.Tap(Anywhere());
        } else {
            const Vec2 from = Anywhere();
            driver_.Drag(from, Anywhere(), DragSeconds);
        }
        Pause();
    }

    /// Of two that it draws it takes the less worn, and so gets into the far corners.
    void TapOneOf(const std::vector<TapTarget>& targets) {
        const TapTarget& first = targets[Below(Count(targets))];
        const TapTarget& second = targets[Below(Count(targets))];
        const TapTarget& target = taps_[second.node->name] < taps_[first.node->name] ? second : first;
        ++taps_[target.node->name];
        driver_.Tap(target.point);
    }

    /// Often none at all, so that a touch lands before the screen has reacted to the last.
    void Pause() { driver_.Step(Below(4) == 0 ? 0 : Below(MostFramesBetweenTouches)); }

private:
    int Below(int limit) { return static_cast<int>(dice_() % static_cast<unsigned>(limit)); }
    Vec2 Anywhere() { return Sight::FromFractions(Vec2{Below(100), Below(100)} / 100.f); }

    Driver& driver_;
    std::mt19937_64 dice_;
    std::map<std::string, int> taps_;
};

void FindTheWayOut(Driver& driver) {
    try {
        bot::GoHome(driver);
    } catch (const PlaytestFailure& failure) {
        throw PlaytestFailure(fmt::format("there is no way out of this screen: {}", failure.what()));
    }
}

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
    driver.Step();
    Monkey monkey(driver);
    double lastAtHome = driver.PlayedSeconds();
    for (double end = lastAtHome + seconds; driver.PlayedSeconds() < end;) {
        monkey.Act();
        const double now = driver.PlayedSeconds();
        if (bot::IsReadyToStart()) lastAtHome = now;
        if (now - lastAtHome < LongestAbsence) continue;
        FindTheWayOut(driver);
        lastAtHome = driver.PlayedSeconds();
        end += lastAtHome - now;  // the bot's time is not the monkey's
    }
}

void Browse(Driver& driver, double seconds, const std::function<void()>& watch) {
    Monkey monkey(driver);
    for (const double end = driver.PlayedSeconds() + seconds; driver.PlayedSeconds() < end; driver.Step()) {
        std::vector<TapTarget> targets = TapTargets();
        std::erase_if(targets, [](const TapTarget& target) { return target.node->name == "TapToStart"; });
        if (!targets.empty()) monkey.TapOneOf(targets);
        monkey.Pause();
        if (watch) watch();
    }
}

}  // namespace qs
