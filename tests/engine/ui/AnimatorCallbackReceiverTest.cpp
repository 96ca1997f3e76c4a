/*
 * Plays animator states by trigger and checks what a receiver above the animator hears from the
 * listeners on those states. Stepping the world advances the animator; a listener that reaches its
 * point or the end of its state calls the receiver, which raises an event and runs the matching
 * one-shot callback. The fixture's subscriptions record the events in `updatedAt` and `finished`,
 * which add up over a test until cleared.
 */
#include "PlexaRunnerEngine/ui/AnimatorCallbackReceiver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/UiTestTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Resources.h"
#include "platform/loop/Application.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine::testing {
namespace {

using platform::Animator;
using platform::AnimatorStateInfo;

// A receiver on a parent object, animated from a child by tests/data/ui/Animators/Points.json
// at 40 frames a second: each trigger plays a state whose listener has the points of its name.
class AnimatorCallbackReceiverTest : public ::testing::Test {
  protected:
    AnimatorCallbackReceiverTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "ui") {
        platform::Application::SetTargetFrameRate(40);
        platform::GameObject* root = world.Create("Window");
        receiver = root->AddComponent<AnimatorCallbackReceiver>();
        animator = world.Create("Body", root)->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(
            platform::Resources::Load<platform::AnimatorController>("Animators/Points"));
        // Both subscriptions are made before the first frame is stepped, so the records cover the
        // animator's whole run.
        receiver->OnAnimationUpdated.Subscribe(
            [this](AnimatorCallbackReceiver*, Animator*, const AnimatorStateInfo& info, int) {
                updatedAt.push_back(info.normalizedTime);
            });
        receiver->OnAnimationFinished.Subscribe([this](AnimatorCallbackReceiver*, Animator*,
                                                       const AnimatorStateInfo&,
                                                       int) { ++finished; });
        world.StepFrames(1);
    }

    // Plays the state of that trigger to its end and one step beyond.
    void Play(const std::string& trigger, int frames = 42) {
        animator->SetTrigger(trigger);
        world.StepFrames(frames);
    }

    platform::testing::TestWorld world;
    AnimatorCallbackReceiver* receiver = nullptr;
    Animator* animator = nullptr;
    std::vector<float> updatedAt;
    int finished = 0;
};

TEST_F(AnimatorCallbackReceiverTest, PointsCallTheReceiverOnceEachInAStateThatDoesNotLoop) {
    Play("Once");
    ASSERT_EQ(updatedAt.size(), 1u);
    EXPECT_GE(updatedAt[0], 0.5f);
    // The call comes on the first frame at or past the point. One frame is 1/40 of this state's
    // length, so the time lies from 0.5 up to, but not including, 0.525.
    EXPECT_LT(updatedAt[0], 0.5f + 1.f / 40.f);
    EXPECT_EQ(finished, 1);

    updatedAt.clear();
    Play("Start");
    ASSERT_EQ(updatedAt.size(), 1u);
    EXPECT_LT(updatedAt[0], 1.f / 40.f);
}

TEST_F(AnimatorCallbackReceiverTest, WithoutPointsOnlyTheEndIsReported) {
    Play("Bare");
    EXPECT_TRUE(updatedAt.empty());
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatorCallbackReceiverTest, AStateWithoutTheTagCallsNothing) {
    int ran = 0;
    // The one-shot callback is set as well, to show that an untagged state reaches neither the
    // event nor the callback.
    receiver->AnimationFinishedCallback = [&](AnimatorCallbackReceiver*) { ++ran; };
    Play("Plain");
    EXPECT_TRUE(updatedAt.empty());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(ran, 0);
}

TEST_F(AnimatorCallbackReceiverTest, InALoopEveryFramePastThePointCallsEveryLoop) {
    Play("Loop", 40);  // two loops of 0.5 s
    // The whole part of the normalized time counts finished loops, so the fraction is the place
    // within a loop: 1.6 is 0.6 into the second.
    for (float at : updatedAt) EXPECT_GE(at - static_cast<int>(at), 0.5f) << at;
    // A loop of 0.5 s takes 20 frames, of which about 10 lie past the halfway point. Two loops
    // give about 20 calls, and 18 leaves room for the frames at the edges.
    EXPECT_GE(updatedAt.size(), 18u);
    EXPECT_GE(updatedAt.back(), 1.5f);
    EXPECT_EQ(finished, 0);
}

TEST_F(AnimatorCallbackReceiverTest, AOneShotCallbackRunsOnceThoughTheEventIsRaisedEachTime) {
    std::vector<std::string> ran;
    receiver->AnimationUpdatedCallback = [&](AnimatorCallbackReceiver*) {
        ran.push_back("updated");
    };
    receiver->AnimationFinishedCallback = [&](AnimatorCallbackReceiver*) {
        ran.push_back("finished");
    };
    Play("Once");
    Play("Once");
    // The first Play() uses up both callbacks, so the second adds nothing here while the event
    // count still reaches 2.
    EXPECT_EQ(ran, (std::vector<std::string>{"updated", "finished"}));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(receiver->AnimationFinishedCallback);
}

// An owner that chains animations sets the next callback from inside the current one.
TEST_F(AnimatorCallbackReceiverTest, ACallbackSetWhileTheCallbackRunsWaitsForTheNextEnd) {
    std::vector<std::string> ran;
    receiver->AnimationFinishedCallback = [&](AnimatorCallbackReceiver* self) {
        ran.push_back("first");
        // This assignment must survive the call it is made from. If the receiver emptied the field
        // after running the callback instead of before, the new callback would be lost and
        // "second" would never be recorded.
        self->AnimationFinishedCallback = [&](AnimatorCallbackReceiver*) {
            ran.push_back("second");
        };
    };
    Play("Once");
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    ASSERT_TRUE(receiver->AnimationFinishedCallback);
    Play("Bare");
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AnimatorCallbackReceiverTest, ListenersFindNoReceiverOnAnUnrelatedObject) {
    // This animator has its own root object with no receiver on it or above it. The same "Once"
    // state that gives the fixture's receiver an update and an end must pass here without any
    // call.
    auto* stray = world.Create("Stray")->AddComponent<Animator>();
    stray->SetRuntimeAnimatorController(
        platform::Resources::Load<platform::AnimatorController>("Animators/Points"));
    world.StepFrames(1);
    stray->SetTrigger("Once");
    world.StepFrames(42);
    EXPECT_TRUE(updatedAt.empty());
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace PlexaRunnerEngine::testing
