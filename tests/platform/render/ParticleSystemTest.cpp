/*
 * Checks how long a particle system counts as alive and playing as it is played, paused, stopped
 * and cleared. A system can outlive its emission by one particle lifetime, so the tests step the
 * world to just before and just after a computed end and compare both flags. Most systems come
 * from Make, which leaves them stopped; the last test builds its own to see the default start.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// The default frame rate gives 1/30 s frames; margins of a few frames keep clear of rounding.
constexpr double kFrame = 1.0 / 30.0;

class Particles : public ::testing::Test {
  protected:
    // A stopped system, set up before anything plays it.
    ParticleSystem* Make(const std::string& name, float duration, bool loop, float lifetime,
                         GameObject* parent = nullptr) {
        GameObject* object = world_.Create(name, parent);
        // A new system plays on awake by default, so the object is inactive until the settings are
        // in place. The final false in them keeps the activation below from starting it.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main() = {duration, loop, lifetime, false};
        object->SetActive(true);
        return system;
    }

    TestWorld world_;
};

TEST_F(Particles, AliveForDurationPlusLifetimeThenStopsByItself) {
    ParticleSystem* burst = Make("burst", 1.f, false, 0.5f);
    EXPECT_FALSE(burst->IsAlive());
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_TRUE(burst->IsAlive()) << "alive as soon as it plays";

    // The end is at 1 + 0.5 = 1.5 s. Three frames are 0.1 s, so the first check is at about 1.4 s
    // and the second, six frames later, at about 1.6 s.
    world_.StepSeconds(1.5 - 3 * kFrame);
    EXPECT_TRUE(burst->IsAlive());
    EXPECT_TRUE(burst->isPlaying()) << "still playing while its particles live";
    // Without looping the time halts at the duration while the last particles live on.
    EXPECT_FLOAT_EQ(burst->time(), 1.f);
    world_.StepSeconds(6 * kFrame);
    EXPECT_FALSE(burst->IsAlive());
    EXPECT_FALSE(burst->isPlaying());
}

TEST_F(Particles, LoopingStaysAliveUntilEmissionStopsThenRunsOut) {
    ParticleSystem* smoke = Make("smoke", 1.f, true, 0.5f);
    smoke->Play();
    // Ten full cycles of 1 s and a fifth of the next, hence the 0.2 below.
    world_.StepSeconds(10.2);
    EXPECT_TRUE(smoke->IsAlive());
    EXPECT_NEAR(smoke->time(), 0.2f, 1e-3f) << "time runs within the cycle";

    smoke->emission().enabled = false;
    EXPECT_TRUE(smoke->IsAlive()) << "the last particles are still out";
    // The last particle lives at most 0.5 s after emission ends, and the three extra frames carry
    // the check past that.
    world_.StepSeconds(0.5 + 3 * kFrame);
    EXPECT_FALSE(smoke->IsAlive());
    EXPECT_TRUE(smoke->isPlaying()) << "a looping system keeps playing without emission";
}

TEST_F(Particles, StopLetsParticlesLiveOutClearRemovesThem) {
    ParticleSystem* sparks = Make("sparks", 5.f, true, 0.5f);
    sparks->Play();
    world_.StepSeconds(1.0);
    sparks->Stop();
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_TRUE(sparks->IsAlive());
    // About 0.4 s after the stop the last particles still have time left, so it is Clear that ends
    // them below.
    world_.StepSeconds(0.5 - 3 * kFrame);
    EXPECT_TRUE(sparks->IsAlive());
    sparks->Clear();
    EXPECT_FALSE(sparks->IsAlive());

    sparks->Play();
    EXPECT_FLOAT_EQ(sparks->time(), 0.f) << "a stopped system restarts";
    sparks->Clear();
    EXPECT_TRUE(sparks->IsAlive()) << "cleared while playing, it goes on emitting";
}

TEST_F(Particles, PauseFreezesAndPlayResumes) {
    ParticleSystem* burst = Make("burst", 1.f, false, 0.5f);
    burst->Play();
    world_.StepSeconds(0.5);
    burst->Pause();
    EXPECT_TRUE(burst->isPaused());
    EXPECT_FALSE(burst->isPlaying());
    const float paused = burst->time();
    // Much longer than the 1.5 s the burst lives in all, so a clock that kept running would have
    // ended it.
    world_.StepSeconds(5.0);
    EXPECT_EQ(burst->time(), paused);
    EXPECT_TRUE(burst->IsAlive());

    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    // Half a second was used up before the pause, which leaves 0.5 s of emission and 0.5 s of
    // lifetime.
    world_.StepSeconds(0.5 + 0.5 - 3 * kFrame);
    EXPECT_TRUE(burst->IsAlive()) << "the pause did not count";
    world_.StepSeconds(6 * kFrame);
    EXPECT_FALSE(burst->IsAlive());
}

TEST_F(Particles, ChildrenFollowWithChildrenAndCountTowardsAlive) {
    ParticleSystem* root = Make("root", 0.2f, false, 0.1f);
    ParticleSystem* child = Make("child", 2.f, false, 0.5f, root->gameObject());
    ParticleSystem* hidden = Make("hidden", 2.f, false, 0.5f, root->gameObject());
    hidden->gameObject()->SetActive(false);

    // With false the call applies to this system alone; without an argument it includes the
    // children.
    root->Play(false);
    EXPECT_FALSE(child->isPlaying());
    // Puts the root back to stopped and empty, so the next Play starts it from the beginning.
    root->Stop(false);
    root->Clear(false);

    root->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(hidden->isPlaying()) << "inactive systems do not play";
    // By now the root is past its 0.2 + 0.1 s, while the child emits for 2 s, so only the call
    // that includes children reports life.
    world_.StepSeconds(1.0);
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive()) << "a child still emits";

    root->Stop();
    EXPECT_FALSE(child->isPlaying());
    // Stop ends the child's emission but leaves its particles, so Clear has to reach the child as
    // well.
    root->Clear();
    EXPECT_FALSE(root->IsAlive());
}

TEST_F(Particles, PlayOnAwakeRestartsOnEachActivationAndDeactivationClears) {
    GameObject* object = world_.Create("effect");
    // The object is active, so the component wakes, and starts playing, as soon as it is added.
    auto* effect = object->AddComponent<ParticleSystem>();
    EXPECT_TRUE(effect->isPlaying()) << "plays on awake by default";
    world_.StepSeconds(1.0);
    object->SetActive(false);
    EXPECT_FALSE(effect->IsAlive());
    object->SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
    // The time is back at 0, so activation begins anew and does not resume where the effect was
    // cut off.
    EXPECT_FLOAT_EQ(effect->time(), 0.f);
}

}  // namespace
}  // namespace platform::testing
