#include <gtest/gtest.h>

#include <filesystem>

#include "game/ui/menus/UILoadingScreenController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

class UILoadingScreenControllerTest : public ::testing::Test {
  protected:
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

}  // namespace
}  // namespace Vorta
