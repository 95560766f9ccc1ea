/*
 * Checks the helpers the rest of the game leans on: texts for numbers and times, arithmetic, node
 * pools, events, async loops, UI geometry, touch input, the connection panel and the saved
 * counters. The first two tests compare plain return values. The others build nodes on an engine
 * or game fixture and run frames by hand, so that calls can be counted exactly.
 */
#include "engine/base/time.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "game/core/analytics/gameplay_stats_manager.h"
#include "game/core/core_test.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/events/quest_events.h"
#include "game/core/game_manager.h"
#include "game/core/input/swipe_input_manager.h"
#include "game/core/pools/basic_pool.h"
#include "game/core/pools/fifo_pool.h"
#include "game/core/util/async_scope.h"
#include "game/core/util/async_tasks.h"
#include "game/core/util/extentions.h"
#include "game/ui/connection/no_connection_panel.h"
#include "services/publisher/connectivity.h"

namespace qs {
namespace {

using namespace Extentions;
using testing::ElementsAre;

TEST(Texts, NumbersAndTimes) {
    // The unit is chosen before rounding, so 999,999 stays in thousands as 1000.00K and 999.6f
    // prints 1000 without a suffix. The two shorteners differ on negatives: -5000 stays whole,
    // -1500 becomes -1.5K. ToStringTime picks its overload by type, and for 3725 only the 64-bit
    // one prints the seconds.
    const std::pair<std::string, const char*> cases[] = {
        {ToStringShortenedNumber(999), "999"},
        {ToStringShortenedNumber(-5000), "-5000"},
        {ToStringShortenedNumber(1500), "1.50K"},
        {ToStringShortenedNumber(999'999), "1000.00K"},
        {ToStringShortenedNumber(MaxInt, "0.0"), "2.1B"},
        {ToStringShortenedNumber(999.6f), "1000"},
        {ToStringShortenedNumber(2.5e15), "2500.00T"},
        {ToShortString(1234.5, 1), "1.2K"},
        {ToShortString(1e6, 2), "1M"},
        {ToShortString(-1500, 1), "-1.5K"},
        {ToStringTime(125), "2m 5s"},
        {ToStringTime(3725), "1h 2m"},
        {ToStringTime(std::int64_t{3725}), "1h 2m 5s"},
        {ToStringTime(86400), "1d 0h 0m"},
        {ClockText(3725), "01:02:05"},
        {ClockText(125), "00:02:05"},
        {ClockText(125, false), "02:05"},
        {ClockText(90000, false), "25:00:00"},
        {ClockText(-4), "00:00:00"},
        {DaysClockText(2 * 86400 + 5 * 3600 + 3 * 60 + 9), "2 day(s) 05:03:09"},
        {DaysClockText(59), "0 day(s) 00:00:59"},
        {DaysClockText(-4), "0 day(s) 00:00:00"},
        {FormatTimeSpan(TimeSpan::FromSeconds(59)), "59S"},
        {FormatTimeSpan(TimeSpan::FromSeconds(3605)), "1H 0M 5S"},
        {GetTimeTextFromTimeSpan(TimeSpan::FromHours(49.5)), "2D 1H 30M"},
        {GetTimelineText(7), "Timeline 2, Era 3"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Arithmetic, RoundsHalvesToEvenAndSaturates) {
    // 7.5 and 4.5 both go to the even neighbour, 8 and 4; rounding halves upwards would make the
    // second 5.
    EXPECT_EQ(IncreaseByPercentage(5, 50.0), 8);
    EXPECT_EQ(IncreaseByPercentage(3, 50.0), 4);
    EXPECT_EQ(IncreaseByPercentage(MaxInt, 50.0), MaxInt);
    // MaxInt is odd, so the remainder carries the extra one and the two parts still add up to the
    // whole.
    EXPECT_EQ(GetPercentAndRemainder(MaxInt, 50), std::pair(MaxInt / 2, MaxInt / 2 + 1));
    EXPECT_EQ(GetOriginalsFromFinal(120, 20), std::pair(100, 20));
    EXPECT_EQ(GetWeaponBaseDamageByLevel(5), 12);
    EXPECT_EQ(GetWeaponBaseDamageByLevel(500), MaxInt);
}

using Pools = EngineTest;

// The name is the number of children plus one, so it tells the order of building; a copy removed
// from its pool still counts while it stays under the parent.
Node& BuildCopy(Node& parent) { return parent.AddChild(std::to_string(parent.ChildCount() + 1)); }

TEST_F(Pools, ABasicPoolGrowsSkipsDestroyedCopiesAndShrinksAroundThoseInUse) {
    BasicPool<Node> pool(BuildCopy, NewNode(), 4);
    for (const char* name : {"1", "2", "3", "4", "5"}) EXPECT_EQ(pool.GetInstance().name, name);

    const auto copies = pool.Objects;
    copies[0]->Destroy();
    copies[1]->SetActive(false);
    copies[3]->SetActive(false);
    EXPECT_EQ(pool.GetInstance().name, "2");

    // The free copy 4 is the one given up. Copies 2, 3 and 5 are in use, so four entries remain,
    // the destroyed one among them, although the capacity is 2.
    pool.SetCapacity(2);
    EXPECT_FALSE(copies[3]);
    EXPECT_THAT(pool.Objects, ElementsAre(copies[0], copies[1], copies[2], copies[4]));

    Node& elsewhere = NewNode();
    pool.SetParentAll(elsewhere);
    EXPECT_EQ(elsewhere.ChildCount(), 3);
}

TEST_F(Pools, APoolOfManyHandsOutTheCopyGivenBackLastAndNeverOneInUse) {
    Node& parent = NewNode();
    BasicPool<Node> pool(BuildCopy, parent, 3, Reuse::LastReturned);
    const auto handOut = [&] { return pool.GetInstance().name; };
    EXPECT_EQ(handOut() + handOut() + handOut() + handOut(), "3214");
    EXPECT_EQ(pool.ActiveCount(), 4);

    const auto copies = pool.Objects;
    // Switching a copy off gives it back. 2 goes back, then 4, then 2 again, so 2 comes out first.
    // Its second return must not leave a second entry, or the third request would hand out 2 while
    // it is in use instead of building 5.
    copies[1]->SetActive(false);
    copies[3]->SetActive(false);
    copies[1]->SetActive(true);
    copies[1]->SetActive(false);
    EXPECT_EQ(handOut(), "2");
    EXPECT_EQ(handOut(), "4") << "given back twice, it is still handed out once";
    EXPECT_EQ(handOut(), "5");

    copies[0]->SetActive(false);
    copies[2]->SetActive(false);
    // 3 went back after 1 and would be next, so Remove must end its turn too.
    pool.Remove(*copies[2]);
    EXPECT_EQ(handOut(), "1") << "one that has left the pool is not handed out";

    // Switched off while its parent hid it, it could not say so; it is still found.
    parent.SetActive(false);
    EXPECT_EQ(handOut(), "6");
    EXPECT_EQ(pool.ActiveCount(), 0) << "none is seen while their parent is hidden";
    copies[3]->SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(handOut(), "4");
    EXPECT_EQ(Count(pool.Objects), 5);
    EXPECT_EQ(pool.ActiveCount(), 5);

    Node& fifth = *pool.Objects[3];
    pool.Remove(fifth);
    fifth.SetActive(false);
    EXPECT_EQ(pool.ActiveCount(), 4);
    EXPECT_EQ(handOut(), "7") << "nor one that left it in use and was switched off later";
}

TEST_F(Pools, AFifoPoolTakesItsCopiesBackInTurn) {
    EXPECT_THROW(FifoPool<Node>(BuildCopy, NewNode(), 0), std::out_of_range);
    FifoPool<Node> pool(BuildCopy, NewNode(), 3);
    std::string handedOut;
    // The callback runs before a copy still in use is taken back, so the star precedes the name:
    // 1, 2 and 3 are free, while the fourth and fifth requests take back 1 and 2.
    for (int i = 0; i < 5; ++i) handedOut += pool.GetInstance([&](Node&) { handedOut += '*'; })->name;
    EXPECT_EQ(handedOut, "123*1*2");

    // The turn has reached index 2. Its copy is gone, so a new one is built into the same slot,
    // which keeps the order of turns.
    pool.Objects[2]->Destroy();
    const Ref<Node> replacement = pool.GetInstance();
    EXPECT_TRUE(replacement && replacement == pool.Objects[2]);

    pool.CleanAll();
    EXPECT_FALSE(pool.GetInstance());
}

using Helpers = CoreTest;

TEST_F(Helpers, EveryGroupOfEventsIsTheGameManagersOwnAndNoneOnceItIsGone) {
    int started = 0;
    Game().OnLevelStarted.Add(Game(), [&](int level) { started += level; });
    TheEvents<LevelEvents>().OnLevelStarted.Invoke(2);
    FindEvents<LevelEvents>()->OnLevelStarted.Invoke(3);
    EXPECT_EQ(started, 5);
    EXPECT_EQ(&TheEvents<AppEvents>().OnSecondsTick, &Game().OnSecondsTick);
    EXPECT_EQ(&TheEvents<QuestEvents>().OnGrowthGoQuestRequested, &Game().OnGrowthGoQuestRequested);

    Game().node().Destroy();
    EXPECT_EQ(FindEvents<LevelEvents>(), nullptr);
    EXPECT_EQ(FindEvents<CurrencyEvents>(), nullptr);
}

TEST_F(Helpers, LoopsEndQuietlyWithTheirScope) {
    Node& owner = NewNode();
    AsyncScope scope;
    int updates = 0;
    int ticks = 0;
    // The twentieth update cancels the scope its own loop runs under, which also ends the interval
    // after two ticks and the delay before it can reach FAIL.
    const auto update = [&](float) {
        if (++updates == 20) scope.CancelAndDispose();
    };
    ForgetSafe(owner, AsyncTasks::RunUpdateLoop(update, false, scope.Token()));
    ForgetSafe(owner, AsyncTasks::RunInterval([&] { ++ticks; }, 0.12f, false, scope.Token()));
    ForgetSafe(owner, AsyncTasks::Delay(0.5f, [] { FAIL(); }, false, scope.Token()));
    // The update loop calls back at once, the interval not before its first 0.12 s have passed.
    EXPECT_EQ(std::pair(updates, ticks), std::pair(1, 0));

    RunSeconds(1);
    EXPECT_EQ(std::pair(updates, ticks), std::pair(20, 2));
    // After cancelling, the scope hands out a fresh token, so it can serve again.
    EXPECT_FALSE(scope.Token().IsCancellationRequested());
}

TEST_F(Helpers, AValueTweenReportsFromItsFirstStepToOne) {
    RunFrames(1);
    std::vector<float> values;
    const auto record = [&](float value) { values.push_back(value); };
    ForgetSafe(Game(), AsyncTasks::Tween(0, record));
    ForgetSafe(Game(), AsyncTasks::Tween(4 * Time::Delta(), record));
    RunSeconds(1);
    // Length zero reports a single 1. The other tween takes four frames and eases in and out: a
    // quarter of the way gives 2 * 0.25 * 0.25 = 0.125, three quarters give 1 - 0.125 = 0.875.
    EXPECT_THAT(values, ElementsAre(1, 0.125f, 0.5f, 0.875f, 1));
}

TEST_F(Helpers, RectanglesAlignAndTapsReachThroughAPanel) {
    Node& screen = Canvas::AddScreen(Scene::Root(), "Screen").node();
    const auto addButton = [&](Vec2 size) -> Button& {
        Node& node = screen.AddChild("Button");
        node.SetSize(size);
        node.Add<Image>().raycastTarget = true;
        return node.Add<Button>();
    };
    Button& below = addButton({100, 40});
    Button& panel = addButton({300, 300});
    SetAnchorAndPivot(below.node(), AnchorPreset::UpperLeft);
    AlignCenterTo(below.node(), panel.node());
    const Vec2 centre = panel.node().Position();
    // With the pivot at its upper left corner, a node of 100 by 40 centred on the panel sits 50
    // left of the centre and 20 above it.
    EXPECT_EQ(Vec2(below.node().Position()), centre + Vec2(-50, 20));

    int clicks = 0;
    below.onClick.Add(below, [&] { ++clicks; });
    // The panel was added later and covers the button; being the node passed in, it is looked
    // past.
    RaycastUIAndTriggerButton(panel.node(), centre);
    EXPECT_EQ(clicks, 1);
    // 150 is half the panel's width: a point on the right edge counts as outside.
    EXPECT_FALSE(IsPointerOverUIElement(panel.node(), centre + Vec2(150, 0)));
}

TEST_F(Helpers, AClipEndCallsBackOnlyForAClipThatExists) {
    auto& animator = NewNode().Add<Animator>("troop");
    int ends = 0;
    EXPECT_FALSE(AddEndEventToClip(animator, "Juggle", {animator, [&] { ++ends; }}));
    EXPECT_TRUE(AddEndEventToClip(animator, "Throw", {animator, [&] { ++ends; }}));
    animator.OnClipEnded.Invoke("Fire");
    animator.OnClipEnded.Invoke("Throw");
    EXPECT_EQ(ends, 1);
}

TEST_F(Helpers, ASwipeHoldsForOneFrame) {
    const auto& swipes = NewNode().Add<SwipeInputManager>();
    const auto after = [&](auto touch, Vec2 point) {
        touch(0, point);
        RunFrames(1);
        return std::array{swipes.SwipingLeft(), swipes.SwipingRight(), swipes.SwipingUp(), swipes.SwipingDown()};
    };
    constexpr std::array<bool, 4> None{};
    EXPECT_EQ(after(Input::Press, {400, 400}), None);
    // 90 to the left is too little. The next point is 150 left and 30 up from the press, which
    // sets both directions for one frame; neither the further move nor the release far to the
    // right sets any.
    EXPECT_EQ(after(Input::Move, {310, 400}), None);
    EXPECT_THAT(after(Input::Move, {250, 430}), ElementsAre(true, false, true, false));
    EXPECT_EQ(after(Input::Move, {240, 430}), None);
    EXPECT_EQ(after(Input::Release, {600, 430}), None);
}

TEST_F(Helpers, TheNoConnectionPanelFreezesTheGameUntilTheNetworkIsBack) {
    auto& panel = Instantiate(BuildNoConnectionPanel, Canvas::AddScreen(Scene::Root(), "Screen").node());
    panel.Init();
    EXPECT_FALSE(panel.isPanelOpen);

    Slot<Connectivity>().reachable = false;
    TheEvents<LevelEvents>().OnLevelStarted.Invoke(0);
    Button& retry = *panel.node().FindDescendant("Retry")->Get<Button>();
    retry.Click();
    EXPECT_EQ(Time::Scale(), 0);

    Slot<Connectivity>().reachable = true;
    retry.Click();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Helpers, LifetimeCountersAreSavedAndSaturate) {
    Prefs::SetInt("GameplayStats.WeaponCraftCount", MaxInt);
    auto& stats = Start<GameplayStatsManager>();
    TheEvents<LevelEvents>().OnWeaponCrafted.Invoke();
    TheEvents<LevelEvents>().OnLevelFinished.Invoke();
    // A negative amount is ignored, so the count stays 1.
    stats.IncrementStat(GameplayStatType::LevelFinished, -3);

    EXPECT_EQ(Prefs::GetInt("GameplayStats.WeaponCraftCount"), MaxInt);
    EXPECT_EQ(Prefs::GetInt("GameplayStats.LevelFinishedCount"), 1);
    EXPECT_EQ(stats.GetStat(GameplayStatType::Count), 0);
}

}  // namespace
}  // namespace qs
