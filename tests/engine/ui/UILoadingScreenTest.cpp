/*
 * Checks when the loading screen hides after Stop(): at once without an animator, or after the
 * "Out" animation with one. The screen's own object is what gets activated and deactivated, so the
 * tests read its active state between stepped frames.
 */
#include "PlexaRunnerEngine/ui/UILoadingScreen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/UiTestTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Resources.h"
#include "platform/loop/Application.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine::testing {
namespace {

// Animators/LoadingScreen plays "In" and "Out" for 0.25 s each at 40 frames a second.
class UILoadingScreenTest : public ::testing::Test {
  protected:
    UILoadingScreenTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "ui") {
        platform::Application::SetTargetFrameRate(40);
    }

    // The object sleeps while it is put together, so the animator and its controller are in place
    // when the screen wakes.
    UILoadingScreen* Create(bool animated) {
        platform::GameObject* object = world.Create("Loading");
        object->SetActive(false);
        if (animated)
            object->AddComponent<platform::Animator>()->SetRuntimeAnimatorController(
                platform::Resources::Load<platform::AnimatorController>("Animators/LoadingScreen"));
        auto* screen = object->AddComponent<UILoadingScreen>();
        object->SetActive(true);
        return screen;
    }

    platform::testing::TestWorld world;
};

TEST_F(UILoadingScreenTest, WithoutAnimatorItHidesAtOnce) {
    UILoadingScreen* screen = Create(false);
    screen->gameObject()->SetActive(false);
    screen->StartLoading();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    screen->Stop();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(UILoadingScreenTest, WithAnAnimatorItHidesOnceItsOutAnimationHasPlayed) {
    UILoadingScreen* screen = Create(true);
    screen->StartLoading();
    // 12 frames are 0.3 s, past the 0.25 s of "In".
    world.StepFrames(12);
    screen->Stop();
    // 4 frames are 0.1 s, so "Out" is still playing; with 10 more it is 0.35 s, past its end.
    world.StepFrames(4);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    world.StepFrames(10);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(screen->animator->enabled());
}

TEST_F(UILoadingScreenTest, ItOutlivesSceneLoads) {
    UILoadingScreen* screen = Create(false);
    // Objects in the kept scene are not tied to a loaded one, so membership is checked without
    // loading a scene.
    EXPECT_EQ(screen->gameObject()->scene(), platform::World::kKeptScene);
}

}  // namespace
}  // namespace PlexaRunnerEngine::testing
