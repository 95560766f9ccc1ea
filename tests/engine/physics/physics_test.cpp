/*
 * Checks ray casts, overlaps, triggers and rigid bodies with small scenes laid out along the z
 * axis. Disabling or destroying a collider shows in queries at once, while moving a node or
 * changing its layer needs a frame to reach the physics world. The numbers are chosen so that a
 * shape just touches or just misses.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    // The default box is 2 wide, so it reaches 1 to each side of its position.
    static Collider& Box(std::string name, Vec3 position, Vec3 size = Vec3(2)) {
        return Scene::Root().AddChild(std::move(name), position).Add<BoxCollider>(size);
    }

    // Returns names in the order in which RaycastAll gives the hits, so the tests check the
    // sorting as well.
    static std::vector<std::string> Ahead(Vec3 origin, float length, LayerMask mask = AllLayers) {
        std::vector<std::string> names;
        for (const auto& hit : Physics::RaycastAll(origin, Axis::Forward, length, mask)) {
            names.push_back(hit.collider->node().name);
        }
        return names;
    }

    // The collider's own node carries the trigger, so the log shows what this collider meets.
    Trigger& Record(Collider& collider) {
        Trigger& trigger = collider.node().Add<Trigger>(collider);
        trigger.OnTriggerEnter.Add(trigger, [this](Collider& other) { log.push_back("enter " + other.node().name); });
        trigger.OnTriggerStay.Add(trigger, [this](Collider& other) { log.push_back("stay " + other.node().name); });
        trigger.OnTriggerExit.Add(trigger, [this](Collider& other) { log.push_back("exit " + other.node().name); });
        return trigger;
    }

    std::vector<std::string> log;
};

TEST_F(PhysicsTest, RaysHitInOrderWithinLengthAndMaskButNotWhatTheyStartIn) {
    Box("far", {0, 0, 20}).node().layer = 3;
    // Spans x from -0.1 to 1.9 and so crosses the ray at x = 0; the box beside it starts at 0.1
    // and is missed.
    Box("near", {0.9f, 0, 5});
    Box("beside", {1.1f, 0, 8});
    Scene::Root().AddChild("ball", {0, 0, 12}).Add<SphereCollider>(1.5f);

    EXPECT_THAT(Ahead({}, 50), ElementsAre("near", "ball", "far"));
    // The front of the far box is at 19, just out of reach.
    EXPECT_THAT(Ahead({}, 18.9f), ElementsAre("near", "ball"));
    EXPECT_THAT(Ahead({}, 50, MaskOf(3)), ElementsAre("far"));
    // Starts inside the near box, which spans z from 4 to 6 and is therefore left out.
    EXPECT_THAT(Ahead({0, 0, 4.5f}, 50), ElementsAre("ball", "far"));
    EXPECT_THAT(Ahead({0, 0, 11}, 50), ElementsAre("far"));
    EXPECT_FLOAT_EQ(Physics::Raycast({}, Axis::Forward, 50)->distance, 4);
    // The ball at 12 has a radius of 1.5, so its surface is met at 10.5.
    EXPECT_FLOAT_EQ(Physics::Raycast({0, 0, 7}, Axis::Forward, 50)->point.z, 10.5f);
    // The nearest that a filter takes, past nearer ones that it refuses.
    const auto notNear = [](const Collider& collider) { return collider.node().name != "near"; };
    EXPECT_EQ(Physics::Raycast({}, Axis::Forward, 50, AllLayers, notNear)->collider->node().name, "ball");
    // Within 4.5 there is only the near box, which the filter refuses.
    EXPECT_FALSE(Physics::Raycast({}, Axis::Forward, 4.5f, AllLayers, notNear));

    // A collider that changes its layer is found on its new one from the next frame on.
    Physics::Raycast({}, Axis::Forward, 50)->collider->node().layer = 3;
    RunFrames(1);
    EXPECT_THAT(Ahead({}, 50, MaskOf(3)), ElementsAre("near", "far"));
    EXPECT_THAT(Ahead({}, 50, MaskOf(0)), ElementsAre("ball"));
}

TEST_F(PhysicsTest, CollidersFollowTheirNodesAndLeaveWithThem) {
    Node& parent = NewNode();
    // Lies lengthwise beside the ray, with x from 2.5 to 3.5. Turned by 90 degrees it spans x from
    // -1 to 7 and blocks the ray.
    Collider& plank = parent.AddChild("plank", {3, 0, 10}).Add<BoxCollider>(Vec3(1, 1, 8));
    EXPECT_THAT(Ahead({}, 50), IsEmpty());

    plank.node().SetLocalEuler({0, 90, 0});
    RunFrames(1);
    EXPECT_THAT(Ahead({}, 50), ElementsAre("plank"));

    plank.SetEnabled(false);
    // No frame is run here: switching the collider off must count at once.
    EXPECT_THAT(Ahead({}, 50), IsEmpty());
    plank.SetEnabled(true);
    // A scale of zero leaves no volume to hit, and it must not break the shape for when the scale
    // returns.
    parent.SetScale(0);
    EXPECT_THAT(Physics::OverlapSphere({}, 50), IsEmpty());

    parent.SetScale(1);
    RunFrames(1);
    EXPECT_EQ(Physics::OverlapSphere({}, 50).size(), 1u);
    parent.Destroy();
    EXPECT_THAT(Physics::OverlapSphere({}, 50), IsEmpty());
}

TEST_F(PhysicsTest, SphereOverlapsMeasureToTheSurfaceNotToTheBounds) {
    const Ref<Collider> touched = Box("touched", {0, 0, 7.9f});
    const Ref<Collider> nearest = Box("nearest", {1, 0, 0});
    Box("corner", {6, 0, 6});
    // The nearest comes first, although it was created second. The touched box begins at 6.9,
    // inside the radius of 7; the corner box begins at (5, 0, 5), about 7.07 away, although its
    // bounds overlap those of the sphere.
    EXPECT_THAT(Physics::OverlapSphere({}, 7), ElementsAre(nearest, touched));
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExit) {
    Collider& player = Box("player", {}, Vec3(1));
    Record(player);
    Box("gate", {0, 0, 3});
    // Its bounds reach the player's lane; the box itself does not.
    Box("turned", {1.8f, 0, -1.8f}).node().SetLocalEuler({0, 45, 0});
    // The player reaches 0.5 ahead and the gate spans z from 2 to 4. At 1.4 they are still apart,
    // at 1.6 they meet, at 3 they stay together, and at 4.6 the player has left.
    for (const float z : {0.f, 1.4f, 1.6f, 3.f, 4.6f}) {
        player.node().SetPosition({0, 0, z});
        RunFrames(1);
    }
    EXPECT_THAT(log, ElementsAre("enter gate", "stay gate", "exit gate"));
}

TEST_F(PhysicsTest, NothingIsReportedOnceEitherColliderIsOff) {
    Collider& player = Box("player", {});
    Collider& second = Box("second", {0, 0, 1});
    Box("first", {0, 0, 0.5f});
    Box("third", {0, 0, 1.5f});
    Box("fourth", {0, 0, 1.8f});
    // Added after the recording listener, so an entry is logged before this one reacts to it. That
    // is why "enter third" still appears although it switches the player off.
    Record(player).OnTriggerEnter.Add(player, [&](Collider& other) {
        if (other.node().name == "first") second.node().Destroy();
        if (other.node().name == "third") player.SetEnabled(false);
    });
    RunFrames(3);
    // The second box was created before the first but is destroyed before its turn. The three
    // frames bring no stay or exit either, since the player is off.
    EXPECT_THAT(log, ElementsAre("enter first", "enter third"));
}

TEST_F(PhysicsTest, DebrisFliesFromABlastTumblesAndComesToRestOnTheGround) {
    Node& piece = Scene::Root().AddChild("piece", {0, 3, 1});
    RigidBody& body = piece.Add<RigidBody>();
    // The blast is below and behind the piece, so it pushes it up and forward along z.
    body.AddExplosionForce(500, {0, 2.5f, 0}, 15);
    body.AddTorque({400000, 0, 0});
    RunSeconds(0.15);
    EXPECT_GT(piece.Position().y, 3);
    // Forward starts with z = 1, so less than 0.5 means a turn of more than 60 degrees.
    EXPECT_LT(piece.Forward().z, 0.5f);

    RunSeconds(6);
    EXPECT_GT(piece.Position().z, 5);
    // At rest the centre is half a unit above the ground at height 0; the tolerance allows for
    // slight sinking or tilting.
    EXPECT_NEAR(piece.Position().y, 0.5f, 0.06f);
    piece.Destroy();
    RunFrames(1);
}

}  // namespace
}  // namespace qs
