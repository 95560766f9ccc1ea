/*
 * Builds single widgets on a bare test screen, without launching the whole game, and checks how
 * they look and react over time. Touches go in through Tap, DragTo and Lift, and RunFrames or
 * RunSeconds advances the animations before colours, scales and texts are read. Many tests
 * interrupt or overlap an animation on purpose, because that is where a widget could be left in a
 * wrong state.
 */
#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "engine/ui/icons.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/ui/effects/image_roller.h"
#include "game/ui/effects/neon_frame_inner_glow_ui.h"
#include "game/ui/effects/off_screen_object_indicator.h"
#include "game/ui/effects/star_pulse_effect.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/close_when_level_start.h"
#include "game/ui/widgets/coin_count_indicator.h"
#include "game/ui/widgets/floating_text.h"
#include "game/ui/widgets/item_description_popup.h"
#include "support/ui_test.h"

namespace qs {
namespace {

const Vec2 Middle{360, 640};

class WidgetsTest : public UiTest {
protected:
    GameManager& game = NewNode().Add<GameManager>();
};

TEST_F(WidgetsTest, EveryCurrencyHasAPictureOfItsOwnAndEveryInlineSpriteExists) {
    std::set<std::vector<std::uint8_t>> pictures;
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        // The drawn pixels are compared, not the sprites, so two different sprites that look alike
        // are caught too. The insertion reports false for a picture already in the set.
        const Sprite& icon = CurrencyManager::GetInventoryItemByCurrencyType(type)->icon;
        EXPECT_TRUE(pictures.insert(Slot<Icons>().Render(icon, 24).bytes).second) << EnumName(type);
    }
    for (int i = 0; i <= 44; ++i) EXPECT_TRUE(Slot<Icons>().Has(Sprite::Inline(i))) << i;
}

TEST_F(WidgetsTest, ABadgeShowsItsNumberAndStaysOffWhenSwitchedOffMidPulse) {
    ExclamationMark& badge = kit::Badge(kit::Card(screen, Theme::White, At::Size(100, 100)));
    badge.ToggleExlamation(true, 12);
    RunSeconds(0.3);
    // With no text visible, at throws instead of reading past the end.
    EXPECT_EQ(VisibleTexts().at(0).text, "12");
    // A number takes the place of the exclamation mark.
    EXPECT_FALSE(badge.exclamationImage->node().IsActive());
    // Switched off while the pulse may still be running; the wait gives that pulse the chance to
    // turn the badge on again, which it must not.
    badge.ToggleExlamation(false);
    RunSeconds(0.3);
    EXPECT_FALSE(badge.IsOn());
}

TEST_F(WidgetsTest, AButtonShrinksOnlyWhileUsableAndAlwaysSpringsBack) {
    auto& button = kit::Button(screen, "Claim");
    // A drag from a point to itself is a press that stays down until Lift.
    DragTo(Middle, Middle);
    EXPECT_FLOAT_EQ(button.node().Scale().x, 0.95f);
    // Disabled while held, so the release has to restore the scale of a button that is no longer
    // usable. The second press must then leave it at 1.
    button.interactable = false;
    Lift();
    DragTo(Middle, Middle);
    EXPECT_FLOAT_EQ(button.node().Scale().x, 1);
}

TEST_F(WidgetsTest, AScrollListFadesOnlyAtTheEndsBeyondWhichMoreOfItLies) {
    ScrollView& view = kit::ScrollList(screen, 0, At::Size(300, 300));
    // Ten strips of 100 overflow the view of 300, so there is something to fade.
    for (int i = 0; i < 10; ++i) kit::Card(view.content, Theme::White, At::Strip(100));
    kit::FadeEnds(view, Theme::Paper);
    std::vector<Ref<Image>> fades;
    // The view's children apart from the content are the two fades, the one at the start of the
    // list first.
    for (const auto& child : view.node().Children()) {
        if (child != view.content) fades.push_back(child->Get<Image>());
    }
    ASSERT_EQ(fades.size(), 2u);
    const auto alphas = [&] { return Vec2(fades[0]->color.a, fades[1]->color.a); };

    RunFrames(2);
    EXPECT_EQ(alphas(), Vec2(0, 1));
    view.SetVerticalPosition(0.5f);
    RunFrames(1);
    EXPECT_EQ(alphas(), Vec2(1, 1));
    // Position 0 is the end of the list, so only the fade at its start stays.
    view.SetVerticalPosition(0);
    RunFrames(1);
    EXPECT_EQ(alphas(), Vec2(1, 0));
}

TEST_F(WidgetsTest, ADropdownPicksAnOptionAndATouchBesideItOnlyCloses) {
    auto& dropdown = kit::Dropdown(screen, {"Low", "Medium", "High"});
    Tap(Middle);
    Tap(TapPointOf(*screen.FindDescendant("High")).value());
    EXPECT_EQ(dropdown.Value(), 2);
    Tap(Middle);
    // Lies outside the list, so it closes it without choosing.
    Tap({10, 10});
    EXPECT_EQ(dropdown.Value(), 2);
    // High is the current value, so a node called Low could only belong to a list still open.
    EXPECT_FALSE(screen.FindDescendant("Low"));
}

TEST_F(WidgetsTest, TheSixteenthWorldTextReusesTheFirstWhateverItsRarity) {
    auto& texts = screen.Add<FloatingText>();
    // Takes the first of 15 places. Of the texts below, 0 to 13 fill the other 14, and the last
    // one, 14, comes round to the first place again. It must show nothing left over from the
    // rolling text.
    texts.LaunchWorldSpace("first", {}, -1, 1, FloatingText::TextAnimation::Roll);
    RunSeconds(0.5);
    for (int i = 0; i < 15; ++i) texts.LaunchWorldSpace(std::to_string(i), {}, 99, 2);
    RunSeconds(0.15);
    const auto shown = Scene::Root().GetAllInChildren<Text>();
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown[0]->GetText(), "14");
    // Rarity 99 is beyond the table and gets its last colour.
    EXPECT_EQ(shown[0]->color, Config().rarityTextColors.back());
    EXPECT_FLOAT_EQ(shown[0]->node().Scale().x, 2);
}

TEST_F(WidgetsTest, FarHitsGrowButNoneOutgrowsAGatesValue) {
    NewNode().Add<Camera>();
    auto& texts = screen.Add<FloatingText>();
    const auto shownSize = [&](float size, float distance) {
        texts.LaunchWorldSpace("9", {0, 0, distance}, 0, size);
        RunSeconds(0.15);
        // Five launches stay below the 15 places, so the newest text is the last one found.
        return Scene::Root().GetAllInChildren<Text>().back()->node().Scale().x;
    };
    // Near, a pet's hit is twice a troop's; far off both grow, the pet's only up to the largest size.
    EXPECT_FLOAT_EQ(shownSize(1, 10), 1);
    EXPECT_FLOAT_EQ(shownSize(2, 10), 2);
    EXPECT_FLOAT_EQ(shownSize(1, 38), 2);
    // Distance doubles a size of 1 to 2, but the same doubling of 2 would give 4 and is held at
    // 2.5.
    EXPECT_FLOAT_EQ(shownSize(2, 38), 2.5f);
    // The limit holds near the camera too.
    EXPECT_FLOAT_EQ(shownSize(3.2f, 10), 2.5f);
}

TEST_F(WidgetsTest, TheBubbleStaysOnScreenUntilTheInterfaceIsTouched) {
    // Gives the touch at 50, 50 something to hit. The middle of the screen has nothing under it,
    // so a tap there leaves the bubble open.
    AddPlate(screen, {{0, 0}, {100, 100}});
    auto& popup = BuildItemDescriptionPopup(screen);
    // So near the corner, a bubble that was not moved inwards would reach past the edge.
    popup.ShowPopup("A long description of an item that lies in the corner of the screen.", {700, 1250});
    Tap(Middle);
    RunSeconds(0.4);
    EXPECT_EQ(VisibleTexts().size(), 1u);
    EXPECT_TRUE(Encloses(Screen::Bounds(), Screen::RectOf(*popup.bubble)));
    Tap({50, 50});
    EXPECT_TRUE(VisibleTexts().empty());
}

TEST_F(WidgetsTest, OverlappingBlinksEndWhite) {
    auto& coins = BuildCoinCountIndicator(screen);
    coins.IndicateRed();
    RunSeconds(0.1);
    // Starts while the first blink still colours the text. Taking that colour as the one to return
    // to would leave the text tinted.
    coins.IndicateRed();
    RunSeconds(2.2);
    EXPECT_EQ(coins.coinCountText->color, Color::White);
}

TEST_F(WidgetsTest, ALevelStartClosesWhatAsksForIt) {
    screen.Add<CloseWhenLevelStart>();
    game.OnLevelStarted.Invoke(0);
    EXPECT_FALSE(screen.IsActive());
}

TEST_F(WidgetsTest, ARollLoopsAndWrapsUnlessItRunsByFrames) {
    ImageRoller& roller = BuildRollingPattern(screen);
    // 7.5 seconds are 15 rolls of 0.1 in 0.5 seconds each, 1.5 in all, which wraps to 0.5.
    roller.RollBy({0.1f, 0}, 0.5f, true);
    RunSeconds(7.5);
    EXPECT_NEAR(roller.image->tileOffset.x, 0.5f, 0.01f);

    roller.backend = ImageRoller::Backend::Frames;
    // Run by frames, the roll ignores both the loop and the ease: from 0.5 it is halfway, at 0.6,
    // after half a second, and it stays at 0.7 once the second is over.
    roller.RollBy({0.2f, 0}, 1, true, Ease::OutBack);
    RunSeconds(0.5);
    EXPECT_NEAR(roller.image->tileOffset.x, 0.6f, 0.015f);
    RunSeconds(2);
    EXPECT_NEAR(roller.image->tileOffset.x, 0.7f, 0.01f);
}

TEST_F(WidgetsTest, NoStarIsSharedAfterBeingEnabledAgain) {
    StarPulseEffect& effect = BuildStarPulse(screen, 3);
    effect.minDuration = effect.maxDuration = 2;
    RunSeconds(2);
    // Two rounds of off and on without a frame between them, so routines that were not stopped
    // would run beside the new ones.
    for (const bool enabled : {false, true, false, true}) effect.SetEnabled(enabled);

    // A star taken by a second routine would jump while it shines.
    std::map<Node*, Vec3> places;
    int mostShining = 0;
    for (int frame = 0; frame < 900; ++frame) {
        RunFrames(1);
        for (const auto& star : effect.starRects) {
            // A star this small counts as gone out, and it may shine at another place next time.
            if (star->Scale().x < 0.1f) {
                places.erase(star.Get());
            } else {
                // emplace keeps the entry that is already there, so the position is compared with
                // the one where this shining began.
                ASSERT_EQ(places.emplace(star.Get(), star->Position()).first->second, star->Position());
            }
        }
        mostShining = std::max(mostShining, Count(places));
    }
    // More than three would mean that old routines still run, fewer that one was lost.
    EXPECT_EQ(mostShining, 3);
}

TEST_F(WidgetsTest, ThePointerShowsAtTheEdgeOnlyForWhatIsOutOfView) {
    NewNode().Add<Camera>();
    auto& indicator = Scene::Root().AddChild("Giant", {-50, 0, 10}).Add<OffScreenObjectIndicator>(screen);
    RunFrames(1);
    // The node is far to the left, so the pointer stands 60 from the left edge at half height.
    EXPECT_EQ(Vec2(indicator.Pointer().Position()), Vec2(60, 640));
    EXPECT_EQ(indicator.Pointer().Scale().x, 1);
    indicator.node().SetPosition({0, 0, 10});
    RunFrames(1);
    // The pointer is hidden by its scale.
    EXPECT_EQ(indicator.Pointer().Scale().x, 0);
}

TEST_F(WidgetsTest, TheNeonGlowIsCappedByTheShorterSide) {
    // The frame is five times as wide as high, so measuring by the wrong side would change the
    // shares.
    const auto shares = AddRect(screen, {{}, {300, 60}}).Add<NeonFrameInnerGlowUI>().GetProportions();
    EXPECT_FLOAT_EQ(shares.radius, 0.3f);
    EXPECT_FLOAT_EQ(shares.glowWidth, 0.5f);
}

}  // namespace
}  // namespace qs
