#include "playtest/bot/bot.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <random>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/energy/energy_manager.h"
#include "game/run/player/linear_character_controller.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/screens/ui_manager.h"
#include "playtest/bot/lanes.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

constexpr int Finger = 0;
constexpr double PopupSeconds = 0.4;
/// How long a screen must stay clear before it believes that no tutorial follows.
constexpr double CalmSeconds = 0.7;
constexpr double LongestRun = 3 * Driver::Patience;

/// The controls that lead onwards and cost nothing, the most wanted first. A choice, such as the pet slot to equip
/// into, hides the tab bar until it is cancelled.
constexpr std::string_view WaysOn[] = {"Dialogue",     "Continue",  "NoThanks", "Close",
                                       "CancelChoice", "BattleTab", "RaceTab",  "Retry"};

std::optional<Vec2> StartPoint() {
    // Somewhere near the middle, which leaves the finger room on both sides.
    for (const float y : {0.5f, 0.6f, 0.4f}) {
        const Vec2 point = Sight::FromFractions({0.5f, y});
        if (const auto hit = HitTest(point); hit && hit->name == "TapToStart") return point;
    }
    return std::nullopt;
}

/// The popups that pay out what was won, whose claim a player takes rather than closing them for the next launch.
constexpr std::string_view Payouts[] = {"RaceEndPopup"};

bool IsClaimOfAPayout(const Node& node) {
    if (node.name != "Claim") return false;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (std::ranges::find(Payouts, above->name) != std::end(Payouts)) return true;
    }
    return false;
}

std::optional<Vec2> WayOn() {
    const std::vector<TapTarget> targets = TapTargets();
    const auto hand = Scene::FindNamed(HandIndicatorManager::HandName);
    for (const TapTarget& target : targets) {
        if ((hand && target.node.Get() == hand->Parent()) || IsClaimOfAPayout(*target.node)) return target.point;
    }
    for (const std::string_view name : WaysOn) {
        for (const TapTarget& target : targets) {
            if (target.node->name == name && !(name.ends_with("Tab") && StartPoint())) return target.point;
        }
    }
    // A screen that is closed by a touch anywhere.
    for (const TapTarget& target : targets) {
        if (target.node->Size().x >= Screen::Width && target.node->name != "TapToStart") return target.point;
    }
    return std::nullopt;
}

void TapOn(Driver& driver) {
    if (const auto point = WayOn()) driver.Tap(*point);
    driver.Wait(LookSeconds);
}

/// Calls `step` until it returns true.
template <class Step>
void Persist(Driver& driver, double seconds, std::string_view goal, Step step) {
    driver.RequireRunning();
    const double deadline = driver.PlayedSeconds() + seconds;
    while (!step()) {
        if (driver.PlayedSeconds() > deadline) throw PlaytestFailure(fmt::format("the bot could not {}", goal));
    }
}

}  // namespace

void DismissRewards(Driver& driver) {
    constexpr double CloseSeconds = 0.5;
    if (Sight::TapPointOfText("Tap to close")) driver.TapText("Tap to close");
    driver.Wait(CloseSeconds);
}

bool IsReadyToStart() {
    const auto hand = HandIndicatorManager::Instance();
    return hand && CurrentGameState() == GameState::StandBy && !hand->isRaycastLocked &&
           UIManager::Instance()->uiCanvasGroup->alpha == 1 && !Scene::FindNamed(HandIndicatorManager::HandName) &&
           StartPoint();
}

void ClearTheWay(Driver& driver) {
    double lastBlocked = driver.PlayedSeconds();
    Persist(driver, Driver::Patience, "reach the pre-run screen", [&] {
        if (IsReadyToStart()) {
            driver.Wait(LookSeconds);
            return driver.PlayedSeconds() - lastBlocked >= CalmSeconds && IsReadyToStart();
        }
        TapOn(driver);
        lastBlocked = driver.PlayedSeconds();
        return false;
    });
}

namespace {

/// Where the finger should be now, for a player who steers as `steering` says.
class Hand {
public:
    Hand(Driver& driver, Steering steering, Vec2 finger)
        : driver_(driver), steering_(steering), finger_(finger), dice_(Seed(driver)) {}

    Vec2 Steer(const LinearCharacterController& steering) {
        const Vec3 player = steering.player->Position();
        // The share of the screen by which the finger moves the crowd there.
        const auto fingerFor = [&](float lane) {
            const float share = (lane - player.x) / steering.dragMultiplier;
            return std::clamp(finger_.x + share * Screen::Width, 0.f, Screen::Width);
        };
        if (steering_ == Steering::Keen) {
            // By how far off it is, like a hand: the game may anchor the drag anew at any time.
            finger_.x = fingerFor(BestLane(player, steering.bounds));
        } else {
            SteerClumsily(player, steering.bounds, fingerFor);
        }
        return finger_;
    }

private:
    static constexpr double LeastPause = 2.5, MostPause = 5;
    static constexpr double LeastDelay = 0.5, MostDelay = 1;
    static constexpr double DragSeconds = 0.5;
    static constexpr double WrongShare = 0.5;
    /// The middle of a lane, off the middle of the road; the road is 12 wide.
    static constexpr float Lane = 3;

    template <class FingerFor>
    void SteerClumsily(Vec3 player, Vec2 bounds, const FingerFor& fingerFor) {
        const double now = driver_.PlayedSeconds();
        if (now >= nextChoice_) {
            // It sees what pays, and then as often as not takes the other lane, the other gate of a pair. The wall is
            // no pair: there it drags, as late, towards the blocks that still stand.
            const float best = BestLane(player, bounds);
            const bool isWrong = !IsOnlyTheWallAhead(player) && Chance(WrongShare);
            chosenLane_ = isWrong ? std::clamp(-best, -Lane, Lane) : best;
            dragStart_ = now + Between(LeastDelay, MostDelay);
            nextChoice_ = dragStart_ + DragSeconds + Between(LeastPause, MostPause);
            isDragging_ = false;
        }
        if (now < dragStart_ || now > dragStart_ + DragSeconds) return;
        if (!std::exchange(isDragging_, true)) {
            dragFrom_ = finger_.x;
            dragTo_ = fingerFor(chosenLane_);
        }
        const float done = static_cast<float>(std::min((now - dragStart_) / DragSeconds, 1.0));
        finger_.x = std::lerp(dragFrom_, dragTo_, done);
    }

    /// The same for a level and a seed, and different from level to level.
    static std::mt19937_64 Seed(const Driver& driver) {
        std::seed_seq seeds{driver.Options().seed, static_cast<std::uint64_t>(LevelManager::Instance()->levelNo)};
        return std::mt19937_64(seeds);
    }
    double Between(double least, double most) { return std::uniform_real_distribution(least, most)(dice_); }
    bool Chance(double share) { return std::bernoulli_distribution(share)(dice_); }

    Driver& driver_;
    Steering steering_;
    Vec2 finger_;
    std::mt19937_64 dice_;
    // The clumsy player's plan
    double nextChoice_ = 0;
    double dragStart_ = 0;
    float chosenLane_ = 0;
    bool isDragging_ = false;
    float dragFrom_ = 0;
    float dragTo_ = 0;
};

/// A point on the list that holds the row, where a drag scrolls it; the middle of the screen when none shows.
Vec2 GripOfList(const Node& row) {
    if (const auto* list = row.Parent() ? row.Parent()->GetInParent<ScrollView>() : nullptr) {
        if (const auto point = TapPointOf(list->node())) return *point;
    }
    return Sight::FromFractions({0.5f, 0.5f});
}

}  // namespace

void Run(Driver& driver, const std::function<void()>& watch, Steering steering) {
    driver.RequireRunning();
    Vec2 anchor = Sight::FromFractions({0.5f, 0.5f});
    if (CurrentGameState() == GameState::StandBy) {
        ClearTheWay(driver);
        anchor = *StartPoint();
    }
    const auto controller = LinearCharacterController::Instance();
    Input::Press(Finger, anchor);
    driver.Step();
    if (CurrentGameState() == GameState::StandBy) {
        Input::Release(Finger, anchor);
        throw PlaytestFailure("the tap did not start the level");
    }

    Hand hand(driver, steering, anchor);
    Vec2 finger = anchor;
    Persist(driver, LongestRun, "finish the level", [&] {
        if (watch) watch();
        finger = hand.Steer(*controller);
        Input::Move(Finger, finger);
        driver.Wait(LookSeconds);
        return CurrentGameState() != GameState::Playing;
    });
    Input::Release(Finger, finger);
    driver.WaitUntil([] { return WayOn().has_value(); }, "the finish screen");
    driver.Wait(1);
}

void Continue(Driver& driver) {
    driver.RequireRunning();
    if (CurrentGameState() == GameState::Playing) throw PlaytestFailure("the level has not ended");
    if (CurrentGameState() == GameState::Finished) {
        Persist(driver, Driver::Patience, "leave the level", [&driver, level = Ref<Node>(Scene::Root())] {
            TapOn(driver);
            return !level;
        });
    }
    driver.WaitForScene();
    ClearTheWay(driver);
}

void GoHome(Driver& driver) {
    // A scene may be on its way out, or a raid on its way in.
    constexpr double SettleSeconds = 3;
    driver.Wait(SettleSeconds);
    driver.WaitForScene();
    if (CurrentGameState() == GameState::Playing) Run(driver);
    Continue(driver);
}

void PlayALevel(Driver& driver) {
    GoHome(driver);
    if (IsOutOfEnergy()) Rest(driver);
    Run(driver);
    Continue(driver);
}

bool IsOutOfEnergy() {
    return !InRaceMode() && LevelManager::Instance()->levelNo > 0 && EnergyManager::Instance()->GetCurrentEnergy() <= 0;
}

void Rest(Driver& driver) {
    const EnergyManager& energy = *EnergyManager::Instance();
    const double seconds = energy.GetRechargeTime() * static_cast<double>(energy.GetCapacity());
    driver.Quit();
    driver.AdvanceClock(seconds);
    driver.Launch();
    ClearTheWay(driver);
}

namespace {

/// The server's day on which each daily thing was last done.
std::map<std::string, DateTime, std::less<>>& DaysDone() {
    static std::map<std::string, DateTime, std::less<>> days;
    return days;
}

DateTime Today() { return TimeManager::GetCurrentServerDateTime().Date(); }

}  // namespace

bool IsDueToday(std::string_view what) {
    const auto day = DaysDone().find(what);
    return day == DaysDone().end() || day->second < Today();
}

void MarkDoneToday(std::string_view what) { DaysDone()[std::string(what)] = Today(); }

bool CanSpareGems(int price) {
    constexpr int Reserve = 300;
    return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Gems) - price >= Reserve;
}

bool CanTap(std::string_view name) {
    if (!Sight::TapPointOfNode(name)) return false;
    const Ref<Node> node = Scene::FindNamed(name);
    const Button* button = node ? node->Get<Button>() : nullptr;
    return !button || button->interactable;
}

void TapAndLook(Driver& driver, std::string_view name) {
    driver.TapNode(name);
    driver.Wait(PopupSeconds);
}

bool OpenPage(Driver& driver, std::string_view tab, std::string_view subTab) {
    if (!Sight::TapPointOfNode(tab)) return false;
    TapAndLook(driver, tab);
    if (Sight::TapPointOfNode(subTab)) {
        TapAndLook(driver, subTab);
        return true;
    }
    ClearTheWay(driver);
    return false;
}

void ScrollToAndTap(Driver& driver, Node& row) {
    constexpr float Stroke = 120;
    Persist(driver, Driver::Patience, "scroll to " + row.name, [&] {
        if (TapPointOf(row)) return true;
        // A drag that begins beside the list, on a header above it, would move nothing.
        const Vec2 grip = GripOfList(row);
        driver.Drag(grip, grip + Vec2(0, row.Position().y < grip.y ? Stroke : -Stroke), PopupSeconds);
        driver.Wait(2 * PopupSeconds);
        return false;
    });
    driver.Tap(*TapPointOf(row));
    driver.Wait(PopupSeconds);
}

}  // namespace qs::bot
