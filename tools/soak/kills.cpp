#include "soak/kills.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "engine/storage/prefs_store.h"
#include "engine/ui/screen.h"
#include "game/energy/energy_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/sight.h"
#include "soak/purchases.h"
#include "soak/real_game.h"

namespace qs::soak {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;
using Timer = std::chrono::steady_clock;

constexpr int KillsInASeries = 10;
constexpr int Fortune = 1'000'000'000;
constexpr Seconds LongestLaunch{120};
// The spans within which the kill falls.
constexpr Seconds StartingSpan{0.8}, BuyingSpan{0.8}, RunningSpan{6}, LevelSpan{70};

DriverOptions LikeTheRealGame(std::uint64_t seed = 1) {
    return {.now = DateTime::FromUnixSeconds(std::time(nullptr)), .seed = seed, .size = RealGame::Size};
}

/// Several kills on one save. It is never opened between them, so each launch has to recover it by itself.
class Series {
public:
    Series(Driver& driver, fs::path program)
        : driver_(driver), program_(std::move(program)), dice_(driver.Options().seed) {
        driver.Set("MoneyCount", Fortune);
        driver.Set(EnergyManager::EnergyKey, 2 * KillsInASeries);
        driver.Launch();
        bot::GoHome(driver);
        for (const char* card : CardNames) cards_.push_back(PixelOf(Sight::TapPointOfNode(card).value()));
        road_ = PixelOf(Sight::FromFractions({0.5f, 0.5f}));
        driver.Quit();
    }

    void KillWhileStarting() {
        const Ledger before = Inspect();
        RealGame game(program_, Folder());
        std::this_thread::sleep_for(Within(StartingSpan));
        game.ExpectHealthy();
        game.Kill();
        if (Inspect() != before) throw PlaytestFailure("a kill during the launch changed what the player owns");
    }

    void KillWhileBuying() {
        Driver witness(LikeTheRealGame());
        CopySave(Folder(), witness);
        PlayAndKill(R"("amount":-)", BuyingSpan, [this] { return cards_[dice_() % cards_.size()]; });
        const Ledger after = Inspect();
        witness.Launch();
        bot::GoHome(witness);
        ExpectFairBargain(witness, after);
    }

    void KillWhilePlaying(Seconds span) {
        const Ledger before = Inspect();
        PlayAndKill("level_started", span, [this] { return road_; });
        const Ledger after = Inspect();
        if (after.era == before.era && (after.money < before.money || after.goods != before.goods)) {
            throw PlaytestFailure("a kill during a level lost money or goods");
        }
    }

private:
    static glm::ivec2 PixelOf(Vec2 point) {
        const Vec2 fractions = point / Screen::Size();
        return Vec2(fractions.x, 1 - fractions.y) * Vec2(RealGame::Size);
    }

    const fs::path& Folder() const { return driver_.Options().saveDir; }
    Seconds Within(Seconds span) { return span * std::uniform_real_distribution<double>()(dice_); }

    /// Clicks until the game reports that text, and on until the kill.
    void PlayAndKill(std::string_view sign, Seconds span, const std::function<glm::ivec2()>& aim) {
        constexpr Seconds MostBetweenClicks{0.06};
        RealGame game(program_, Folder());
        const auto click = [&] {
            game.Click(aim());
            std::this_thread::sleep_for(Within(MostBetweenClicks));
            game.ExpectHealthy();
        };
        for (const auto deadline = Timer::now() + LongestLaunch; !game.HasReported(sign); click()) {
            if (Timer::now() > deadline) throw PlaytestFailure(fmt::format("the game never reported {}", sign));
        }
        for (const auto end = Timer::now() + Within(span); Timer::now() < end;) click();
        game.Kill();
    }

    /// What a launch finds in a copy of the folder.
    Ledger Inspect() const {
        Driver copy(LikeTheRealGame());
        CopySave(Folder(), copy);
        copy.Launch([] {
            if (Slot<PrefsStore>().PendingTrouble()) throw PlaytestFailure("the kill damaged the save");
        });
        return Ledger::Read();
    }

    Driver& driver_;
    fs::path program_;
    std::mt19937_64 dice_;
    std::vector<glm::ivec2> cards_;
    glm::ivec2 road_{};
};

void RunSeries(Driver& driver, const fs::path& program, int kills) {
    Series series(driver, program);
    for (int kill = 1; kill <= kills; ++kill) {
        if (kill == KillsInASeries) {
            series.KillWhilePlaying(LevelSpan);
        } else if (kill % 4 == 3) {
            series.KillWhilePlaying(RunningSpan);
        } else if (kill == 2) {
            series.KillWhileStarting();
        } else {
            series.KillWhileBuying();
        }
    }
    driver.Launch();
    bot::PlayALevel(driver);
}

}  // namespace

Trials KillTrials(const fs::path& save, const fs::path& program, int kills) {
    Trials trials;
    for (std::uint64_t series = 1; kills > 0; ++series, kills -= KillsInASeries) {
        trials.push_back({fmt::format("series {:02}", series), save,
                          [=](Driver& driver) { RunSeries(driver, program, std::min(kills, KillsInASeries)); },
                          LikeTheRealGame(series)});
    }
    return trials;
}

}  // namespace qs::soak
