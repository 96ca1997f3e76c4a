/*
 * Checks a tentacle skill that grabs enemies as they enter a box around the running hero and hurts
 * them after a delay. The enemies, body and boss used here override the calls the skill makes and
 * only record them, so a test can compare exact lists. A test places its targets, calls Use, steps
 * to the first grab and then steps on past DelayToDestroyEnemy. EnemiesAttacked shows the grab
 * itself, while the recorded hurts and states show its later effect.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/aliens/AlienSkillTrack.h"
#include "game/aliens/ThornakCharacterSkill.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/enemies/VortaEnemyWarloxColliderController.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

namespace Vorta::testing {

using Hurts = std::vector<std::pair<int, bool>>;

// Enemies, a sorcerer's body and its boss that remember what the tentacles did to them.
class GrabbedEnemy : public VortaEnemyController {
    PLATFORM_TYPE(GrabbedEnemy, VortaEnemyController)

  public:
    // The base method is not called, so a hit has no further consequence here and the enemy stays
    // available for later grabs and checks.
    void GetHurt(int attack, bool push) override { hurts.push_back({attack, push}); }
    Hurts hurts;
};

class GrabbedBody : public VortaEnemyWarloxColliderController {
    PLATFORM_TYPE(GrabbedBody, VortaEnemyWarloxColliderController)

  public:
    // Kept so that a test can show the body receives no hit of its own when its boss takes the
    // effect.
    void GetHurt(int attack, bool push) override { hurts.push_back({attack, push}); }
    Hurts hurts;
};

class GrabbedBoss : public VortaBossEnemyController {
    PLATFORM_TYPE(GrabbedBoss, VortaBossEnemyController)

  public:
    // Only records the request: the boss does not really enter the state.
    void ChangeState(int state) override { states.push_back(state); }
    std::vector<int> states;
};

}  // namespace Vorta::testing

// Registration sits at global scope under full names, which is why the namespace is closed above
// and opened again below.
PLATFORM_REGISTER(Vorta::testing::GrabbedEnemy, "Tests.GrabbedEnemy") {}
PLATFORM_REGISTER(Vorta::testing::GrabbedBody, "Tests.GrabbedBody") {}
PLATFORM_REGISTER(Vorta::testing::GrabbedBoss, "Tests.GrabbedBoss") {}

namespace Vorta::testing {
namespace {

using platform::Vector3;
using PlexaRunnerEngine::CharacterSkillState;

// The packaged hero as the plant alien, running at enemies placed beside his lane.
class TentacleGrab : public ::testing::Test {
  protected:
    TentacleGrab() {
        // Added before any skill use, because a grab sends the hero into this state.
        alien.track.AddStateTemplate(VortaPlayerStateEnum::FrontHitAttack);
        skill = alien.Become<ThornakCharacterSkill>("Thornak");
    }
    // Two enemies level with each other, either side of the hero's lane, `ahead` of him.
    std::pair<GrabbedEnemy*, GrabbedEnemy*> Pair(float ahead) {
        // Taken from the hero's place at the moment of the call, so the pair is set before the
        // hero runs on. The two stand 3 units apart, 1.5 to each side.
        const Vector3 at = alien.track.HeroPosition() + Vector3(0.f, 0.f, ahead);
        return {alien.track.AddEnemy<GrabbedEnemy>("Left", at - Vector3(1.5f, 0.f, 0.f)),
                alien.track.AddEnemy<GrabbedEnemy>("Right", at + Vector3(1.5f, 0.f, 0.f))};
    }
    // Frames until the first grab; -1 when none within two seconds.
    int FramesToTheFirstGrab() {
        // The index counts from zero, so 0 is a valid answer meaning the first stepped frame.
        // Callers therefore test for at least 0 and not for true.
        for (int frame = 0; frame < 120; ++frame) {
            alien.track.world.StepFrames(1);
            if (!skill->EnemiesAttacked.empty()) return frame;
        }
        return -1;
    }

    AlienSkillTrack alien;
    ThornakCharacterSkill* skill = nullptr;
};

TEST_F(TentacleGrab, EnemiesEnteringTogetherAreGrabbedThatFrameAndHurtByTwoALittleLater) {
    ASSERT_TRUE(skill);
    ASSERT_TRUE(skill->EnemyDetector);
    ASSERT_NE(skill->ExtendArea, Vector3(0.f));
    auto [left, right] = Pair(18.f);
    skill->Use();
    ASSERT_GE(FramesToTheFirstGrab(), 0);
    EXPECT_EQ(skill->EnemiesAttacked.size(), 2u);
    EXPECT_EQ(alien.track.CurrentId(), VortaPlayerStateEnum::FrontHitAttack);
    EXPECT_TRUE(left->hurts.empty());
    // The two steps bracket the delay: nothing may have happened 0.05 s before it is over, and
    // both hits must be in 0.05 s after it.
    alien.track.world.StepSeconds(skill->DelayToDestroyEnemy - 0.05f);
    EXPECT_TRUE(left->hurts.empty());
    EXPECT_TRUE(right->hurts.empty());
    alien.track.world.StepSeconds(0.1f);
    // Comparing the whole list also proves that there was exactly one hit, of attack 2 and without
    // a push.
    EXPECT_EQ(left->hurts, (Hurts{{2, false}}));
    EXPECT_EQ(right->hurts, (Hurts{{2, false}}));
}

TEST_F(TentacleGrab, TheSorcerersBodySendsItsBossToTheHurtStateInstead) {
    ASSERT_TRUE(skill);
    auto* boss = alien.track.world.Create("Boss")->AddComponent<GrabbedBoss>();
    auto* body = alien.track.AddEnemy<GrabbedBody>(
        "Body", alien.track.HeroPosition() + Vector3(1.5f, 0.f, 18.f));
    // The body must hang under the boss before the grab, since that link is the test's only
    // connection between the two.
    body->transform()->SetParent(boss->transform(), true);
    skill->Use();
    ASSERT_GE(FramesToTheFirstGrab(), 0);
    alien.track.world.StepSeconds(skill->DelayToDestroyEnemy + 0.05f);
    EXPECT_EQ(boss->states,
              (std::vector<int>{VortaEnemyWarloxColliderController::BOSS_HURT_STATE}));
    EXPECT_TRUE(body->hurts.empty());
}

TEST_F(TentacleGrab, APauseStopsTheTimersAndTheGrabs) {
    ASSERT_TRUE(skill);
    Pair(12.f);
    skill->Use();
    // Raised before any frame is stepped, so the skill is already in use but has had no chance to
    // grab.
    VortaGameManager::OnGamePause.Raise(true);
    const float used = skill->CurrentSkillTime;
    alien.track.world.StepSeconds(1.f);
    EXPECT_TRUE(skill->EnemiesAttacked.empty());
    // Exact equality, as a paused timer may not move by even one frame.
    EXPECT_EQ(skill->CurrentSkillTime, used);
    VortaGameManager::OnGamePause.Raise(false);
    // The enemies, now beside the hero, are still in the box.
    alien.track.world.StepFrames(1);
    EXPECT_EQ(skill->EnemiesAttacked.size(), 2u);
    EXPECT_GT(skill->CurrentSkillTime, used);
}

TEST_F(TentacleGrab, ASecondUseInTheSameFormDoesNotGrabTheSameEnemiesAgain) {
    ASSERT_TRUE(skill);
    // Use and freeze now take 0.6 s together, so the one second stepped below is enough to bring
    // the skill back to Ready.
    skill->SkillTime = 0.5f;
    skill->FreezeTime = 0.1f;
    auto [left, right] = Pair(10.f);
    skill->Use();
    ASSERT_GE(FramesToTheFirstGrab(), 0);
    alien.track.world.StepSeconds(1.f);
    ASSERT_EQ(skill->CurrentState, CharacterSkillState::Ready);
    // Set before the hero again, both survivors come back into the box.
    for (GrabbedEnemy* enemy : {left, right})
        enemy->transform()->SetPosition({enemy->transform()->position().x,
                                         enemy->transform()->position().y,
                                         alien.track.HeroPosition().z + 5.f});
    skill->Use();
    alien.track.world.StepSeconds(0.5f);
    // A list emptied and filled again would also hold two, so it is the single hurt of each enemy
    // that shows they were passed over.
    EXPECT_EQ(skill->EnemiesAttacked.size(), 2u);
    EXPECT_EQ(left->hurts.size(), 1u);
    EXPECT_EQ(right->hurts.size(), 1u);
}

}  // namespace
}  // namespace Vorta::testing
