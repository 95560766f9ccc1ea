#include "playtest/screen_check.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/ui/guidance/dialogue_box.h"
#include "support/ui_test.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScreenCheckTest : public UiTest {
protected:
    static Text& AddText(Node& parent, Rect rect, std::string words, float size = 40) {
        Text& text = AddRect(parent, rect).Add<Text>();
        text.fontSize = size;
        text.SetText(std::move(words));
        return text;
    }
    static Image& AddBox(Node& parent, Rect rect, std::string name = "Box") {
        Node& node = AddRect(parent, rect);
        node.name = std::move(name);
        return node.Add<Image>();
    }
    static Image& AddPicture(Node& parent, Rect rect) {
        Image& picture = AddBox(parent, rect, "Icon");
        picture.sprite = "rays";
        return picture;
    }

    std::vector<std::string> Faults(bool atRest = true) {
        RunFrames(1);
        return TextFaults(atRest);
    }
};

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
             Node& popup = AddRect(page, Screen::Bounds());
             popup.Add<Canvas>();
             AddBox(popup, banner);
         }},
        {"a popup over a backdrop",
         [&](Node& page, Text&) {
             AddBox(page, Screen::Bounds(), "Backdrop").color = Color::Hex(0).WithAlpha(0.8f);
             AddBox(page, banner);
         }},
    };
    for (const auto& [name, build] : sound) {
        Node& page = AddRect(screen, Screen::Bounds());
        build(page, AddText(page, badge, "+10% BONUS"));
        EXPECT_THAT(Faults(), IsEmpty()) << name;
        page.Destroy();
        RunFrames(1);
    }

    AddText(screen, badge, "+10% BONUS");
    AddBox(screen, banner, "Banner");
    EXPECT_THAT(Faults(false), IsEmpty()) << "while the screen moves in";
    EXPECT_THAT(Faults(), ElementsAre("\"+10% BONUS\" lies under Banner"));
}

TEST_F(ScreenCheckTest, ATextIsFaultyWhereItWrapsOntoAPictureOfItsOwnCard) {
    const Rect card{{100, 400}, {300, 700}};
    // The whole card is the title's box, and its first line stands above the picture.
    const Rect title{{10, 10}, {190, 290}};
    const Rect picture{{40, 100}, {160, 220}};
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
    EXPECT_THAT(Faults(false), ElementsAre("\"Rapid Fire\" wraps onto Icon of Card"));
    node->Destroy();

    const std::pair<const char*, std::function<void()>> sound[] = {
        {"one line", [&] { build("Rapid", picture); }},
        {"a caption on the picture from its first line", [&] { build("Rapid Fire", {{40, 170}, {160, 290}}); }},
        {"a text of no card", [&] { build("Rapid Fire", picture)->Get<Button>()->Destroy(); }},
    };
    for (const auto& [name, setUp] : sound) {
        setUp();
        EXPECT_THAT(Faults(false), IsEmpty()) << name;
        for (const Ref<Node>& child : screen.Children()) child->Destroy();
        RunFrames(1);
    }
}

// A stamp that pops in from twice its size runs off its card while the banner slides in; at rest it fits.
TEST_F(ScreenCheckTest, ATextThatPopsInGrownPastItsSizeMayNotRunOffItsCard) {
    Image& card = AddBox(screen, {{100, 600}, {400, 700}}, "Banner");
    Text& stamp = AddText(card.node(), {{120, 60}, {290, 96}}, "Completed!", 30);
    for (const auto [scale, alpha, faulty] :
         {std::tuple{2.f, 1.f, true}, {1.4f, 1.f, true}, {1.08f, 1.f, false}, {1.f, 1.f, false}, {2.f, 0.5f, false}}) {
        stamp.node().SetScale(scale);
        stamp.color.a = alpha;
        const std::vector<std::string> faults = Faults(false);
        if (faulty) {
            EXPECT_THAT(faults, ElementsAre("\"Completed!\" runs off Banner as it pops in")) << scale;
        } else {
            EXPECT_THAT(faults, IsEmpty()) << scale << ", " << alpha;
        }
    }
}

TEST_F(ScreenCheckTest, TheSameToastShownTwiceAtOnceIsAFault) {
    const auto toast = [&](const std::string& text) {
        BuildDialogueBox(screen).SetBox(text, Color::White);
        RunSeconds(0.3);
    };
    toast("Cannot use on blank cells!");
    toast("Feature Locked");
    EXPECT_THAT(Faults(false), IsEmpty());
    toast("Cannot use on blank cells!");
    EXPECT_THAT(Faults(false), ElementsAre("\"Cannot use on blank cells!\" shows in more than one toast at once"));
}

}  // namespace
}  // namespace qs
