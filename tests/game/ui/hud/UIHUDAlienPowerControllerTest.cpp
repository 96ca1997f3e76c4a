/*
 * Checks the recharge gauge against stepped world time: how its fill image grows once shown, and
 * how hiding it switches its container off only after a delay. The fixture wires the gauge by
 * hand, with the image and an animator on the container, and initialises it before each test
 * drives it through Show, Hide and time steps.
 */
#include <gtest/gtest.h>

#include "game/ui/hud/UIHUDAlienPowerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"

namespace Vorta {
namespace {

class PowerGauge : public ::testing::Test {
  protected:
    PowerGauge() {
        platform::GameObject* object = world.Create("Power");
        gauge = object->AddComponent<UIHUDAlienPowerController>();
        container = world.Create("Container", object);
        container->AddComponent<platform::Animator>();
        gauge->FillImage = container->AddComponent<platform::Image>();
        gauge->Init(true);
    }

    platform::testing::TestWorld world;
    UIHUDAlienPowerController* gauge = nullptr;
    platform::GameObject* container = nullptr;
};

TEST_F(PowerGauge, FillsOverItsRechargeTimeAndStaysFull) {
    EXPECT_FALSE(container->activeSelf()) << "starts hidden";
    gauge->Show();
    EXPECT_TRUE(container->activeSelf());
    world.StepSeconds(1.5);
    EXPECT_NEAR(gauge->FillImage->fillAmount(), 0.5f, 0.05f);
    // This brings the total to 4.5 seconds, past the full recharge, so the exact checks below show
    // that fill and time stop at their ends.
    world.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(gauge->FillImage->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(gauge->CurrentRechargeTime, gauge->RechargeTime);
}

TEST_F(PowerGauge, HiddenContainerGoesOffASecondLaterUnlessShownAgain) {
    gauge->Show();
    gauge->Hide();
    EXPECT_FALSE(gauge->IsActive);
    world.StepSeconds(0.9);
    EXPECT_TRUE(container->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(container->activeSelf());

    gauge->Show();
    gauge->Hide();
    world.StepSeconds(0.5);
    gauge->Show();
    // Ends 1.5 seconds after the second Hide, past its one-second delay.
    world.StepSeconds(1.0);
    EXPECT_TRUE(container->activeSelf()) << "the earlier hide is not carried out late";
    EXPECT_TRUE(gauge->IsActive);
}

}  // namespace
}  // namespace Vorta
