/*
 * Steers the player with simulated fingers and checks where it ends up, also after bounces, a
 * change of bounds and walls. SetUp starts the level by pressing in the middle of the screen and
 * keeps that finger down, so SteerTo moves are measured from there.
 */
#include "crowd_fixture.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "game/core/game_mode.h"
#include "game/run/player/gm_player.h"
#include "game/run/player/linear_character_controller.h"

namespace qs {
namespace {

class SteeringTest : public CrowdFixture {
protected:
    /// Starts the level with a finger that stays down in the middle of the screen.
    void SetUp() override {
        LaunchOnEmptyRoad();
        Input::Press(0, At(0.5f));
        game.Step(2);
        ASSERT_EQ(CurrentGameState(), GameState::Playing);
    }

    static Vec2 At(float share) { return Screen::Size() * Vec2(share, 0.5f); }
    static LinearCharacterController& Controller() { return *LinearCharacterController::Instance(); }
    static Vec3 Position() { return GMPlayer::Instance()->node().Position(); }

    // Waits for the player to catch up with the finger before its x is read.
    float SteerTo(float share, int finger = 0) {
        Input::Move(finger, At(share));
        game.Wait(0.5);
        return Position().x;
    }
};

TEST_F(SteeringTest, TheFirstFingerSteersWithinTheBoundsFromWhereItWentDown) {
    // A full screen width is worth 14 units, so a tenth gives 1.4. The right edge would give 7 but
    // stops at the bound of 5.5.
    EXPECT_NEAR(SteerTo(0.6f), 1.4f, 0.01f);
    EXPECT_NEAR(SteerTo(1), 5.5f, 0.01f);
    EXPECT_NEAR(SteerTo(0.25f), -3.5f, 0.01f);
    Input::Press(1, At(0.1f));
    // A second finger must not steer while the first is down.
    EXPECT_NEAR(SteerTo(0.9f, 1), -3.5f, 0.01f);

    Input::CancelTouches();
    game.Step(3);
    Input::Press(0, At(0.8f));
    game.Step(2);
    // The new press does not move the player. It counts from -3.5, and a tenth more gives -2.1.
    EXPECT_NEAR(SteerTo(0.9f), -2.1f, 0.01f);
}

TEST_F(SteeringTest, ABounceIsNotRestartedAndGivesTheSpeedBack) {
    const float speed = Controller().movementSpeed;
    const float z = Position().z;
    Controller().BounceBack(5, 1, 0.4f);
    game.Wait(0.2);
    // This call comes in mid-bounce and must be ignored, or the player would land more than 5
    // units back.
    Controller().BounceBack(5, 1, 0.4f);
    game.WaitUntil([] { return !Controller().IsBouncingBack(); }, "the landing");
    EXPECT_NEAR(Position().z, z - 5, 0.01f);
    EXPECT_EQ(Controller().movementSpeed, speed);

    Controller().SpeedUpPlayer();
    game.Wait(0.1);
    Controller().ResetMovementSpeed();
    game.Wait(0.5);
    EXPECT_EQ(Controller().movementSpeed, speed);
}

TEST_F(SteeringTest, AMovedCorridorLeavesThePlayerWhereItCanStay) {
    SteerTo(0.6f);
    Controller().ChangeBounds({0, 6}, 0.3f);
    game.Wait(1);
    // 1.4 lies within the new bounds, so the player stays; steering to the left edge then ends at
    // 0.
    EXPECT_NEAR(Position().x, 1.4f, 0.01f);
    EXPECT_NEAR(SteerTo(0), 0, 0.01f);
}

/// Throws the player back, as a wall does to a shield.
class WallPiece : public Interactable {
public:
    explicit WallPiece(int& touches) : touches_(touches) {}
    bool IsWallPiece() const override { return true; }
    void Interact(Node& /*interactor*/) override {
        // Only the first touch throws the player back; the later ones are just counted.
        if (++touches_ == 1) LinearCharacterController::Instance()->BounceBack(10, 1, 0.35f);
    }

private:
    int& touches_;
};

TEST_F(SteeringTest, RunningIntoAWallIsOneTouchHoweverManyPiecesAreMet) {
    int touches = 0;
    // The pieces are 2 wide and meet at x 0, where the player runs, so it hits both at once.
    for (const float x : {-1, 1}) {
        Node& piece = Scene::Root().AddChild("Piece", {x, 1, 6});
        piece.Add<BoxCollider>(Vec3(2));
        piece.Add<WallPiece>(touches);
    }
    game.Wait(1.5);
    EXPECT_EQ(touches, 1);
    game.Wait(1.5);
    // Thrown back 10 units, the player runs up again and touches the wall a second time.
    EXPECT_EQ(touches, 2);
}

}  // namespace
}  // namespace qs
