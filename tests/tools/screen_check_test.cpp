/*
 * Builds small screens by hand and compares what TextFaults and BannerWatch say of them with the
 * expected messages. A case adds nodes under the screen, runs a frame so that they are laid out,
 * looks, and clears its nodes before the next case. TextFaults is told whether the screen is at
 * rest, and some faults count just then. The tests of the save notice launch the real game instead
 * and cover its own popup.
 */
#include "playtest/screen_check.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/base/assets.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/ui/guidance/dialogue.h"
#include "game/ui/guidance/dialogue_box.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "support/game_test.h"
#include "support/ui_test.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A case of a table: the one fault that `fault` matches where it is faulty, and none where it is sound.
template <class Matcher>
void ExpectFaultWhere(bool faulty, const std::vector<std::string>& faults, const Matcher& fault,
                      const std::string& name) {
    // ElementsAre with a single matcher also fails on a second fault, so a stray message beside
    // the expected one is not overlooked.
    if (faulty) {
        EXPECT_THAT(faults, ElementsAre(fault)) << name;
    } else {
        EXPECT_THAT(faults, IsEmpty()) << name;
    }
}

// Helpers that build a text, a box or a picture under a parent. They return the component itself,
// so that a case can change its colour, scale or place in the order before a frame runs.
class ScreenCheckTest : public UiTest {
protected:
    static Text& AddText(Node& parent, Rect rect, std::string words, float size = 40) {
        Text& text = AddRect(parent, rect).Add<Text>();
        text.fontSize = size;
        text.SetText(std::move(words));
        return text;
    }
    // The name is more than a label, since the messages cite it, as in "lies under Banner".
    static Image& AddBox(Node& parent, Rect rect, std::string name = "Box") {
        Node& node = AddRect(parent, rect);
        node.name = std::move(name);
        return node.Add<Image>();
    }
    // The sprite is what sets a picture apart from a plain box of the same size.
    static Image& AddPicture(Node& parent, Rect rect) {
        Image& picture = AddBox(parent, rect, "Icon");
        picture.sprite = "rays";
        return picture;
    }

    // The frame comes first, so that nodes added, changed or destroyed since the last look are
    // judged as they now stand.
    std::vector<std::string> Faults(bool atRest = true) {
        RunFrames(1);
        return TextFaults(atRest);
    }
};

// The sound cases come first, with one excuse apiece for the box over the text. The plain box at
// the end has no such excuse and must be reported; without it, a check that finds nothing at all
// would pass.
TEST_F(ScreenCheckTest, ATextIsFaultyWhereABoxOfItsOwnScreenDrawnAfterItHidesPartOfIt) {
    const Rect badge{{100, 600}, {300, 660}};
    // Over the right half of the badge's text, as a banner laid on it.
    const Rect banner{{200, 560}, {500, 700}};
    const std::pair<const char*, std::function<void(Node&, Text&)>> sound[] = {
        {"a box drawn first, which the text is written on",
         [&](Node& page, Text&) { AddBox(page, banner).node().SetAsFirstSibling(); }},
        {"a box that shows through", [&](Node& page, Text&) { AddBox(page, banner).color.a = 0.5f; }},
        {"an outline", [&](Node& page, Text&) { AddBox(page, banner).color = Color::Clear; }},
        {"a picture, whose shape may leave the text in view", [&](Node& page, Text&) { AddPicture(page, banner); }},
        {"an icon set into the text", [&](Node&, Text& text) { AddBox(text.node(), {{100, 0}, {160, 60}}); }},
        {"a popup of its own canvas",
         [&](Node& page, Text&) {
             // The canvas is what makes this a popup: the text and the box over it then belong to
             // different canvases.
             Node& popup = AddRect(page, Screen::Bounds());
             popup.Add<Canvas>();
             AddBox(popup, banner);
         }},
        {"a popup over a backdrop",
         [&](Node& page, Text&) {
             // The box is the same opaque one that is a fault on the bare page. The backdrop drawn
             // before it, over the whole screen, marks it as part of a popup.
             AddBox(page, Screen::Bounds(), "Backdrop").color = Color::Hex(0).WithAlpha(0.8f);
             AddBox(page, banner);
         }},
    };
    for (const auto& [name, build] : sound) {
        Node& page = AddRect(screen, Screen::Bounds());
        // The text is an argument and so exists before `build` runs. A box that `build` adds is
        // therefore drawn after the text, unless the case moves it to the front of the order.
        build(page, AddText(page, badge, "+10% BONUS"));
        EXPECT_THAT(Faults(), IsEmpty()) << name;
        // The frame that follows lets the removal take effect, so that this page does not count in
        // the next case.
        page.Destroy();
        RunFrames(1);
    }

    AddText(screen, badge, "+10% BONUS");
    AddBox(screen, banner, "Banner");
    // The same nodes are judged twice: a text under a box is let pass while the screen moves and
    // reported once it rests.
    EXPECT_THAT(Faults(false), IsEmpty()) << "while the screen moves in";
    EXPECT_THAT(Faults(), ElementsAre("\"+10% BONUS\" lies under Banner"));
}

TEST_F(ScreenCheckTest, ATextIsFaultyWhereItWrapsOntoAPictureOfItsOwnCard) {
    const Rect card{{100, 400}, {300, 700}};
    // The whole card is the title's box, and its first line stands above the picture.
    const Rect title{{10, 10}, {190, 290}};
    // At size 50 the first line takes about the top 50 of the title's box, from 290 down to 240,
    // and so clears the picture's top at 220. A second line reaches below 220 and lands on it.
    const Rect picture{{40, 100}, {160, 220}};
    // Returns the node, so that a case can alter the finished card or destroy it. The box of the
    // title is 180 wide, too narrow for "Rapid Fire" at size 50, while "Rapid" fits on one line.
    const auto build = [&](const char* words, Rect icon) {
        Node& node = AddRect(screen, card);
        node.name = "Card";
        node.Add<Image>();
        node.Add<Button>();
        AddPicture(node, icon);
        Text& text = AddText(node, title, words, 50);
        text.wrap = true;
        text.alignment = TextAnchor::UpperCenter;
        return &node;
    };

    Node* node = build("Rapid Fire", picture);
    // This fault is reported without waiting for the screen to rest, unlike a text under a box.
    EXPECT_THAT(Faults(false), ElementsAre("\"Rapid Fire\" wraps onto Icon of Card"));
    node->Destroy();

    // Each case takes away one condition of the fault: the second line, the first line's being
    // clear of the picture, or the Button that makes the node a card.
    const std::pair<const char*, std::function<void()>> sound[] = {
        {"one line", [&] { build("Rapid", picture); }},
        {"a caption on the picture from its first line", [&] { build("Rapid Fire", {{40, 170}, {160, 290}}); }},
        {"a text of no card", [&] { build("Rapid Fire", picture)->Get<Button>()->Destroy(); }},
    };
    for (const auto& [name, setUp] : sound) {
        setUp();
        EXPECT_THAT(Faults(false), IsEmpty()) << name;
        // The cases build straight under the screen, so its children are what has to go.
        for (const Ref<Node>& child : screen.Children()) child->Destroy();
        RunFrames(1);
    }
}

// A stamp that pops in from twice its size runs off its card while the banner slides in; at rest it fits.
TEST_F(ScreenCheckTest, ATextThatPopsInGrownPastItsSizeMayNotRunOffItsCard) {
    // The card is 300 by 100, and the stamp's box of 170 by 36 has its centre at 205, 78. Grown
    // about that centre to 1.4, the box is 50.4 high and reaches 103.2, past the card's top. At
    // 1.08 it reaches 97.4 upwards and 296.8 to the right, and still fits.
    Image& card = AddBox(screen, {{100, 600}, {400, 700}}, "Banner");
    Text& stamp = AddText(card.node(), {{120, 60}, {290, 96}}, "Completed!", 30);
    // The last case is as large as the first but half faded, which is not yet held against it.
    for (const auto [scale, alpha, faulty] :
         {std::tuple{2.f, 1.f, true}, {1.4f, 1.f, true}, {1.08f, 1.f, false}, {1.f, 1.f, false}, {2.f, 0.5f, false}}) {
        // One stamp serves the whole table, so both values are set anew for each case.
        stamp.node().SetScale(scale);
        stamp.color.a = alpha;
        ExpectFaultWhere(faulty, Faults(false), "\"Completed!\" runs off Banner as it pops in",
                         fmt::format("{}, {}", scale, alpha));
    }
}

// A list on paper shows two rows whole and cuts its third at its foot; a card's shortcut set under it on the same paper
// then seems to lie on that row.
TEST_F(ScreenCheckTest, ARowThatAListsFootCutsMayNotRunOnUnderABoxSetUnderTheList) {
    // Four rows of 160 stand in a list 400 high whose foot lies at 600. Row0 and Row1 take 320, so
    // Row2 shows 80 and would run on for another 80 below the foot, down to 520. A shortcut with
    // its top at 590 lies in that stretch, and one with its top at 430 lies below it.
    struct Case {
        const char* name;
        // In a well, the list has a ground of its own colour while the shortcut stays on the
        // paper, so the cut row does not seem to go on under it.
        bool inWell;
        float shortcutTop;
        // Scrolled to the end, 240 of the content's 640 have passed the top, and Row3 ends exactly
        // at the foot. No row is cut there.
        bool atEnd;
        bool faulty;
    };
    const Case cases[] = {
        {"right under the list", false, 590, false, true},
        {"beyond the cut row's reach", false, 430, false, false},
        {"under a list in a well of its own", true, 590, false, false},
        {"under a list at its end, its last row whole", false, 590, true, false},
    };
    for (const Case& each : cases) {
        Image& paper = AddBox(screen, Screen::Bounds(), "Paper");
        const At place = At::BottomStrip(400, 600);
        Node& ground =
            each.inWell ? kit::Named("Well", kit::Box(paper, Color::Hex(0xe6dbc2), place)).node() : paper.node();
        ScrollView& list = kit::ScrollList(ground, 0, each.inWell ? At::Fill() : place);
        for (int row = 0; row < 4; ++row)
            kit::Named(fmt::format("Row{}", row), kit::Box(*list.content, Color::White, At::Strip(160)));
        AddBox(paper.node(), {{200, each.shortcutTop - 70}, {520, each.shortcutTop}}, "Shortcut");
        // The list is laid out before it is scrolled, as the end of its content is not known
        // earlier. Faults then runs a further frame, which applies the new position.
        RunFrames(2);
        if (each.atEnd) list.SetVerticalPosition(0);
        ExpectFaultWhere(each.faulty, Faults(), "a row of its list, Row2, runs under Shortcut", each.name);
        paper.node().Destroy();
        RunFrames(1);
    }
}

TEST_F(ScreenCheckTest, TheSameToastShownTwiceAtOnceIsAFault) {
    // The waits are kept short on purpose. The first toast must still be up some 0.9 seconds after
    // it was shown, when its twin is judged.
    const auto toast = [&](const std::string& text) {
        BuildDialogueBox(screen).SetBox(text, Color::White);
        RunSeconds(0.3);
    };
    toast("Cannot use on blank cells!");
    toast("Feature Locked");
    // Two toasts at once are no fault as long as their words differ.
    EXPECT_THAT(Faults(false), IsEmpty());
    toast("Cannot use on blank cells!");
    EXPECT_THAT(Faults(false), ElementsAre("\"Cannot use on blank cells!\" shows in more than one toast at once"));
}

// A card's tag set aslant on its top left corner, and above the card the foot of a bar: its pill, with a count. The
// bar is drawn before the card, or after it.
TEST_F(ScreenCheckTest, ATagSetAslantSharesItsPlaceWithNoTextOrBoxBesideIt) {
    struct Case {
        const char* name;
        /// The tag's rectangle on the card, from the card's bottom left; its top edge lies at 220.
        Rect tag;
        // The turn about the tag's centre, in degrees. It decides what the tag truly covers, as
        // opposed to the upright rectangle around it.
        float degrees;
        /// What it shares its place with.
        std::vector<std::string> beside;
    };
    // Seen from the card's corner, the pill spans -10 to 50 across and 230 to 260 upwards. The tag
    // turned by 45 degrees has its centre at 70, 220 and its tips 28.3 away, so the rectangle
    // around it reaches 41.7 and 248.3 and takes in the pill's corner at 50, 230. That corner lies
    // 20 across and 10 up from the centre, 30 in sum and more than 28.3, so the tag itself misses
    // it.
    const Case cases[] = {
        {"over the pill", {{-10, 222}, {58, 260}}, 12, {"\"2\"", "Pill of Bar"}},
        {"on the card's corner", {{-10, 182}, {54, 216}}, 12, {}},
        // Only a corner of the rectangle that holds the turned tag reaches the pill.
        {"turned away from the pill's corner", {{50, 200}, {90, 240}}, 45, {}},
        {"turned onto the card's title", {{90, 180}, {160, 214}}, 12, {"\"Evolve\""}},
    };
    const auto addBar = [&] {
        Image& bar = AddBox(screen, {{20, 1130}, {80, 1330}}, "Bar");
        // The bar is clear, which leaves its pill and the count as the things that a tag can meet.
        bar.color = Color::Clear;
        Image& pill = AddBox(bar.node(), {{0, 0}, {60, 30}}, "Pill");
        // An alpha of 0.78 still makes a box that a tag may not share its place with, whereas a
        // box at 0.5 counts as showing through in the test of texts under boxes.
        pill.color = Color::Hex(0x20203a).WithAlpha(0.78f);
        AddText(pill.node(), {{10, 0}, {50, 30}}, "2", 26);
    };
    for (const Case& each : cases) {
        // Both orders must give a fault, as the tag and the pill spoil each other whichever is on
        // top.
        for (const bool barLast : {false, true}) {
            if (!barLast) addBar();
            Image& card = AddBox(screen, {{30, 900}, {240, 1120}}, "Card");
            AddText(card.node(), {{110, 170}, {180, 210}}, "Evolve", 32);
            Image& tag = AddBox(card.node(), each.tag, "Tag");
            tag.color = Color::Hex(0xe0304a);
            tag.node().SetLocalEuler({0, 0, each.degrees});
            AddText(tag.node(), {{4, 4}, each.tag.Size() - 4.f}, "%5", 22);
            if (barLast) addBar();
            std::vector<std::string> faults;
            for (const std::string& beside : each.beside) {
                // With the bar drawn last, the tag lies under the pill and the count. The title
                // belongs to the tag's own card and is drawn before the tag in either order, so
                // the tag lies on it both times.
                const bool under = barLast && beside != "\"Evolve\"";
                faults.push_back("the tag \"%5\" " + std::string(under ? "lies under " : "lies on ") + beside);
            }
            // The order of the messages does not matter. A case with nothing in `beside` expects
            // an empty list, and so no fault.
            EXPECT_THAT(Faults(), testing::UnorderedElementsAreArray(faults)) << each.name << ", " << barLast;
            EXPECT_THAT(Faults(false), IsEmpty()) << each.name << ", while the screen moves in";
            for (const Ref<Node>& child : screen.Children()) child->Destroy();
            RunFrames(1);
        }
    }
}

// Launches the real game at level 3, so that the notice under test is the popup that the game
// itself opens when the store reports trouble.
class SaveNoticeCheckTest : public GameTest {
protected:
    SaveNoticeCheckTest() { Play("set IsChapterNew int 0\nset LevelNo int 3\nlaunch\nwait 1"); }

    // StartDialogue takes an index into the table, so the dialogue is looked up by name and its
    // distance from the start is passed on. The name must be in the table, or the index would be
    // one past its end.
    static void StartGuide() {
        const auto& table = LoadAsset<DialogueTable>(DialogueTable::Asset).dialogues;
        DialogueManager::Instance()->StartDialogue(
            static_cast<int>(std::ranges::find(table, "Energy", &Dialogue::dialogueName) - table.begin()));
    }
};

// "Cannot Save" must be read over anything that comes over the screen, as a tutorial's dialogue.
TEST_F(SaveNoticeCheckTest, ASaveNoticeWithAnythingDrawnOverItsTextIsAFault) {
    // Each function covers the open notice in its own way and is handed the notice's node, which
    // the first case needs.
    const std::pair<const char*, std::function<void(Node & notice)>> cases[] = {
        {"a dialogue, where the notice has no place among the overlays",
         [](Node& notice) {
             // Without a sort order the notice loses its place above the other overlays, and the
             // dialogue opened next is drawn over it.
             notice.Get<Canvas>()->sortOrder.reset();
             StartGuide();
         }},
        {"a box of an overlay above it",
         [](Node&) {
             Node& over = kit::Area(UIManager::Instance()->overlayPanel, "Cover");
             // The order must be higher than the notice's own, or the box would end up behind it
             // and hide nothing.
             over.Add<Canvas>().sortOrder = 500;
             kit::Box(over, Color::Hex(0x202020), At::Center(600, 300));
         }},
    };
    for (const auto& [name, cover] : cases) {
        // The tap on OK at the end of a case closes the notice, so the trouble is reported anew
        // for the next one.
        Slot<PrefsStore>().Report(SaveTrouble::WriteFailed);
        Play("wait 1\nexpect Cannot Save");
        // With no fault before the cover, the one found after it must come from the cover.
        EXPECT_THAT(TextFaults(true), IsEmpty()) << name << ", before";
        cover(*Scene::FindNamed("CannotSavePopup"));
        Play("wait 1");
        // Contains leaves room for faults of other texts that the cover hides as well.
        EXPECT_THAT(TextFaults(true), testing::Contains(testing::StartsWith("\"Your progress could not be saved.")))
            << name;
        // The cover and the dialogue go before the tap, since a covered button cannot be tapped.
        if (const Ref<Node> over = Scene::FindNamed("Cover")) over->Destroy();
        DialogueManager::Instance()->EndDialogue();
        Play("wait 1\ntap OK\nwait 1");
    }

    // In its place, the notice lies over a dialogue that opens after it.
    Slot<PrefsStore>().Report(SaveTrouble::WriteFailed);
    Play("wait 1");
    StartGuide();
    // The expected words prove that the dialogue is open. Otherwise the empty list below would say
    // nothing about which of the two lies on top.
    Play("wait 1\nexpect Spend your money");
    EXPECT_THAT(TextFaults(true), IsEmpty());
}

// A quest's banner 420 by 140 comes to rest at the top left, below a row of tabs; it is looked at on two frames in a
// row.
class BannerWatchTest : public ScreenCheckTest {
protected:
    static constexpr Rect Resting{{16, 904}, {436, 1044}};

    Node& AddBanner(Rect rect = Resting) {
        Image& card = AddBox(screen, rect, "QuestNotification");
        AddText(card.node(), {{100, 80}, {400, 120}}, "Play 3 levels", 24);
        return card.node();
    }
    /// A tab, or with another name a button.
    static Node& AddTab(Node& parent, Rect rect, std::string label, std::string name = "OffersTab") {
        Image& tab = AddBox(parent, rect, std::move(name));
        tab.node().Add<Button>();
        AddText(tab.node(), {{0, 0}, rect.Size()}, std::move(label), 30);
        return tab.node();
    }
    /// What the watch says on the second of two looks a frame apart, the banner lying on `then` and then on `now`.
    std::vector<std::string> Watch(Node& banner, Rect then, Rect now) {
        BannerWatch watch;
        const auto look = [&](Rect rect, std::int64_t frame) {
            // The rect's centre becomes the banner's position and its size is ignored, so a case
            // should give rects of 420 by 140.
            banner.SetAnchoredPosition(rect.Center());
            RunFrames(1);
            return watch.Look(&banner, frame);
        };
        // The answer to the first look is dropped. That look gives the watch a place to compare
        // with, which tells a banner at rest from one on the move.
        look(then, 1);
        return look(now, 2);
    }
};

TEST_F(BannerWatchTest, ABannerAtRestMayNotLieOnTheLabelOfATabOrAButton) {
    struct Case {
        const char* name;
        std::function<void(Node&)> build;
        Rect then = Resting;
        bool faulty = true;
        /// Laid over the banner.
        std::function<void(Node&)> over = [](Node&) {};
    };
    // Two cases share the rect from 1030 to 1110, of which the banner's top edge at 1044 covers
    // the lowest 14. That is a fault for a tab even with its label clear, but not for a button,
    // where the label alone counts.
    const Case cases[] = {
        {"a tab's label under it", [](Node& page) { AddTab(page, {{40, 960}, {290, 1020}}, "Offers"); }},
        {"a tab's label that its top edge clips",
         [](Node& page) { AddTab(page, {{40, 1020}, {290, 1080}}, "Offers"); }},
        {"a button whose label its corner covers",
         [](Node& page) { AddTab(page, {{300, 880}, {520, 960}}, "Free", "Get"); }},
        {"a tab whose foot its top edge covers, its label clear",
         [](Node& page) { AddTab(page, {{40, 1030}, {290, 1110}}, "Offers"); }},
        {"a button whose foot its top edge covers, its label clear",
         [](Node& page) { AddTab(page, {{40, 1030}, {290, 1110}}, "Free", "Get"); }, Resting, false},
        {"a tab beside it", [](Node& page) { AddTab(page, {{460, 960}, {700, 1020}}, "Cards"); }, Resting, false},
        {"a text of no control", [](Node& page) { AddText(page, {{40, 960}, {290, 1020}}, "Gems"); }, Resting, false},
        {"a tab under a popup's backdrop",
         [](Node& page) {
             // Tab and backdrop both belong to the page, which is made before the banner. The
             // banner thus lies above the backdrop and the tab beneath it.
             AddTab(page, {{40, 960}, {290, 1020}}, "Offers");
             AddBox(page, Screen::Bounds(), "Backdrop").color = Color::Hex(0).WithAlpha(0.8f);
         },
         Resting, false},
        {"a tab that it passes as it slides in",
         [](Node& page) { AddTab(page, {{40, 960}, {290, 1020}}, "Offers"); },
         {{-200, 904}, {220, 1044}},
         false},
        {"a tab under it while a screen in front hides both, as an ad",
         [](Node& page) { AddTab(page, {{40, 960}, {290, 1020}}, "Offers"); }, Resting, false,
         [](Node& page) { AddBox(page, Screen::Bounds(), "Ad"); }},
    };
    for (const Case& each : cases) {
        Node& page = AddRect(screen, Screen::Bounds());
        each.build(page);
        Node& banner = AddBanner();
        // Made after the banner and so drawn over it. It stays empty unless the case has something
        // to lay there.
        Node& front = AddRect(screen, Screen::Bounds());
        each.over(front);
        // A case that leaves `then` alone looks twice at the same place, so the banner counts as
        // resting. The sliding one has come 216 to the right since the first look and is not
        // judged yet.
        ExpectFaultWhere(each.faulty, Watch(banner, each.then, Resting),
                         testing::EndsWith("lies under the resting banner QuestNotification"), each.name);
        page.Destroy();
        banner.Destroy();
        front.Destroy();
        RunFrames(1);
    }
}

TEST_F(BannerWatchTest, ABannerMayNotVanishFromOneFrameToTheNext) {
    // As far left as the slide away takes it, and a frame before that: a sliver of it still in view.
    const Rect gone{{-440, 904}, {-20, 1044}};
    // Of the 420 only 40 are still in view here, and 60 more to the left the banner is gone. Such
    // a step is the plain end of a slide.
    const Rect sliver{{-380, 904}, {40, 1044}};
    struct Case {
        const char* name;
        Rect then;
        // How far the frame number moves on between the looks. One real frame runs in any case;
        // with 3, the watch must allow for a slide that it did not see.
        std::int64_t frames;
        bool switchedOff;
        bool faulty;
    };
    const Case cases[] = {
        {"gone off the screen at once", Resting, 1, false, true},
        {"switched off at once", Resting, 1, true, true},
        {"gone at the end of its slide", sliver, 1, false, false},
        {"gone between looks that it cannot tell apart", Resting, 3, false, false},
    };
    for (const Case& each : cases) {
        Node& banner = AddBanner();
        BannerWatch watch;
        banner.SetAnchoredPosition(each.then.Center());
        RunFrames(1);
        // The first look has nothing to compare with and must stay silent, even for the sliver.
        EXPECT_THAT(watch.Look(&banner, 10), IsEmpty()) << each.name;
        // Switching off leaves the banner where it stood, so the watch has to notice that as well
        // as a jump off the screen.
        each.switchedOff ? banner.SetActive(false) : banner.SetAnchoredPosition(gone.Center());
        RunFrames(1);
        ExpectFaultWhere(each.faulty, watch.Look(&banner, 10 + each.frames),
                         "the banner QuestNotification vanishes in one frame", each.name);
        banner.Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace qs
