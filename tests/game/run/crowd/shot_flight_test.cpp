#include "game/run/combat/shot_flight.h"

#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace qs {
namespace {

/// A shot's legs used to be tweens of its node. Each test plays those on one node and the leg beside them, frame by
/// frame, and wants the same places, turns and sizes, and the end in the same frame.
class ShotFlightTest : public EngineTest {
protected:
    struct Played {
        int frames = 0;
        int tweenFrames = 0;
    };

    /// Plays until both have ended. `turns` compares the angles too.
    Played PlayBeside(ShotFlight flight, const Node& node, const bool& tweensEnded, bool turns = false) {
        Played played;
        Node& turned = NewNode("Turned");
        double elapsed = 0;
        while (!flight.HasEnded() || !tweensEnded) {
            if (++played.frames > 100) break;
            RunFrames(1);
            if (!flight.HasEnded()) flight.PlayAt(elapsed += Time::Delta());
            if (tweensEnded && played.tweenFrames == 0) played.tweenFrames = played.frames;
            if (flight.HasEnded() != tweensEnded) ADD_FAILURE() << "they end in different frames";
            if (flight.IsFlying()) ExpectNear(flight.Position(), node.Position(), "place", played.frames);
            ExpectNear(flight.Scale(), node.Scale(), "size", played.frames);
            if (!turns) continue;
            turned.SetEuler(flight.Turn());
            ExpectNear(turned.Forward(), node.Forward(), "heading", played.frames);
        }
        return played;
    }

    static void ExpectNear(Vec3 leg, Vec3 tweened, const char* what, int frame) {
        EXPECT_LT(glm::distance(leg, tweened), 1e-4f) << what << " in frame " << frame;
    }
};

TEST_F(ShotFlightTest, AStraightLegGrowsAndLandsAsItsTweensDid) {
    // Down the road, the length of a whole number of frames, nothing at all, and a short hop.
    for (const float length : {30.f, 60 / (60 * ShotFlight::SecondsPerUnit), 0.f, 1.5f}) {
        Node& shot = NewNode("Shot");
        const Vec3 from{1, 1.5f, 2};
        const Vec3 to = from + Vec3(0, -0.4f, length);
        bool landed = false;
        shot.SetPosition(from);
        shot.SetScale(0.4f);
        Tween::Scale(shot, 1, 0.05f);
        Tween::Move(shot, to, glm::distance(from, to) * ShotFlight::SecondsPerUnit)
            .SetEase(Ease::Linear)
            .OnComplete(shot, [&] { landed = true; });

        const ShotFlight leg = ShotFlight::Straight(from, to);
        EXPECT_EQ(leg.Scale(), Vec3(0.4f));
        const Played played = PlayBeside(leg, shot, landed);
        EXPECT_EQ(played.frames, played.tweenFrames) << length;
        EXPECT_EQ(shot.Position(), to);
        shot.Destroy();
    }
}

TEST_F(ShotFlightTest, ABounceHopsTurnsAndSwellsAsItsTweensDid) {
    for (const float yaw : {30.f, -150.f, 180.f}) {
        Node& shot = NewNode("Shot");
        const Vec3 from{0, 1, 10};
        const Vec3 to{4, 1.1f, 12};
        bool landed = false;
        shot.SetPosition(from);
        shot.SetEuler(ShotFlight::BounceStartTurn(yaw));
        shot.SetScale(1);
        const ShotFlight leg = ShotFlight::Bounce(from, to, shot.Euler(), yaw);
        Tween::PunchScale(shot, 1, 0.4f, 0, 0);
        Tween::Rotate(shot, {60, yaw, 0}, 0.3f).SetEase(Ease::Linear);
        Tween::Jump(shot, to, 8, 1, 0.4f).OnComplete(shot, [&] { landed = true; });

        const Played played = PlayBeside(leg, shot, landed, true);
        EXPECT_EQ(played.frames, 24) << yaw;
        EXPECT_GT(shot.Scale().x, 0.99f);
        shot.Destroy();
    }
}

TEST_F(ShotFlightTest, AShrinkEndsAsItsTweenDid) {
    Node& shot = NewNode("Shot");
    shot.SetScale(0.7f);
    bool gone = false;
    Tween::Scale(shot, 0, 0.1f).SetEase(Ease::InBack).OnComplete(shot, [&] { gone = true; });
    const Played played = PlayBeside(ShotFlight::Shrink(shot.Scale()), shot, gone);
    EXPECT_EQ(played.frames, 6);
    EXPECT_EQ(shot.Scale(), Vec3(0));
}

}  // namespace
}  // namespace qs
