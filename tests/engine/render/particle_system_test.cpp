/*
 * One effect serves all the tests: a burst of 5, then 10 particles a second for one second, each
 * living for 2 seconds. The expected counts follow from these numbers as simulated time is
 * stepped.
 */
#include "engine/render/particle_system.h"

#include "engine/render/quality.h"
#include "support/engine_test.h"

namespace qs {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    EffectData effect{.duration = 1, .emitters = {{.burst = 5, .rate = 10, .life = {2, 2}, .velocity = {0, 0, 1}}}};
};

TEST_F(ParticleSystemTest, EmitsAlikeAtEveryQualityAndThenRemovesItself) {
    for (int level : {Quality::Low, Quality::High}) {
        Quality::SetLevel(level);
        const Ref<ParticleSystem> system = NewNode().Add<ParticleSystem>(effect, WhenDone::Destroy);
        RunSeconds(1.5);
        // 5 + 10 * 1 = 15, with the burst still alive at 1.5 seconds. By 3.1 the last particle is
        // gone too, and the system with it.
        EXPECT_EQ(system->ParticleCount(), 15);
        RunSeconds(1.6);
        EXPECT_FALSE(system);
    }
}

TEST_F(ParticleSystemTest, ALoopLastsUntilStoppedAndStartsAfreshWhenReused) {
    effect.loop = true;
    auto& system = NewNode().Add<ParticleSystem>(effect, WhenDone::Deactivate);
    RunSeconds(5);
    // Ten a second living two seconds makes 20; the burst does not come again with each loop.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    system.Stop();
    RunSeconds(2.1);
    EXPECT_FALSE(system.node().IsActive());
    system.node().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(system.ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, EachParticleHitsOnceEvenIfTheHitDestroysTheSystem) {
    int hits = 0;
    const Ref<ParticleSystem> system = NewNode().Add<ParticleSystem>(effect);
    system->node().SetScale(10);
    system->collide = [&](Vec3 from, Vec3 to) {
        if (from.z > 5 || to.z <= 5) return false;
        if (++hits == 8) system->node().Destroy();
        return true;
    };
    RunSeconds(0.55);
    // Scaled by 10, a particle reaches z = 5 after half a second, so only the burst has crossed.
    // The eighth hit destroys the system from inside its own callback, and none of the other 15
    // particles may report after that.
    EXPECT_EQ(hits, 5);
    RunSeconds(3);
    EXPECT_EQ(hits, 8);
}

}  // namespace
}  // namespace qs
