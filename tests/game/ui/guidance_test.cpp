#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "engine/base/assets.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/ui/guidance/dialogue.h"
#include "game/ui/guidance/dialogue_box.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/notices/notice.h"
#include "game/ui/screens/ui_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

class GuidanceTest : public GameTest {
protected:
    GuidanceTest() { Play("set IsChapterNew int 0\nset LevelNo int 3\nlaunch\nwait 1"); }
};

TEST_F(GuidanceTest, TheHandLeavesOnlyItsButtonWithinReachAndPutsItBack) {
    const auto hand = HandIndicatorManager::Instance();
    const auto tab = NavigationBar::Instance()->GetTab(NavigationBar::ShopPage);
    const Ref<Node> bar = tab->node().Parent();
    const int place = tab->node().SiblingIndex();
    const int children = bar->ChildCount();

    hand->LockRaycastTarget();
    hand->CreateHandIndicator({}, *tab->button, tab->node(), 0.2f);
    const Routine click = StartTask(hand, Clicked(tab->button));
    Play("wait 1");
    ASSERT_EQ(TapTargets().size(), 1u);

    Play("tap Shop\nwait 1\nexpect Daily Gems");
    EXPECT_FALSE(click.IsRunning());
    EXPECT_FALSE(Scene::FindNamed(HandIndicatorManager::HandName));
    EXPECT_EQ(bar->Child(place).name, "ShopTab");
    EXPECT_EQ(bar->ChildCount(), children);
    EXPECT_TRUE(TapTargets().empty());

    hand->UnlockRaycastTarget();
    Play("tap Battle");
}

TEST_F(GuidanceTest, TheHandBringsBackATabThatAPanelHasSlidAway) {
    Play("tap @SettingsPanelButton\nwait 1");
    const auto tab = NavigationBar::Instance()->GetTab(NavigationBar::ShopPage);
    HandIndicatorManager::Instance()->LockRaycastTarget();
    HandIndicatorManager::Instance()->CreateHandIndicator({}, *tab->button, tab->node());
    Play("wait 1\ntap @ShopTab");
}

TEST_F(GuidanceTest, ALockTakenWhileTheDimmerFadesOutHolds) {
    HandIndicatorManager::Instance()->ReleaseRect();
    HandIndicatorManager::Instance()->LockRaycastTarget();
    Play("wait 1");
    EXPECT_TRUE(TapTargets().empty());
}

TEST_F(GuidanceTest, TheDimmerFadedOutPaintsNothingAndDimsAgain) {
    const auto hand = HandIndicatorManager::Instance();
    const auto tab = NavigationBar::Instance()->GetTab(NavigationBar::ShopPage);
    const Ref<Image> dimmer = UIManager::Instance()->frontPanelBackGround;
    hand->CreateHandIndicator({}, *tab->button, tab->node());
    Play("wait 1");
    EXPECT_GT(dimmer->color.a, 0.4f);

    hand->ReleaseRect();
    Play("wait 1");
    EXPECT_EQ(dimmer->color.a, 0);
    hand->CreateHandIndicator({}, *tab->button, tab->node());
    Play("wait 1");
    EXPECT_GT(dimmer->color.a, 0.4f);
    hand->ReleaseRect();
}

TEST_F(GuidanceTest, ADialogueTakesOneTapForEachPartEvenUnderTheLock) {
    const auto dialogues = DialogueManager::Instance();
    HandIndicatorManager::Instance()->LockRaycastTarget();
    dialogues->StartDialogue(4);
    dialogues->StartDialogue(7);
    Play("until The time has come\nuntil Tap to continue\ntap 0.5 0.1\nuntil Tokens buy strength");
    EXPECT_TRUE(dialogues->isDialogueActive);
    Play("tap 0.5 0.1");
    EXPECT_FALSE(dialogues->isDialogueActive);

    dialogues->StartDialogue(Count(LoadAsset<DialogueTable>(DialogueTable::Asset).dialogues));
    Play("wait 1\nexpect quite forgotten");
}

TEST_F(GuidanceTest, APointerAtABalanceLeavesTheLevelsHeadingInView) {
    const auto& table = LoadAsset<DialogueTable>(DialogueTable::Asset).dialogues;
    const auto energy = std::ranges::find(table, "Energy", &Dialogue::dialogueName);
    ASSERT_NE(energy, table.end());
    const auto heading = [] {
        const auto texts = VisibleTexts();
        return std::ranges::find_if(texts, [](const auto& shown) { return shown.text.starts_with("Level "); })->rect;
    };
    const auto shows = [](std::string_view text) {
        return std::ranges::any_of(VisibleTexts(), [&](const VisibleText& shown) { return shown.text == text; });
    };
    const auto hidesTheHeading = [&] {
        const Rect place = heading();
        return std::ranges::any_of(VisibleTexts(), [&](const VisibleText& shown) {
            return !shown.text.starts_with("Level ") && !IsEmpty(Intersect(shown.rect, place));
        });
    };
    DialogueManager::Instance()->StartDialogue(static_cast<int>(energy - table.begin()));
    // The money balance has its neighbours under it and the heading beside it: the arrow points alone.
    Play("until Spend your money\nwait 1");
    EXPECT_FALSE(shows("Money"));
    EXPECT_FALSE(hidesTheHeading());
    // The energy's pointer stands under it, clear of the heading, with its caption.
    Play("tap 0.5 0.5\nuntil each level costs\nwait 1");
    EXPECT_TRUE(shows("Energy"));
    EXPECT_FALSE(hidesTheHeading());
}

/// The names of what is drawn over the text in view that starts so, but for the nodes of the popup that it is on.
std::vector<std::string> DrawnOver(std::string_view start) {
    const auto texts = VisibleTexts();
    const auto shown =
        std::ranges::find_if(texts, [&](const VisibleText& text) { return text.text.starts_with(start); });
    if (shown == texts.end()) return {"(not in view)"};
    const Node& popup = shown->node->GetInParent<Canvas>()->node();
    const std::vector<UiItem> items = CollectScreenItems(WalkFor::Drawing);
    const auto text = std::ranges::find(items, shown->node->Get<Text>(), &UiItem::graphic);
    std::vector<std::string> over;
    for (auto item = text; item != items.end(); ++item) {
        const Node& node = item->graphic->node();
        const Rect rect = Intersect(TransformRect(node.WorldMatrix(), node.LocalRect()), item->scope.clip);
        if (node.IsWithin(popup) || item->graphic->color.a * item->scope.alpha < 0.05f) continue;
        if (!IsEmpty(Intersect(rect, shown->rect))) over.push_back(node.Parent()->name + "/" + node.name);
    }
    return over;
}

// The save's notices must be read and acknowledged: they lie over a tutorial's dialogue and toasts, and over another
// feature's notice (as the review's at level 6), and take the taps before them, whichever opened first.
TEST_F(GuidanceTest, ANoticeOfTheSaveLiesOverEveryGuideAndDialogueWhicheverOpensFirst) {
    const auto& table = LoadAsset<DialogueTable>(DialogueTable::Asset).dialogues;
    const int energy = static_cast<int>(std::ranges::find(table, "Energy", &Dialogue::dialogueName) - table.begin());
    const auto openNotice = [] { Slot<PrefsStore>().Report(SaveTrouble::WriteFailed); };
    const auto openGuides = [&] {
        DialogueManager::Instance()->StartDialogue(energy);
        Toast("Your progress could not be saved, or so it seems");
        ShowNotice({"Having Fun?", Theme::Gold, "star", "Your progress could not be saved, or so it seems", "Later"});
    };
    for (const bool noticeFirst : {false, true}) {
        SCOPED_TRACE(noticeFirst ? "the notice first" : "the guides first");
        noticeFirst ? openNotice() : openGuides();
        Play("wait 0.5");
        noticeFirst ? openGuides() : openNotice();
        Play("wait 1\nexpect Cannot Save\nexpect Spend your money");
        EXPECT_THAT(DrawnOver("Your progress could not be saved. The disk"), testing::IsEmpty());
        EXPECT_THAT(DrawnOver("Cannot Save"), testing::IsEmpty());
        // The dialogue waits under the notice, and goes on once it has been read.
        Play("tap OK\nwait 1\nexpect-no Cannot Save\nexpect Spend your money\ntap Later\nwait 1");
        Play("tap 0.5 0.5\nuntil each level costs\ntap 0.5 0.5\nuntil It comes back\ntap 0.5 0.5\nwait 3");
        EXPECT_FALSE(DialogueManager::Instance()->isDialogueActive);
    }
}

TEST_F(GuidanceTest, ARunOfToastsShowsOnlyItsFirst) {
    for (const char* text : {"First", "Second", "Third"}) {
        Toast(text);
        Play("wait 0.2");
    }
    Play("expect First\nexpect-no Second\nexpect-no Third\nwait 2\nexpect-no First");

    DialogueBoxManager::Instance()->CloseAll();
    for (const char* text : {"Fourth", "Fifth"}) {
        Toast(text);
        Play("wait 0.3");
    }
    Play("expect Fourth\nexpect Fifth");
}

/// The texts of the toasts that are up, one entry for each box.
std::vector<std::string> ToastsUp() {
    std::vector<std::string> texts;
    for (const Ref<DialogueBox>& box : DialogueBoxManager::Instance()->node().GetAllInChildren<DialogueBox>())
        texts.push_back(box->node().GetInChildren<Text>()->GetText());
    std::ranges::sort(texts);
    return texts;
}

// Toasts launched 0.3 s apart, each while the ones before it still show.
TEST_F(GuidanceTest, TheSameToastIsNotShownTwiceAtOnce) {
    struct Case {
        std::vector<std::string> launched;
        std::vector<std::string> up;
    };
    const Case cases[] = {
        {{"Cannot use on blank cells!", "Cannot use on blank cells!", "Cannot use on blank cells!"},
         {"Cannot use on blank cells!"}},
        {{"First", "Second"}, {"First", "Second"}},
        {{"First", "Second", "First"}, {"First", "Second"}},
        {{"Cannot use on blank cells!", "Cannot use on dark spaces!", "Cannot use on dark spaces!"},
         {"Cannot use on blank cells!", "Cannot use on dark spaces!"}},
    };
    for (const Case& each : cases) {
        DialogueBoxManager::Instance()->CloseAll();
        Play("wait 0.3");
        for (const std::string& text : each.launched) {
            Toast(text);
            Play("wait 0.3");
        }
        EXPECT_EQ(ToastsUp(), each.up) << fmt::format("{}", fmt::join(each.launched, ", "));
    }
}

// A repeat starts its toast over, so it stays up for as long as a fresh one would.
TEST_F(GuidanceTest, ARepeatedToastStaysUpFromItsRepeat) {
    Toast("Cannot use on blank cells!");
    Play("wait 1.5");
    Toast("Cannot use on blank cells!");
    Play("wait 1.5");
    EXPECT_EQ(ToastsUp(), std::vector<std::string>{"Cannot use on blank cells!"});
    Play("wait 0.6");
    EXPECT_TRUE(ToastsUp().empty());
}

/// The contrast ratio of two opaque colours, from 1 (alike) to 21 (black on white).
float Contrast(Color a, Color b) {
    const auto luminance = [](Color c) {
        const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    // By value: the pair of references that the two-argument form returns would outlive its temporaries.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05f) / (dark + 0.05f);
}

// Over the dark mine as over a white card: the text stands on an opaque backing of the toast's own, and the backing's
// rim is so far from its fill that any screen behind parts from one of them by at least 3:1.
TEST_F(GuidanceTest, AToastOfEachTypeReadsOverAnyScreen) {
    for (const auto type : {DialogueBoxType::Normal, DialogueBoxType::Warning, DialogueBoxType::Error}) {
        const std::string text = "Toast " + std::to_string(static_cast<int>(type));
        DialogueBoxManager::Instance()->LaunchDialogue(text, type);
        Play("wait 0.1");
        const auto texts = VisibleTexts();
        const auto shown = std::ranges::find(texts, text, &VisibleText::text);
        ASSERT_NE(shown, texts.end()) << text;
        const Text& label = *shown->node->Get<Text>();
        const Image& backing = *shown->node->GetInParent<Image>();
        EXPECT_EQ(backing.color.a, 1) << text;
        EXPECT_GE(Contrast(label.color, backing.color), 4.5f) << text;
        EXPECT_GT(backing.box.outline, 0) << text;
        EXPECT_GE(Contrast(backing.color, backing.box.outlineColor), 9) << text;
        Play("wait 0.3");
    }
}

}  // namespace
}  // namespace qs
