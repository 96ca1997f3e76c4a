/*
 * Checks how the loading screen starts, stops and disappears, first on a hand-built object and
 * then on the packaged template. StartLoading shows the screen and Stop begins its exit: with an
 * animator the object stays for a second while the out animation plays, without one it goes at
 * once. Time passes only through the test world's steps.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/ui/menus/UILoadingScreenController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Sprite.h"

namespace Vorta {
namespace {

class UILoadingScreenControllerTest : public ::testing::Test {
  protected:
    // The animator is added before Init runs, so the controller can find it there; leaving it out
    // gives the case without an animation.
    UILoadingScreenController* Screen(bool withAnimator) {
        platform::GameObject* root = world.Create("UI_Loading");
        if (withAnimator) root->AddComponent<platform::Animator>();
        auto* screen = root->AddComponent<UILoadingScreenController>();
        screen->Init(true);
        return screen;
    }

    platform::testing::TestWorld world;
};

TEST_F(UILoadingScreenControllerTest, TheScreenGoesOneSecondAfterItsOutAnimationStarts) {
    UILoadingScreenController* screen = Screen(true);
    screen->StartLoading();
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(screen->Animator->enabled());

    screen->Stop();
    // The steps bracket the one-second delay: still visible at 0.9 seconds, gone at 1.1, with the
    // animator switched off as well.
    world.StepSeconds(0.9);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(screen->Animator->enabled());
}

TEST_F(UILoadingScreenControllerTest, WithoutAnAnimatorTheScreenGoesAtOnce) {
    UILoadingScreenController* screen = Screen(false);
    screen->StartLoading();
    screen->Stop();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(UILoadingScreenControllerTest, ThePackagedScreenShowsItsLoadingTextAndFadesOut) {
    platform::GameObject* copy =
        platform::Object::Instantiate(platform::Resources::LoadTemplate("UI/Loading/UI_Loading"));
    ASSERT_TRUE(copy);
    auto* screen = copy->GetComponentInChildren<UILoadingScreenController>(true);
    ASSERT_TRUE(screen);
    screen->Init(true);
    // Checked for null first, since two missing sprites would compare equal below.
    ASSERT_TRUE(screen->LoadingTextImage);
    ASSERT_TRUE(screen->LoadingTextImage->sprite());
    EXPECT_EQ(screen->LoadingTextImage->sprite(),
              platform::Resources::Load<platform::Sprite>("UI/Loading Texts/LoadingText"));

    screen->StartLoading();
    ASSERT_TRUE(screen->Animator);
    world.StepSeconds(0.5);
    EXPECT_TRUE(screen->Animator->GetCurrentAnimatorStateInfo(0).IsName("Loading"));
    screen->Stop();
    world.StepSeconds(0.5);
    EXPECT_TRUE(screen->Animator->GetCurrentAnimatorStateInfo(0).IsName("FadeOut"));
    // Brings the time since Stop to 1.1 seconds, just past the delay, and the root of the copy
    // must be inactive by then.
    world.StepSeconds(0.6);
    EXPECT_FALSE(copy->activeSelf());
}

}  // namespace
}  // namespace Vorta
