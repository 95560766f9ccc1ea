/*
 * Opens the wheel's popup in the launched game, then either lets a full spin run out or sets the
 * angle by hand to count the pin's flicks.
 */
#include "game/shop/popups/fortune_wheel.h"
#include "engine/ui/button.h"
#include "game/shop/popups/popup_offer.h"
#include "game/ui/screens/ui_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

class Wheel : public GameTest {
protected:
    FortuneWheel& Build() {
        Play("launch");
        PopupOffer& popup = BuildFortuneWheelPopup(*UIManager::Instance()->popupPanel);
        popup.OpenPopup();
        return *popup.node().Get<FortuneWheel>();
    }
};

TEST_F(Wheel, ItStopsInTheMiddleOfOneOfTheFirstFiveSegments) {
    // Five full turns plus the middle of a 60 degree segment: 1800 + 30 for the first and 1800 +
    // 270 for the fifth.
    EXPECT_EQ(FortuneWheel::StopAngle(0), 1830);
    EXPECT_EQ(FortuneWheel::StopAngle(4), 2070);
    FortuneWheel& wheel = Build();
    wheel.RotateWheel();
    EXPECT_FALSE(wheel.spinButton->interactable);
    EXPECT_LT(wheel.rewardIndex, 5);
    game.Wait(FortuneWheel::SpinSeconds + 1);
    EXPECT_EQ(wheel.currentAngle, FortuneWheel::StopAngle(wheel.rewardIndex));
    // A flick is due at 0 and at every 60 degrees: 31 up to 1800, then one for each further
    // segment.
    EXPECT_EQ(wheel.pinFlickCount, 31 + wheel.rewardIndex);
    // The icon it stopped on has flown over to the offer.
    EXPECT_EQ(wheel.rewards[wheel.rewardIndex]->Parent(), wheel.secondPanelImageBackgroundTransform.Get());
}

TEST_F(Wheel, ThePinFlicksAtMostOnceAnUpdateAndCatchesUpLater) {
    FortuneWheel& wheel = Build();
    // At 130 degrees the flicks for 0, 60 and 120 are due, but one update gives one, so the next
    // two updates make up the rest.
    wheel.SetAngle(130);
    EXPECT_EQ(wheel.pinFlickCount, 1);
    wheel.SetAngle(131);
    wheel.SetAngle(132);
    EXPECT_EQ(wheel.pinFlickCount, 3);
    wheel.SetAngle(133);
    EXPECT_EQ(wheel.pinFlickCount, 3);
}

}  // namespace
}  // namespace qs
