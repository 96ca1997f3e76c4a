/*
 * Halts a skill midway through its use and then its cooldown, and checks that the state and both
 * timers hold until the pause is lifted. Pausing goes through a class-level event, so no manager
 * is created here.
 */
#include <gtest/gtest.h>

#include "game/aliens/VortaGameCharacterSkill.h"
#include "game/flow/VortaGameManager.h"
#include "platform/loop/Application.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::CharacterSkillState;

// While the game is paused neither timer moves; after it they go on from where they stood.
TEST(VortaGameCharacterSkill, TimersStandStillWhileTheGameIsPaused) {
    platform::testing::TestWorld world;
    platform::Application::SetTargetFrameRate(40);
    auto* skill = world.Create("Skill")->AddComponent<VortaGameCharacterSkill>();
    skill->SkillTime = 1.f;
    skill->FreezeTime = 1.f;
    skill->Init();
    skill->Use();
    for (const CharacterSkillState state :
         {CharacterSkillState::Using, CharacterSkillState::Freeze}) {
        SCOPED_TRACE(int(state));
        world.StepSeconds(0.5);
        ASSERT_EQ(skill->CurrentState, state);
        const float used = skill->CurrentSkillTime, cooled = skill->CurrentFreezeTime;
        VortaGameManager::OnGamePause.Raise(true);
        // Two seconds outlast either 1 s phase, so a timer that still ran would change the state.
        world.StepSeconds(2.0);
        EXPECT_EQ(skill->CurrentState, state);
        EXPECT_FLOAT_EQ(skill->CurrentSkillTime, used);
        EXPECT_FLOAT_EQ(skill->CurrentFreezeTime, cooled);
        VortaGameManager::OnGamePause.Raise(false);
        // With the 0.5 s before the pause this makes 1.1 s, just past the phase's end.
        world.StepSeconds(0.6);
    }
    EXPECT_EQ(skill->CurrentState, CharacterSkillState::Ready);
}

}  // namespace
}  // namespace Vorta::testing
