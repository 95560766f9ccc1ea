/*
 * Builds one trial per seed, in which random input plays the game, with or without interruptions,
 * and a level must still be playable afterwards. Both sweeps share the same frame of launch,
 * mistreatment and final level, and differ only in the function they pass in.
 */
#include "soak/monkeys.h"

#include <fmt/format.h>

#include <random>

#include "playtest/bot/bot.h"
#include "playtest/monkey.h"

namespace qs::soak {
namespace {

Trials ForEachSeed(const std::filesystem::path& save, int seeds, const std::function<void(Driver&)>& mistreat) {
    // Holds its own copy of the function, as the trials run after this call has returned.
    const auto play = [mistreat](Driver& driver) {
        driver.Launch();
        mistreat(driver);
        bot::PlayALevel(driver);
    };
    Trials trials;
    for (int seed = 1; seed <= seeds; ++seed) {
        // Both ends of the range of screen shapes.
        const DriverOptions options{.seed = static_cast<std::uint64_t>(seed), .size = {540, seed % 2 ? 960 : 1200}};
        trials.push_back({fmt::format("seed {:02}", seed), save, play, options});
    }
    return trials;
}

// One time in four the game is paused, one in four it quits, and otherwise it is killed.
void Interrupt(Driver& driver, std::mt19937_64& dice) {
    constexpr int MostSecondsAway = 3 * 3600;
    const int kind = static_cast<int>(dice() % 4);
    if (kind == 0) {
        driver.SetPaused(true);
    } else {
        kind == 1 ? driver.Quit() : driver.Kill();
    }
    driver.AdvanceClock(static_cast<double>(dice() % MostSecondsAway));
    // A paused game is still running and only resumes; one that quit or was killed needs a launch.
    driver.IsRunning() ? driver.SetPaused(false) : driver.Launch();
}

}  // namespace

Trials MonkeyTrials(const std::filesystem::path& save, int seeds, double seconds) {
    return ForEachSeed(save, seeds, [seconds](Driver& driver) { RunMonkey(driver, seconds); });
}

Trials InterruptionTrials(const std::filesystem::path& save, int seeds, double seconds) {
    return ForEachSeed(save, seeds, [seconds](Driver& driver) {
        constexpr double ShortSpell = 10, LongSpell = 70;
        std::mt19937_64 dice(driver.Options().seed);
        for (const double end = driver.PlayedSeconds() + seconds; driver.PlayedSeconds() < end;) {
            // Two spells in three last up to 10 seconds, the others up to 70.
            const double spell = std::uniform_real_distribution(0.0, dice() % 3 ? ShortSpell : LongSpell)(dice);
            RunMonkey(driver, std::min(spell, end - driver.PlayedSeconds()));
            Interrupt(driver, dice);
        }
    });
}

}  // namespace qs::soak
