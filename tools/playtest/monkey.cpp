#include "playtest/monkey.h"

#include <map>
#include <random>

#include "game/core/game_mode.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs {
namespace {

/// How long there may be nothing to tap outside a run.
constexpr double LongestCutScene = 30;
/// Longer than a level with its finish screen.
constexpr double LongestAbsence = Driver::Patience;
constexpr int MostFramesBetweenTouches = 30;
constexpr double DragSeconds = 0.25;
constexpr int StraysToAStart = 4;
constexpr std::string_view StartArea = "TapToStart";

/// What can be tapped, leaving out the start of the level unless there is nothing else, as before a raid.
std::vector<TapTarget> MenuTargets() {
    std::vector<TapTarget> targets = TapTargets();
    if (Count(targets) > 1) std::erase_if(targets, [](const auto& target) { return target.node->name == StartArea; });
    return targets;
}

/// Has dice of its own, so that it does not disturb the game's. They fall differently each time it is called in.
class Monkey {
public:
    explicit Monkey(Driver& driver)
        : driver_(driver),
          dice_(driver.Options().seed + (static_cast<std::uint64_t>(driver.PlayedSeconds() * 1000) << 32)) {}

    void Act() {
        const std::vector<TapTarget> targets = MenuTargets();
        const int choice = Below(10);
        const Vec2 point = Anywhere();
        const Ref<Node> hit = HitTest(point);
        // Most stray touches would start the level, and it would never get to see the menus.
        const bool holdsBack = hit && hit->name == StartArea && Below(StraysToAStart) != 0;
        if ((choice < 7 || holdsBack) && !targets.empty()) {
            TapOneOf(targets);
        } else if (choice < 8) {
            driver_.Tap(point);
        } else {
            driver_.Drag(point, Anywhere(), DragSeconds);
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
    double lastAnswer = lastAtHome;
    for (double end = lastAtHome + seconds; driver.PlayedSeconds() < end;) {
        monkey.Act();
        const double now = driver.PlayedSeconds();
        if (CurrentGameState() == GameState::Playing || !TapTargets().empty()) lastAnswer = now;
        if (now - lastAnswer > LongestCutScene) throw PlaytestFailure("the game has stopped answering touches");
        if (bot::IsReadyToStart()) lastAtHome = now;
        if (now - lastAtHome < LongestAbsence) continue;
        FindTheWayOut(driver);
        lastAnswer = lastAtHome = driver.PlayedSeconds();
        end += lastAtHome - now;  // the bot's time is not the monkey's
    }
}

void Browse(Driver& driver, double seconds, const std::function<void()>& watch) {
    Monkey monkey(driver);
    for (const double end = driver.PlayedSeconds() + seconds; driver.PlayedSeconds() < end; driver.Step()) {
        if (const auto targets = MenuTargets(); !targets.empty()) monkey.TapOneOf(targets);
        monkey.Pause();
        if (watch) watch();
    }
}

}  // namespace qs
