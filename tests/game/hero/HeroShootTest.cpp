/*
 * Tests the hero's shot against a HeroTrack world: how long it lasts, that it uses the skill once,
 * how it moves and collides, and how the water alien's emitters run. The fixture spawns the hero,
 * hands his character a ready skill and counts uses through a static event. Each test enters the
 * shot, steps frames, then reads the live state object, the hero's shared data and the track's
 * record of started states. Cases within a test share one hero, so each begins by putting him back
 * into the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/PlayerStatesFactory.h"
#include "game/aliens/VortaAquaryxGameCharacter.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/hero/VortaShootPlayerState.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::GameCharacterSkill;
using S = VortaPlayerStateEnum;

// The packaged hero running as an alien whose skill is ready, counting the skill's uses.
class HeroShoot : public ::testing::Test {
  protected:
    // The hero starts at x 8, half a unit right of the middle lane's centre at 7.5, so a test can
    // tell a straight path from one that is drawn to the lane.
    HeroShoot() {
        track.SpawnHero(8.f);
        character = track.hero->CurrentCharacter.Get();
        character->Id = "Pyrokin";
        auto* skill = track.world.Create("Skill", character->gameObject())
                          ->AddComponent<GameCharacterSkill>();
        skill->IsReady = true;
        character->SpecialSkill = skill;
        auto& attack = track.hero->Config->AttackConfig;
        attack.CanDoSkill = attack.IsSkillAvailable = true;
        // The event is static and the handler captures this, so the destructor must unsubscribe
        // before the fixture goes away.
        token_ = GameCharacterSkill::OnSkillUsed.Subscribe([this](GameCharacterSkill*) { ++uses; });
        track.world.StepFrames(1);
    }
    ~HeroShoot() override { GameCharacterSkill::OnSkillUsed.Unsubscribe(token_); }
    // Returns null when the change did not take or the current state is of another class, so
    // callers that use the result check it first.
    VortaShootPlayerState* Shoot() {
        track.hero->ChangeState(S::Shoot);
        return dynamic_cast<VortaShootPlayerState*>(track.Current());
    }
    // Searches the whole record since the spawn, so a state that began and was soon replaced still
    // counts.
    bool Started(int id) const {
        return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
    }

    HeroTrack track;
    PlexaRunnerEngine::GameCharacter* character = nullptr;
    int uses = 0;

  private:
    int token_ = 0;
};

TEST_F(HeroShoot, UsesTheSkillOnceLastsTheDefendingTimeAndTakesTheMoveAskedForMeanwhile) {
    struct Case {
        const char* name;
        bool throughTheController;
        const char* swipe;
        int next;
    };
    const Case cases[] = {
        {"nothing asked for", false, "", S::Run},
        {"a jump", false, "up", S::Jump},
        {"a roll", false, "down", S::Roll},
        {"the controller's shot", true, "", S::Run},
    };
    const float time = track.hero->Config->DefenseConfig.DefendingTime;
    // The tests that step through part of a shot need this margin: one steps half a second and
    // still expects the shot to be running.
    ASSERT_GT(time, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        track.hero->ChangeState(S::Run);
        // The counter and the ready flag are reset before the shot is entered, because the use may
        // be raised during the change itself.
        character->SpecialSkill->IsReady = true;
        uses = 0;
        if (c.throughTheController)
            track.hero->Shoot();
        else
            track.hero->ChangeState(S::Shoot);
        ASSERT_EQ(track.CurrentId(), S::Shoot);
        auto* shot = dynamic_cast<VortaShootPlayerState*>(track.Current());
        ASSERT_NE(shot, nullptr);
        EXPECT_FLOAT_EQ(shot->ShootTime, time);
        track.world.StepFrames(3);
        // Making the skill ready again and tapping sets up a second use within the same shot; the
        // count must still end at 1.
        character->SpecialSkill->IsReady = true;
        shot->OnTap();
        if (*c.swipe) track.Swipe(c.swipe);
        // Counts the three frames already stepped, so that elapsed covers the shot from its start.
        float elapsed = 3 * platform::Time::deltaTime();
        // The limit of 80 frames, two seconds at the track's target of 40 a second, makes a shot
        // that never ends fail the checks below instead of hanging the test.
        for (int frame = 0; frame < 80 && track.CurrentId() == S::Shoot; ++frame) {
            track.world.StepFrames(1);
            elapsed += platform::Time::deltaTime();
        }
        EXPECT_EQ(uses, 1);
        EXPECT_GE(elapsed, time);
        // A tenth of a second is four frames at 40 a second, which leaves room for the frame that
        // crosses the limit and for a short delay in the change.
        EXPECT_LT(elapsed, time + 0.1f);
        EXPECT_EQ(track.CurrentId(), c.next);
    }
}

// The first two cases share a tweak of 0 and differ in the character, the last two share the
// character and differ in the tweak. Together they show that the run's step is kept only when both
// the character and the zero match.
TEST_F(HeroShoot, IsUnhurtAndSpeedsUpStraightUnlessTheCharactersShootSpeedIsZero) {
    struct Case {
        const char* name;
        const char* character;
        float tweak;
        bool straight;
    };
    // The packaged shot keeps the crystal alien on the run's own step.
    const Case cases[] = {
        {"no tweak", "Pyrokin", 0.f, true},
        {"a zero shoot speed", "Crystallor", 0.f, false},
        {"another shoot speed", "Crystallor", 0.5f, true},
    };
    auto& move = track.hero->Config->MoveConfig;
    move.Acceleration = 4.f;
    // A gain of 1 at an acceleration of 4 takes a quarter of a second, so the half second stepped
    // below is enough to reach the cap.
    move.MaxVelocity = move.RunSpeed + 1.f;
    VortaPlayerStateConfig* shotConfig = nullptr;
    // The tweak is edited on the template's configuration, so it has to be written before Shoot()
    // makes the state that reads it.
    for (const auto& stateTemplate : track.hero->PlayerStatesFactory->PlayerStateList)
        if (stateTemplate && stateTemplate->Id == S::Shoot)
            shotConfig = dynamic_cast<VortaPlayerStateConfig*>(stateTemplate->StateConfig.Get());
    ASSERT_NE(shotConfig, nullptr);
    ASSERT_EQ(shotConfig->TweakConfigParameters.size(), 1u);
    // The obstacle stands 300 units ahead, out of reach in half a second; it only lends its
    // configuration to the hit built by hand below.
    auto* obstacle = track.AddObject("Obstacle", PlexaRunnerEngine::ModuleObjectType::Obstacle,
                                     {7.5f, 1.f, 300.f}, {1.f, 1.f, 1.f});
    track.ConfigOf(obstacle)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Hurt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        track.hero->ChangeState(S::Run);
        track.hero->transform()->SetPosition({8.f, HeroTrack::kStandingY, 0.f});
        character->Id = c.character;
        shotConfig->TweakConfigParameters.front().Value = c.tweak;
        // Starts 5 above the run speed, so the check on the shot's own speed shows that it begins
        // at RunSpeed and does not carry this value over.
        track.hero->Data.CurrentSpeed = move.RunSpeed + 5.f;
        VortaShootPlayerState* shot = Shoot();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->shouldModifySpeed, c.straight);
        EXPECT_FLOAT_EQ(shot->CurrentSpeed, move.RunSpeed);

        platform::ControllerColliderHit hit;
        // The normal points back along the track, against the hero's direction, which makes this a
        // head-on hit.
        hit.normal = {0.f, 0.f, -1.f};
        PlexaRunnerEngine::CollisionData data(hit, 0, obstacle);
        shot->CheckCollisionAction(data);
        EXPECT_EQ(track.CurrentId(), S::Shoot);
        EXPECT_EQ(track.hero->Data.Lives, 1);

        track.world.StepSeconds(0.5);
        ASSERT_EQ(track.CurrentId(), S::Shoot);
        EXPECT_FLOAT_EQ(shot->CurrentSpeed, move.MaxVelocity);
        // The run's step pulls the hero to his lane's centre; the straight one does not.
        if (c.straight) {
            EXPECT_FLOAT_EQ(track.HeroPosition().x, 8.f);
        } else {
            EXPECT_LT(track.HeroPosition().x, 7.9f);
        }
    }
    EXPECT_FALSE(Started(S::Die));
    EXPECT_FALSE(Started(S::LoseLife));
}

TEST_F(HeroShoot, TheWaterAliensArmsStreamForATenthOfASecond) {
    auto* water = track.world.Create("Aquaryx", track.hero->gameObject())
                      ->AddComponent<VortaAquaryxGameCharacter>();
    water->Id = "Aquaryx";
    // Loops over the addresses of the two fields so that each can be assigned. The emitters start
    // on inactive objects, so the shot itself has to switch them on.
    for (auto* arm : {&water->LeftArmsWater, &water->RightArmsWater}) {
        auto* object = track.world.Create("Water", water->gameObject());
        object->SetActive(false);
        *arm = object->AddComponent<platform::ParticleSystem>();
    }
    track.hero->CurrentCharacter = water;
    Shoot();
    EXPECT_TRUE(water->LeftArmsWater->isPlaying());
    EXPECT_TRUE(water->RightArmsWater->gameObject()->activeSelf());
    // Twice the streaming time, yet well inside the shot: the water must stop on its own while the
    // state goes on.
    track.world.StepSeconds(0.2);
    EXPECT_EQ(track.CurrentId(), S::Shoot);
    EXPECT_FALSE(water->LeftArmsWater->isPlaying());
    EXPECT_FALSE(water->RightArmsWater->isPlaying());
}

}  // namespace
}  // namespace Vorta::testing
