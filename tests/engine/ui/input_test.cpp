/*
 * Sends made-up touches, wheel turns and keys through Input and checks which button, list, field
 * or scene acts on them. A press or release is queued and takes effect as frames run, so the order
 * of press, state change and frames decides what a touch test proves. The fixtures build on one
 * another: InputTest counts clicks, PopupTest lays a group over the same corner, and BurstTest
 * stamps its presses with the real clock so that quick taps join into a burst. Comparing `clicks`
 * with `popupClicks` tells whether the popup or something beneath it acted.
 */
#include <map>

#include "engine/base/scope_exit.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/press_burst.h"
#include "engine/ui/scroll_view.h"
#include "support/ui_test.h"

namespace qs {
namespace {

const Rect Corner{{0, 0}, {200, 200}};
const Vec2 Inside{100, 100};

class InputTest : public UiTest {
protected:
    // Every button made here adds to the same counter, so a test with several of them tells them
    // apart by where it taps, not by the count.
    Button& AddButton(Node& parent, Rect rect = Corner) {
        auto& button = AddPlate(parent, rect).Add<Button>();
        button.onClick.Add(screen, [this] { ++clicks; });
        return button;
    }
    /// A view 400 high over content 1000 high, showing the top.
    ScrollView& AddList() {
        Node& node = AddPlate(screen, {{0, 0}, {400, 400}});
        node.Add<ClipMask>();
        auto& view = node.Add<ScrollView>();
        // y grows upwards: the content's upper edge at 400 meets the view's, and the 600 below
        // zero are hidden. Those 600 are the whole scroll range, which the drag test divides by.
        view.content = AddRect(node, {{0, -600}, {400, 400}});
        return view;
    }

    int clicks = 0;
};

TEST_F(InputTest, WhatKeepsAButtonFromBeingClicked) {
    // The lambdas capture nothing, as only such lambdas convert to the plain function pointers of
    // this table.
    const std::pair<const char*, void (*)(Node&, Button&)> cases[] = {
        {"inactive", [](Node& parent, Button&) { parent.SetActive(false); }},
        {"scale 0", [](Node& parent, Button&) { parent.SetScale(0); }},
        {"not interactable", [](Node&, Button& button) { button.interactable = false; }},
        {"group not interactable", [](Node& parent, Button&) { parent.Add<CanvasGroup>().interactable = false; }},
        {"group lets through", [](Node& parent, Button&) { parent.Add<CanvasGroup>().blocksRaycasts = false; }},
        {"canvas off", [](Node& parent, Button&) { parent.Add<Canvas>().SetEnabled(false); }},
        {"canvas deaf", [](Node& parent, Button&) { parent.Add<Canvas>().receivesTouches = false; }},
        {"covered", [](Node& parent, Button&) { AddPlate(parent, Corner); }},
        {"clipped", [](Node& parent, Button&) { parent.Add<ClipMask>(); }},
    };
    for (const auto& [name, hinder] : cases) {
        // The empty rectangle doesn't hinder the button until the "clipped" case puts a ClipMask
        // on it, which then leaves nothing of the button to touch.
        Node& parent = AddRect(screen, {});
        Button& button = AddButton(parent);
        Tap(Inside);
        // The first tap proves that the button works before it is hindered; the exchange also sets
        // the counter back to 0 for the second check.
        EXPECT_EQ(std::exchange(clicks, 0), 1) << name;
        hinder(parent, button);
        Tap(Inside);
        EXPECT_EQ(clicks, 0) << name;
        // The list of tap targets has to agree with what a real tap does.
        EXPECT_TRUE(TapTargets().empty()) << name;
        // Without this the button of one case would still lie in the corner during the next.
        parent.Destroy();
    }
}

// Two hindrances are lifted separately: ignoreParentGroups frees the button from its hidden parent
// group, and sortOrder 1 raises it above the plate, which as a later sibling would otherwise cover
// it.
TEST_F(InputTest, SortOrderAndIndependentGroupsLiftAButton) {
    Node& hidden = AddRect(screen, Corner);
    hidden.Add<CanvasGroup>().SetShown(false);
    Button& button = AddButton(hidden);
    AddPlate(screen, Corner);
    button.node().Add<CanvasGroup>().ignoreParentGroups = true;
    button.node().Add<Canvas>().sortOrder = 1;
    Tap(Inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, APressStaysWithItsOwner) {
    Button& button = AddButton(screen);
    AddButton(screen, {{300, 0}, {500, 200}});
    int ups = 0;
    button.node().Add<PointerEvents>().onUp.Add(screen, [&] { ++ups; });

    // The finger goes down on the first button and up at the centre of the second. The first still
    // gets the up, and neither may count a click.
    DragTo(Inside, {400, 100});
    Lift();
    EXPECT_EQ(ups, 1);

    // A drag that ends where it began is a press held in place.
    DragTo(Inside, Inside);
    // Being switched off under the finger doesn't rob the button of its up, so a listener that
    // pairs downs with ups stays balanced.
    button.node().SetActive(false);
    Lift();
    EXPECT_EQ(ups, 2);

    button.node().SetActive(true);
    DragTo(Inside, Inside);
    // A cancelled touch ends with an up as well, but not with a click.
    Input::CancelTouches();
    RunFrames(1);
    EXPECT_EQ(ups, 3);

    // The listener destroys its own node in the middle of the press, so the release that follows
    // finds its owner gone.
    button.node().Get<PointerEvents>()->onDown.Add(screen, [&] { button.node().Destroy(); });
    Tap(Inside);
    // No click was counted in the whole test, so this also covers the drag to the other button,
    // the switching off and the cancelling.
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, ATouchThatBeganInOneSceneNeverActsInTheNext) {
    // Each scene has a button that counts its presses and clicks in the same place.
    std::map<std::string, int> acted;
    for (const std::string name : {"Old", "New"}) {
        // `name` is copied because the builder runs at Scene::Load, after the loop variable is
        // gone; `acted` is shared by reference so that both scenes count into one map.
        Scene::Register(name, [&acted, name](Node& root) {
            auto& button = AddPlate(Canvas::AddScreen(root, "Screen").node(), Corner).Add<Button>();
            button.onClick.Add(button, [&acted, name] { ++acted[name + " click"]; });
            button.node().Add<PointerEvents>().onDown.Add(button, [&acted, name] { ++acted[name + " down"]; });
        });
    }
    // The load is only asked for here; the scenes change as frames run, which leaves room for
    // touches between the request and the change.
    const auto change = [] { Scene::Load("New"); };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"lifted after the change",
         [&] {
             Input::Press(0, Inside);
             RunFrames(1);
             change();
             RunFrames(1);
             // The finger is still down, but the new scene must not see it; the release below then
             // has no touch to end.
             EXPECT_EQ(Input::TouchCount(), 0);
             Input::Release(0, Inside);
         }},
        {"pressed as the change came",
         [&] {
             Input::Press(0, Inside);
             // No frame has run since the press, so the press is still waiting when the change is
             // asked for.
             change();
             RunFrames(1);
             EXPECT_EQ(Input::TouchCount(), 0);
             Input::Release(0, Inside);
         }},
        {"pressed and lifted during the frame that asked for the change",
         [&] {
             change();
             // A quick tap is spread over two frames, as AQuickTapIsPolledInBothPhases shows, so
             // two taps in a row keep events waiting longer than one would.
             Input::Press(0, Inside);
             Input::Release(0, Inside);
             Input::Press(0, Inside);
             Input::Release(0, Inside);
         }},
        {"held and dragged across the change",
         [&] {
             Input::Press(0, Inside);
             RunFrames(1);
             change();
             // The finger moves by one unit and back, as a move might otherwise bring a dropped
             // touch back to life in the new scene.
             Input::Move(0, Inside + Vec2(1, 1));
             RunFrames(1);
             Input::Move(0, Inside);
             RunFrames(1);
             EXPECT_EQ(Input::TouchCount(), 0);
             Input::Release(0, Inside);
         }},
    };
    for (const auto& [name, touch] : cases) {
        SCOPED_TRACE(name);
        acted.clear();
        Scene::Load("Old");
        RunFrames(1);
        touch();
        // Extra frames let a late event show itself before the counts are read.
        RunFrames(3);
        EXPECT_EQ(Scene::Name(), "New");
        // "Old down" is left out because a press may rightly reach the old scene before the
        // change. Keys that were never counted read as 0, since the map's operator[] creates them
        // so.
        EXPECT_EQ(acted["Old click"] + acted["New down"] + acted["New click"], 0);

        // Proves that the button does lie under this point, so the zeros above come from dropped
        // touches and not from a miss.
        Tap(Inside);
        EXPECT_EQ(acted["New click"], 1) << "the next touch counts";
    }
}

/// A popup over the corner: a plate that catches every touch, with a button of its own on it, hidden until it opens.
class PopupTest : public InputTest {
protected:
    // The body runs after all members are initialised, so `group` already exists here although it
    // is declared further down.
    PopupTest() {
        group.SetShown(false);
        AddPlate(group.node(), Corner).Add<Button>().onClick.Add(screen, [this] { ++popupClicks; });
    }

    void Open() {
        group.SetShown(true);
        group.Appear(Opening);
    }

    static constexpr float Opening = 0.25f;
    // Made before anything a test adds to the screen, so the group lies beneath a later sibling. A
    // test that puts a button in the same corner has to call SetAsLastSibling to bring the popup
    // on top.
    CanvasGroup& group = AddRect(screen, Corner).Add<CanvasGroup>();
    int popupClicks = 0;
};

TEST_F(PopupTest, OneThatOpensByItselfTakesNoTapUntilItHasOpened) {
    AddButton(screen);
    group.node().SetAsLastSibling();
    // Called from the test and not from a click listener, so to Input the popup opens by itself.
    Open();
    // Both queries must foretell what the real tap and drag below will do.
    EXPECT_FALSE(TakesPressAt(Inside));
    EXPECT_FALSE(LandingAt(Inside).tappable);
    Tap(Inside);
    DragTo(Inside, Inside + Vec2(0, 50));
    Lift();
    // While it opens, the popup takes nothing itself and still shields the button under it.
    EXPECT_EQ(clicks + popupClicks, 0) << "neither the popup nor what it covers";

    RunSeconds(Opening);
    EXPECT_TRUE(LandingAt(Inside).tappable);
    Tap(Inside);
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PopupTest, OneThatATapOpensTakesTapsAtOnceButNoneMadeBeforeItShowed) {
    // The opener lies to the right of the corner, so the open popup doesn't cover it.
    Button& opener = AddButton(screen, {{300, 0}, {500, 200}});
    // Open runs inside the click, which makes the popup an answer to the player's tap; it
    // therefore takes the very next tap without waiting for Opening to pass.
    opener.onClick.Add(screen, [this] { Open(); });
    const Vec2 onOpener{400, 100};
    Tap(onOpener);
    Tap(Inside);
    EXPECT_EQ(popupClicks, 1);

    // Tapped twice before the picture with the popup showed: the second tap was aimed at what was there before.
    group.SetShown(false);
    // All four events are queued before a frame runs. The second tap is handled after the first
    // has opened the popup, yet it was made before the popup could be seen, so it is dropped.
    Input::Press(0, onOpener);
    Input::Release(0, onOpener);
    Input::Press(0, Inside);
    Input::Release(0, Inside);
    RunFrames(4);
    // Shows that the popup did open, so the unchanged count isn't owed to an opener that failed.
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_EQ(popupClicks, 1);

    // What opens after another, as a queue does when a tap closes the one before, opens by itself.
    group.SetShown(false);
    opener.onClick.Clear();
    // Unprompted makes Open count as unasked for although it runs inside a click, so the tap that
    // follows falls into the opening time and is lost.
    opener.onClick.Add(screen, [this] { Input::Unprompted([this] { Open(); }); });
    Tap(onOpener);
    Tap(Inside);
    EXPECT_EQ(popupClicks, 1);
}

TEST_F(PopupTest, AFingerDownBeforeItOpenedActsOnNothing) {
    // The button under the finger has shrunk as buttons do when pressed, and the finger is on its former edge.
    Button& below = AddButton(screen);
    group.node().SetAsLastSibling();
    // At scale 0.9 about its centre the button spans 10 to 190, so 195 lies outside it but still
    // on the popup, which keeps its full 200.
    const Vec2 edge{195, 100};
    Input::Press(0, edge);
    RunFrames(1);
    below.node().SetScale(0.9f);
    Open();
    // By the time the finger lifts the popup would accept a new tap; only the press's having begun
    // before it opened keeps it from clicking.
    RunSeconds(Opening);
    Lift();
    EXPECT_EQ(clicks + popupClicks, 0);

    Tap(edge);
    EXPECT_EQ(popupClicks, 1);
}

/// The player's taps come timed, as the window's do, one every `Gap` seconds.
class BurstTest : public PopupTest {
protected:
    // Has to stay shorter than LookSeconds, or each tap would begin a burst of its own.
    static constexpr double Gap = 0.1;

    // Input gets the same clock that TapInBurst takes its stamps from, so the times of presses can
    // be compared with the present.
    BurstTest() { Input::TimeTouchesBy(&Time::RealNow); }

    void TapInBurst(Vec2 point) {
        Input::TimedPress(0, point, Time::RealNow());
        Input::Release(0, point);
        RunSeconds(Gap);
    }
    void KeepTapping(Vec2 point, double seconds) {
        // Ends because TapInBurst runs frames for Gap seconds, which moves the clock on. The last
        // tap may start just before `end`, so a run of 3 seconds is about thirty taps and the
        // burst is still alive afterwards.
        for (double end = Time::RealNow() + seconds; Time::RealNow() < end;) TapInBurst(point);
    }
};

TEST_F(BurstTest, APopupThatOpensByItselfTakesNoPressOfABurstThatBeganBeforeIt) {
    AddButton(screen);
    group.node().SetAsLastSibling();
    // This tap must come before Open: it begins the burst, and a burst older than the popup is
    // what the popup refuses.
    TapInBurst(Inside);
    EXPECT_EQ(clicks, 1);
    Open();
    // Three seconds are twelve times Opening, so it is the burst and no longer the opening that
    // holds the presses back.
    KeepTapping(Inside, 3);
    EXPECT_EQ(clicks + popupClicks, 1) << "however long the burst, long after it opened";
    EXPECT_FALSE(LandingAt(Inside).tappable);

    RunSeconds(LookSeconds);
    EXPECT_TRUE(LandingAt(Inside).tappable);
    TapInBurst(Inside);
    EXPECT_EQ(popupClicks, 1) << "the first tap after a pause";
    TapInBurst(Inside);
    EXPECT_EQ(popupClicks, 2) << "and the burst that it begins";
}

TEST_F(BurstTest, APopupThatATapOpensTakesTheBurstsNextTaps) {
    const Vec2 onOpener{400, 100};
    AddButton(screen, {{300, 0}, {500, 200}}).onClick.Add(screen, [this] { Open(); });
    TapInBurst(onOpener);
    TapInBurst(Inside);
    EXPECT_EQ(popupClicks, 1);
}

TEST_F(BurstTest, WhatAPopupCoveredTakesNoneOfTheBurstThatClosedIt) {
    AddButton(screen);
    const Vec2 beside{400, 100};
    AddButton(screen, {{300, 0}, {500, 200}});
    // A second popup, which the first one's tap opens as it closes, over the same corner.
    auto& next = AddRect(screen, Corner).Add<CanvasGroup>();
    next.SetShown(false);
    int nextClicks = 0;
    AddPlate(next.node(), Corner).Add<Button>().onClick.Add(screen, [&nextClicks] { ++nextClicks; });
    // `next` was added after the popup, so the popup is raised above it to receive the closing
    // tap.
    group.node().SetAsLastSibling();
    Button& close = *group.node().GetInChildren<Button>();
    // Joins the listener that counts popupClicks, so one tap both counts and closes.
    close.onClick.Add(screen, [this] { group.SetShown(false); });

    // It opened by itself and the player saw it; the burst closes it, and goes on over what it covered.
    Open();
    RunSeconds(Opening);
    TapInBurst(Inside);
    KeepTapping(Inside, 1);
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(clicks, 0) << "what it covered";
    // The point lies outside the popup's corner, so the same burst that is refused there may act
    // here.
    TapInBurst(beside);
    EXPECT_EQ(clicks, 1) << "what lay beside it, which the player saw";

    RunSeconds(LookSeconds);
    TapInBurst(Inside);
    EXPECT_EQ(clicks, 2) << "the first tap after a pause";

    // What the closing tap opened, the burst may go on with.
    close.onClick.Add(screen, [&next] {
        next.SetShown(true);
        next.Appear(0);
    });
    // Ends the burst begun above; otherwise the popup opened next would refuse it as older than
    // itself.
    RunSeconds(LookSeconds);
    Open();
    RunSeconds(Opening);
    TapInBurst(Inside);
    TapInBurst(Inside);
    EXPECT_EQ(nextClicks, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(BurstTest, ABurstThatBeganInOneSceneActsOnNothingInTheNext) {
    int acted = 0;
    Scene::Register("Next", [&acted](Node& root) {
        auto& button = AddPlate(Canvas::AddScreen(root, "Screen").node(), Corner).Add<Button>();
        button.onClick.Add(button, [&acted] { ++acted; });
    });
    AddButton(screen).onClick.Add(screen, [] { Scene::Load("Next"); });
    TapInBurst(Inside);
    KeepTapping(Inside, 3);
    EXPECT_EQ(Scene::Name(), "Next");
    EXPECT_EQ(acted, 0);
    EXPECT_EQ(Input::TouchCount(), 0) << "nor does the scene see its fingers";
    // LandingAt answers for a press made now, which would still belong to the burst that began in
    // the former scene.
    EXPECT_FALSE(LandingAt(Inside).tappable) << "nor would the next press of the burst";

    RunSeconds(LookSeconds);
    TapInBurst(Inside);
    EXPECT_EQ(acted, 1) << "the first tap after a pause";
}

TEST_F(InputTest, ClearingListenersKeepsTheBoundOnes) {
    Button& button = AddButton(screen);
    button.onClickBound.Add(screen, [&] { clicks += 10; });
    // Removes the counter that AddButton installed but not the bound listener, so the tap adds 10
    // and not 11.
    button.onClick.Clear();
    Tap(Inside);
    EXPECT_EQ(clicks, 10);
}

TEST_F(InputTest, AQuickTapIsPolledInBothPhases) {
    Node& plate = AddPlate(screen, Corner);
    // The plate hides itself on the press, yet in that frame the pointer must still count as over
    // the UI: what the press hit decides, not what is left there.
    plate.Add<PointerEvents>().onDown.Add(plate, [&] { plate.SetActive(false); });
    Input::Press(0, Inside);
    Input::Release(0, Inside);
    // Press and release came together but are dealt out over two frames, so code that polls once a
    // frame sees the down, then the up, then no touch.
    RunFrames(1);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::IsPointerOverUi());
    RunFrames(1);
    EXPECT_TRUE(Input::PointerUp());
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ADragScrollsInsteadOfClickingThenCoastsAndSpringsBack) {
    ScrollView& list = AddList();
    AddButton(*list.content, {{0, 0}, {400, 1000}});
    DragTo(Inside, {100, 300});
    // The position is 1 at the top and 0 at the bottom; dragging 200 of the hidden 600 upwards
    // leaves 1 - 200/600, about 0.67.
    EXPECT_NEAR(list.NormalizedPosition().y, 1 - 200.f / 600, 0.01f);
    Lift();
    RunSeconds(4);
    EXPECT_EQ(clicks, 0);
    // The list coasted on from 0.67 after the finger had lifted.
    EXPECT_LT(list.NormalizedPosition().y, 0.2f);

    list.ScrollToTop();
    const float top = list.content->AnchoredPosition().y;
    // Pulls the content down while it is already at its top, which stretches it past the edge
    // until the finger lifts.
    DragTo({100, 390}, {100, 10});
    EXPECT_LT(list.content->AnchoredPosition().y, top);
    Lift();
    RunSeconds(2);
    EXPECT_NEAR(list.content->AnchoredPosition().y, top, 0.01f);
}

TEST_F(InputTest, TheWheelAndCrosswiseDragsReachTheOuterList) {
    ScrollView& list = AddList();
    auto& strip = AddPlate(*list.content, {{0, 600}, {400, 1000}}).Add<ScrollView>();
    strip.content = AddRect(strip.node(), {{0, 0}, {300, 400}});
    strip.horizontal = true;
    strip.vertical = false;

    // The drag starts on the strip, which scrolls only sideways, so its upward movement goes to
    // the list around it.
    DragTo(Inside, {100, 160});
    EXPECT_TRUE(list.IsDragging());
    Lift();
    Input::Wheel({100, 300}, -100);
    RunFrames(1);
    EXPECT_EQ(list.NormalizedPosition().y, 0);

    // The strip fills the topmost 400 of the content, as high as the view, so showing it means
    // scrolling to 1.
    list.ScrollTo(strip.node());
    EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(InputTest, ALandingTellsWhatATouchWouldReachAndWhereItsListLies) {
    ScrollView& list = AddList();
    // The content's lower edge is at -600, so 800 to 1000 in the content is 200 to 400 on the
    // screen.
    Button& button = AddButton(*list.content, {{0, 800}, {400, 1000}});
    button.node().name = "Offer 1";
    const Vec2 onButton{100, 300};

    const Landing landing = LandingAt(onButton);
    EXPECT_EQ(landing.path, "/Screen/Rect/Rect/Offer 1");
    EXPECT_TRUE(landing.tappable);
    EXPECT_EQ(landing.rect.min, Vec2(0, 200));
    EXPECT_EQ(landing.scrolled.max, Vec2(400, 400)) << "the list shows the top of its content";
    // The line end is added to show that the parser puts up with one, and the blank in "Offer 1"
    // that a path may hold blanks.
    const auto again = ParseLanding(ToText(landing) + "\n");
    ASSERT_TRUE(again);
    EXPECT_EQ(ToText(*again), ToText(landing));
    EXPECT_EQ(again->path, landing.path);

    button.interactable = false;
    // The button moves up to 250 and still lies under the point at 300, so the second landing
    // finds it again, this time not tappable.
    list.content->SetAnchoredPosition(list.content->AnchoredPosition() + Vec2(0, 50));
    const Landing moved = LandingAt(onButton);
    EXPECT_FALSE(moved.tappable);
    EXPECT_EQ(moved.scrolled.min.y - landing.scrolled.min.y, 50);

    const Landing nothing = LandingAt({600, 600});
    EXPECT_EQ(nothing.path, "");
    EXPECT_EQ(ParseLanding(ToText(nothing))->path, "");
    for (const char* junk : {"", "1 2 3", "1 2 3 4 5 6 7 8 9 10 11 path", "x 2 3 4 5 6 1 8 9 10 11 path"}) {
        EXPECT_FALSE(ParseLanding(junk)) << junk;
    }
}

TEST_F(InputTest, AFieldTakesTypingOnlyWhileItIsEdited) {
    auto& field = AddPlate(screen, Corner).Add<InputField>();
    field.characterLimit = 3;
    Input::Type("x");
    Tap(Inside);
    // The line break isn't taken in. The limit of 3 leaves room for a, b and one letter more,
    // which Backspace removes again.
    Input::Type("a\nbëcd");
    Input::PressKey(Key::Backspace);
    // A tap outside the field ends the editing, so the y is lost as the x was before it began.
    Tap({600, 600});
    Input::Type("y");
    RunFrames(1);
    EXPECT_EQ(field.GetText(), "ab");
}

TEST_F(InputTest, AKeyReachesTheGameOnlyWhileNoFieldIsEdited) {
    AddPlate(screen, Corner).Add<InputField>();
    std::vector<Key> keys;
    Input::OnUnfocusedKey([&keys](Key key) { keys.push_back(key); });
    // The handler refers to the local `keys`. Declared after it, this guard runs first at the end
    // of the test, so the handler is gone before the vector is.
    const ScopeExit reset([] { Input::OnUnfocusedKey({}); });
    Tap(Inside);
    Input::PressKey(Key::Backspace);
    RunFrames(1);
    Tap({600, 600});
    Input::PressKey(Key::Escape);
    RunFrames(1);
    EXPECT_EQ(keys, std::vector{Key::Escape});
}

}  // namespace
}  // namespace qs
