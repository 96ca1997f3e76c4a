/*
 * Runs an alien's aimed shooting skill on a simulated track and measures when its shots leave and
 * which enemies they are spent on. The fixture replaces the special skill the alien arrives with
 * by an instance of the packaged template. A test then places enemies, calls Use, steps frames
 * until Targets fills, and from there reads shots as projectiles that were not in the world
 * before. The order matters, since shot times count from the moment the measuring starts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "game/aliens/AlienSkillTrack.h"
#include "game/aliens/CharacterProjectile.h"
#include "game/aliens/ShootTimeCharacterSkill.h"
#include "game/aliens/VortaCrystallorGameCharacter.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"

namespace Vorta::testing {
namespace {

using platform::AvatarIKGoal;
using platform::Vector3;
using PlexaRunnerEngine::CharacterSkillState;

// The packaged crystal alien with the aimed shooting of its higher levels.
class AimedShooting : public ::testing::Test {
  protected:
    // Each early return leaves skill null, because a constructor cannot use the fatal ASSERT
    // macros. That is why the tests begin by asserting skill.
    AimedShooting() {
        if (!alien.Become<ShootCharacterSkill>("Crystallor")) return;
        platform::GameObject* made =
            platform::Resources::LoadTemplate("Characters/Skills/CrystallorSkill3");
        auto* aimed = made ? made->GetComponent<ShootTimeCharacterSkill>() : nullptr;
        if (!aimed) return;
        // SpecialSkill has to be pointed at the new instance before the tests run, or the
        // character would go on referring to the destroyed one.
        platform::Object::Destroy(alien.character->SpecialSkill->gameObject());
        skill = platform::Object::Instantiate(aimed, alien.character->transform());
        alien.character->SpecialSkill = skill;
        skill->Init();
    }
    // Enemies ahead, beyond the range box, side by side off the hero's lane.
    std::vector<PlexaRunnerEngine::EnemyController*> Enemies(std::vector<float> xs, float ahead) {
        std::vector<PlexaRunnerEngine::EnemyController*> made;
        // The x values are world positions, while the distance is added to where the hero stands
        // at the time of the call.
        for (float x : xs)
            made.push_back(alien.track.AddEnemy<PlexaRunnerEngine::EnemyController>(
                "Enemy", {x, 0.5f, alien.track.HeroPosition().z + ahead}));
        return made;
    }
    // Projectiles that appeared since the last call.
    int NewShots() {
        int count = 0;
        // The second member of insert's result is true only for an id not met before, so the sum
        // counts new shots alone. A projectile that came and went between two calls would be
        // missed, hence the polling after each frame.
        for (CharacterProjectile* shot :
             alien.track.world.world().FindObjectsOfType<CharacterProjectile>())
            count += seen_.insert(shot->GetInstanceID()).second;
        return count;
    }
    // Game time from now to each of the next `shots` shots, frame by frame.
    std::vector<double> TimesOfShots(int shots, double limit = 4.0) {
        // Comes back shorter than asked when the limit runs out first, so callers check the size
        // before they index.
        std::vector<double> times;
        const double start = platform::Time::time();
        while (int(times.size()) < shots && platform::Time::time() - start < limit) {
            alien.track.world.StepFrames(1);
            // Two shots born in the same frame are both recorded with the same time, so the list
            // can also end up longer than asked.
            for (int i = NewShots(); i > 0; --i) times.push_back(platform::Time::time() - start);
        }
        return times;
    }
    // Steps until the skill takes its first targets.
    bool StepToTheTargets() {
        // The frame cap makes a skill that finds no target fail the test instead of looping for
        // good.
        for (int frame = 0; frame < 200 && skill->Targets.empty(); ++frame)
            alien.track.world.StepFrames(1);
        return !skill->Targets.empty();
    }

    AlienSkillTrack alien;
    ShootTimeCharacterSkill* skill = nullptr;

  private:
    // By instance id: a new shot may take the memory of one already gone.
    std::set<int> seen_;
};

TEST_F(AimedShooting, EnemiesEnteringTogetherAreShotInTurnAfterTheirAims) {
    ASSERT_TRUE(skill);
    ASSERT_TRUE(skill->ProjectilePrefab);
    Enemies({4.f, 5.f, 10.5f}, 40.f);
    skill->Use();
    ASSERT_TRUE(StepToTheTargets());
    EXPECT_EQ(skill->Targets.size(), 3u);
    // Read after frames have been stepped, so it holds the length of a real frame.
    const double frame = platform::Time::deltaTime();
    const std::vector<double> times = TimesOfShots(3);
    ASSERT_EQ(times.size(), 3u);
    // Each wait ends on a frame: up to a frame more than asked.
    EXPECT_NEAR(times[0], 0.5 + frame, frame * 1.5);
    // Gaps are taken between neighbouring shots, so lateness in one does not add up in the next.
    // With frames of 1/60 s the first shot may fall between about 0.492 and 0.542 s, and each
    // later gap between about 0.592 and 0.642 s.
    EXPECT_NEAR(times[1] - times[0], 0.6 + frame, frame * 1.5);
    EXPECT_NEAR(times[2] - times[1], 0.6 + frame, frame * 1.5);
}

TEST_F(AimedShooting, AnEnemyThatLeavesTheRangeAndComesBackIsNotShotAgain) {
    ASSERT_TRUE(skill);
    PlexaRunnerEngine::EnemyController* enemy = Enemies({4.f}, 40.f)[0];
    skill->Use();
    ASSERT_TRUE(StepToTheTargets());
    platform::Transform* at = enemy->transform();
    // The enemy is out of range for two frames only, far less than the first aim of about half a
    // second, so its one shot is still to come when it returns.
    at->SetPosition(at->position() + Vector3(0.f, 0.f, 60.f));
    alien.track.world.StepFrames(2);
    at->SetPosition(at->position() - Vector3(0.f, 0.f, 60.f));
    // Asking for two shots makes the loop run its full two seconds, long enough for a second aim
    // to show if coming back had queued the enemy again.
    EXPECT_EQ(TimesOfShots(2, 2.0).size(), 1u);
    EXPECT_EQ(skill->Targets.size(), 1u);
}

TEST_F(AimedShooting, AUseInTheAirPutsTheHeroBackToHisRun) {
    ASSERT_TRUE(skill);
    alien.track.Swipe("up");
    alien.track.world.StepFrames(3);
    // Without having left Run first, the final check would pass even if Use did nothing.
    ASSERT_NE(alien.track.CurrentId(), PlexaRunnerEngine::PlayerStateEnum::Run);
    skill->Use();
    // No frame is stepped after Use, so the change of state has to happen inside the call.
    EXPECT_EQ(alien.track.CurrentId(), PlexaRunnerEngine::PlayerStateEnum::Run);
}

TEST_F(AimedShooting, ABatchBegunBeforeTheCooldownIsStillShot) {
    ASSERT_TRUE(skill);
    Enemies({4.f, 10.5f}, 40.f);
    skill->Use();
    ASSERT_TRUE(StepToTheTargets());
    // The skill ends in the middle of the first aim.
    skill->SkillTime = skill->CurrentSkillTime + 0.2f;
    const std::vector<double> times = TimesOfShots(2);
    // Read once both shots are out: reaching Freeze did not cancel the rest of the batch.
    EXPECT_EQ(skill->CurrentState, CharacterSkillState::Freeze);
    EXPECT_EQ(times.size(), 2u);
}

TEST_F(AimedShooting, ATargetGoneDuringItsAimIsSkippedAndTheBatchGoesOn) {
    ASSERT_TRUE(skill);
    std::vector<PlexaRunnerEngine::EnemyController*> pair = Enemies({4.f, 10.5f}, 40.f);
    skill->Use();
    ASSERT_TRUE(StepToTheTargets());
    ASSERT_EQ(skill->Targets.size(), 2u);
    platform::Object::Destroy(pair[0]->gameObject());
    // The limit leaves ample time for a second shot, so a single entry means the destroyed enemy
    // cost no projectile.
    const std::vector<double> times = TimesOfShots(2, 2.5);
    ASSERT_EQ(times.size(), 1u);
    // The second aim followed the first at once.
    EXPECT_LT(times[0], 1.2);
    // The aim is let go only after the pause that follows the last shot, so the wait covers that
    // pause with a small margin.
    alien.track.world.StepSeconds(skill->TimeBetweenShoots + 0.05f);
    EXPECT_FALSE(skill->TargetAimInfo);
}

TEST_F(AimedShooting, TheIKPassPointsTheRightHandAndTheLookAtTheTargetOnlyWhileAiming) {
    ASSERT_TRUE(skill);
    platform::Animator* animator = skill->animator.Get();
    ASSERT_TRUE(animator);
    ASSERT_EQ(animator->gameObject(), alien.character->gameObject());
    PlexaRunnerEngine::EnemyController* enemy = Enemies({4.f}, 40.f)[0];
    skill->Use();
    alien.track.world.StepFrames(1);
    // One frame after Use the enemy is still out of range, so there is nothing to aim at and the
    // weights must not have been raised yet.
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.f);
    EXPECT_EQ(animator->GetLookAtWeight(), 0.f);
    ASSERT_TRUE(StepToTheTargets());
    alien.track.world.StepFrames(2);
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.f);
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1.f);
    EXPECT_EQ(animator->GetLookAtWeight(), 1.f);
    // Exact comparison works because the enemy stands still and both goals are its own position,
    // with no offset added.
    EXPECT_EQ(animator->GetLookAtPosition(), enemy->transform()->position());
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), enemy->transform()->position());
    ASSERT_EQ(TimesOfShots(1).size(), 1u);
    alien.track.world.StepSeconds(skill->TimeBetweenShoots + 0.05f);
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.f);
    EXPECT_EQ(animator->GetLookAtWeight(), 0.f);
}

}  // namespace
}  // namespace Vorta::testing
