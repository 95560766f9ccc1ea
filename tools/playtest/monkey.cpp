#include "playtest/monkey.h"

#include <random>

#include "game/core/game_manager.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs {
namespace {

// How long there may be nothing to tap.
constexpr double LongestCutScene = 30;
constexpr double LongestRun = 2 * Driver::Patience;
constexpr int MostFramesBetweenTouches = 30;
constexpr double DragSeconds = 0.25;

bool IsRunOn() { return GameManager::GetGameState() == GameState::Playing; }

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
        const bool wasRunning = IsRunOn();
        if (monkey.Act() || wasRunning != IsRunOn()) lastAnswer = driver.PlayedSeconds();
        if (driver.PlayedSeconds() - lastAnswer > (IsRunOn() ? LongestRun : LongestCutScene)) {
            throw PlaytestFailure("the game has stopped answering touches");
        }
    }
}

}  // namespace qs
