/*
 * Drives one packaged leg enemy through its states and checks what shows on screen: the model, its
 * shadow, the sand and the camera shake. The tests force a state with ChangeState or raise the
 * death and continue events, step the world by frames or seconds, and then read the leg's objects
 * back. The fixture steps one frame before a test body runs, so the leg begins in Idle with its
 * model hidden. The reference to the leg turns false once the leg is destroyed, which is how its
 * removal is seen.
 */
#include <gtest/gtest.h>

#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"
#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/VortaBigBotLegAttackState.h"
#include "game/enemies/VortaBigBotLegEnemyController.h"
#include "game/enemies/VortaBigBotLegShadow.h"
#include "game/hero/VortaDiePlayerState.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/loop/Application.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

using platform::Vector3;
using E = PlexaRunnerEngine::EnemyStateEnum;

// The packaged leg placed at (6, 0, 100), the hero far behind it and the main camera with its
// disabled shake, on frames of 1/32 s.
class BigBotLeg : public ::testing::Test {
  protected:
    BigBotLeg() {
        // 1/32 is exact in binary floating point, so sums of frame times gain no rounding error
        // and positions can be compared closely.
        platform::Application::SetTargetFrameRate(32);
        platform::GameObject* camera = world.Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<platform::Camera>();
        shake = camera->AddComponent<PlexaRunnerEngine::CameraShake>();
        shake->SetEnabled(false);
        hero = world.Create("Hero")->AddComponent<PlexaRunnerEngine::PlayerController>();
        hero->transform()->SetPosition({7.5f, 0.f, -1000.f});
        auto* original = platform::Resources::Load<VortaBigBotLegEnemyController>(
            "ModuleObjects/Forest/MO_Forest_BigBot_Leg");
        leg = platform::Object::Instantiate(original, Vector3{6.f, 0.f, 100.f}, platform::Identity);
        world.StepFrames(1);
    }

    // Gives -1 when no state is active, so a comparison with a state id fails instead of reading
    // through an empty reference.
    int StateId() const { return leg->ActiveState ? leg->ActiveState->Id : -1; }
    Vector3 Model() const { return leg->Leg->transform()->position(); }

    platform::testing::TestWorld world;
    PlexaRunnerEngine::CameraShake* shake = nullptr;
    PlexaRunnerEngine::PlayerController* hero = nullptr;
    platform::Ref<VortaBigBotLegEnemyController> leg;
};

TEST_F(BigBotLeg, WaitingHiddenItSlidesInToItsOwnDepthAndStops) {
    ASSERT_EQ(StateId(), int(E::Idle));
    EXPECT_FALSE(leg->Leg->activeSelf());
    EXPECT_FALSE(leg->LegShadow->activeSelf());
    EXPECT_FALSE(leg->SandMesh->activeSelf());

    auto* shadow = leg->LegShadow->GetComponent<VortaBigBotLegShadow>();
    ASSERT_TRUE(shadow);
    // The offset is non-zero so that a repeated addition would show: added on each frame, 0.5
    // would have grown to 2 after four frames.
    shadow->Offset = {0.5f, 0.f, 0.f};
    const Vector3 shadowFrom = leg->LegShadow->transform()->position();
    leg->ChangeState(int(E::Advance), true);
    EXPECT_TRUE(leg->Leg->activeSelf());
    EXPECT_TRUE(leg->LegShadow->activeSelf());
    const Vector3 from = Model();
    ASSERT_LT(from.z, 100.f);
    world.StepFrames(4);
    EXPECT_FLOAT_EQ(Model().z, from.z + 4.f * leg->EnemyConfig->AdvanceSpeed / 32.f);
    world.StepSeconds(5.0);
    EXPECT_EQ(Model(), (Vector3{from.x, from.y, 100.f}));
    // Its shadow followed the leg's depth only, its offset added once, not frame after frame.
    EXPECT_EQ(leg->LegShadow->transform()->position(),
              (Vector3{shadowFrom.x + 0.5f, shadowFrom.y, 100.f}));
}

TEST_F(BigBotLeg, TheStompShakesTheCameraAndThrowsSandOnceAndStandsTheLegAtItsStompHeight) {
    leg->ChangeState(int(E::Attack), true);
    auto* stomp = dynamic_cast<VortaBigBotLegAttackState*>(leg->ActiveState.Get());
    ASSERT_TRUE(stomp);
    // Ends at the shake or after 200 frames, which is 6.25 s at this rate, so a stomp that never
    // comes fails the assertion below instead of hanging the test.
    int frames = 0;
    while (!shake->enabled() && frames++ < 200) world.StepFrames(1);
    ASSERT_TRUE(shake->enabled());
    EXPECT_FLOAT_EQ(Model().y, stomp->MaxHeightLeg);
    EXPECT_TRUE(leg->SandMesh->activeSelf());
    // Sinking below again does it no more.
    shake->SetEnabled(false);
    // Both signs of the stomp are now cleared by hand, so a second effect within the next 64
    // frames would turn them on again.
    leg->SandMesh->SetActive(false);
    world.StepSeconds(2.0);
    EXPECT_FALSE(shake->enabled());
    EXPECT_FALSE(leg->SandMesh->activeSelf());
    EXPECT_LT(Model().y, 0.f);
}

TEST_F(BigBotLeg, TheDestroyStateRemovesTheLegOnceTheHeroIsFivePast) {
    leg->ChangeState(int(E::Destroy), true);
    // The distance is measured from the state's own object. At 4.9 past it the leg must stay and
    // at exactly 5 it must go, so the limit is inclusive.
    const float at = leg->ActiveState->transform()->position().z;
    hero->transform()->SetPosition({7.5f, 0.f, at + 4.9f});
    world.StepFrames(2);
    ASSERT_TRUE(leg);
    hero->transform()->SetPosition({7.5f, 0.f, at + 5.f});
    world.StepFrames(2);
    EXPECT_FALSE(leg);
}

TEST_F(BigBotLeg, TheHerosDeathMakesItLeaveAndTheContinueHidesItAndRearmsItsDetectors) {
    auto* detectors = leg->GetComponent<PlexaRunnerEngine::EnemyDetectors>();
    ASSERT_TRUE(detectors);
    // Without a death a continue changes nothing.
    leg->ChangeState(int(E::Advance), true);
    // Switched off by hand, the detectors must stay off through this first continue and be on
    // again after the second one, which follows a death.
    for (auto& entry : detectors->DetectorsData) entry.IsActive = false;
    UI_ContinueGameController::OnContinueGame.Raise();
    world.StepSeconds(1.0);
    EXPECT_EQ(StateId(), int(E::Advance));
    EXPECT_FALSE(detectors->DetectorsData.front().IsActive);

    VortaDiePlayerState::OnPlayerDied.Raise();
    EXPECT_TRUE(leg->isKadeDead);
    world.StepFrames(2);
    EXPECT_TRUE(leg->Animator->GetCurrentAnimatorStateInfo(0).IsName(
        VortaBigBotLegEnemyController::LEAVE_TRIGGER));
    UI_ContinueGameController::OnContinueGame.Raise();
    // The return to Idle is delayed: the leg is still in Advance after 0.4 s and has changed by
    // 0.6 s.
    world.StepSeconds(0.4);
    EXPECT_EQ(StateId(), int(E::Advance));
    world.StepSeconds(0.2);
    EXPECT_EQ(StateId(), int(E::Idle));
    EXPECT_FALSE(leg->Leg->activeSelf());
    EXPECT_FALSE(leg->isKadeDead);
    for (const auto& entry : detectors->DetectorsData) EXPECT_TRUE(entry.IsActive);
}

}  // namespace
}  // namespace Vorta::testing
