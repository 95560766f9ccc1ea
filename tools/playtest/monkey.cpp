#include "playtest/monkey.h"

#include <random>

#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs {
namespace {

/// Longer than any run or cut scene, during which nothing can be tapped.
constexpr double LongestDeafness = 2 * Driver::Patience;
constexpr int MostFramesBetweenTouches = 30;
constexpr double DragSeconds = 0.25;

/// Has dice of its own, so that it does not disturb the game's.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), dice_(driver.Options().seed) {}

    /// Returns whether there was anything to tap.
    bool Act() {
        const std::vector<TapTarget> targets = TapTargets();
        const int choice = Below(10);
        if (choice < 7 && !targets.empty()) {
            driver_.Tap(targets[Below(Count(targets))].point);
        } else if (choice < 8) {
            driver_.Tap(Anywhere());
        } else {
            const Vec2 from = Anywhere();
            driver_.Drag(from, Anywhere(), DragSeconds);
        }
        driver_.Step(Below(MostFramesBetweenTouches));
        return !targets.empty();
    }

private:
    int Below(int limit) { return static_cast<int>(dice_() % static_cast<unsigned>(limit)); }
    Vec2 Anywhere() { return Sight::FromFractions(Vec2{Below(100), Below(100)} / 100.f); }

    Driver& driver_;
    std::mt19937_64 dice_;
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
    driver.Step();
    Monkey monkey(driver);
    double lastAnswer = driver.PlayedSeconds();
    for (const double end = lastAnswer + seconds; driver.PlayedSeconds() < end;) {
        if (monkey.Act()) lastAnswer = driver.PlayedSeconds();
        if (driver.PlayedSeconds() - lastAnswer > LongestDeafness) {
            throw PlaytestFailure("the game has stopped answering touches");
        }
    }
}

}  // namespace qs
