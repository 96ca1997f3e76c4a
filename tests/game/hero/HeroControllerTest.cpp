/*
 * Drives the hero's controller through collisions, hurts, pickups, invulnerability, lane checks
 * and pause. Some tests let him run into real objects on the track, while others hand a made-up
 * collision or hurt straight to the controller or its current state, to leave out running and
 * timing. Results are read from the hero's state and lives, from the states the track has noted as
 * started, from static events and from two recording components. Where a test needs the attack
 * from above, its state template is replaced before the hero is spawned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/track/Collectible.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Application.h"

namespace Vorta::testing {
namespace {

// An enemy and a pickup that remember what the hero did to them.
class HurtRecorder : public VortaEnemyController {
    PLATFORM_TYPE(HurtRecorder, VortaEnemyController)

  public:
    // The hurt is noted but not passed on to the base class, so it changes nothing in the enemy
    // and later hurts are recorded in the same way.
    void GetHurt(int attack, bool push) override { hurts.emplace_back(attack, push); }
    std::vector<std::pair<int, bool>> hurts;
};

// The pickup stays in place after being collected, so a second collection by the same touch would
// show up as a count of 2.
class CollectRecorder : public PlexaRunnerEngine::Collectible {
    PLATFORM_TYPE(CollectRecorder, PlexaRunnerEngine::Collectible)

  public:
    void Collect() override { ++collected; }
    int collected = 0;
};

}  // namespace
}  // namespace Vorta::testing

// Registration is written at global scope, so the test namespaces are closed before it and opened
// again after it. The qualified name still reaches a class in the unnamed namespace within the
// same source file.
PLATFORM_REGISTER(Vorta::testing::HurtRecorder, "Tests.HurtRecorder") {}
PLATFORM_REGISTER(Vorta::testing::CollectRecorder, "Tests.CollectRecorder") {}

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::CollisionAction;
using PlexaRunnerEngine::ModuleObjectType;
using PlexaRunnerEngine::PlayerController;
using S = VortaPlayerStateEnum;

class HeroController : public ::testing::Test {
  protected:
    HeroController() {
        // The event is static and the handler holds this fixture, so the destructor has to
        // unsubscribe it before the object goes.
        token = PlayerController::OnHitPointLost.Subscribe(
            [this](int lives) { livesLost.push_back(lives); });
    }
    ~HeroController() override { PlayerController::OnHitPointLost.Unsubscribe(token); }

    // An obstacle across the centre lane whose front face hurts.
    void PlaceHurtingObstacle(float z) {
        auto* obstacle = track.AddObject("Obstacle", ModuleObjectType::Obstacle, {7.5f, 1.f, z},
                                         {2.f, 2.f, 1.f});
        auto* config = track.ConfigOf(obstacle);
        config->AdvancedConfig = true;
        config->FrontCollisionAction = CollisionAction::Hurt;
    }

    // Tells whether a state was started at any time, even if it has been left since. The current
    // state alone would miss a short one such as Defend.
    bool Started(int id) const {
        return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
    }

    HeroTrack track;
    std::vector<int> livesLost;
    int token = 0;
};

TEST_F(HeroController, AHurtingFrontCostsALifeAndTheLastLifeKills) {
    track.SpawnHero();
    track.hero->Data.Lives = 2;
    // The obstacles stand 30 units apart, so the first hurt can be checked before the second one
    // is reached.
    PlaceHurtingObstacle(15.f);
    PlaceHurtingObstacle(45.f);
    track.world.StepSeconds(2.0);
    EXPECT_EQ(track.hero->Data.Lives, 1);
    EXPECT_EQ(livesLost, std::vector<int>{1});
    EXPECT_EQ(track.CurrentId(), S::LoseLife);

    // The hero is sent running again by hand, so the test does not depend on how LoseLife ends.
    track.hero->ChangeState(S::Run);
    track.world.StepSeconds(3.0);
    EXPECT_EQ(track.CurrentId(), S::Die);
    // The list is unchanged: the last life leads to Die and is not reported as a lost hit point.
    EXPECT_EQ(livesLost, std::vector<int>{1});
}

TEST_F(HeroController, WhileInvulnerableAHurtIsDefended) {
    track.SpawnHero();
    track.hero->StartInvulnerableTime();
    PlaceHurtingObstacle(15.f);
    track.world.StepSeconds(1.5);
    EXPECT_TRUE(Started(S::Defend));
    EXPECT_FALSE(Started(S::LoseLife));
    // He has a single life here, and one more hurt without the protection would have killed him.
    EXPECT_EQ(track.hero->Data.Lives, 1);
}

TEST_F(HeroController, AStompHurtsTheEnemyByTheLevelAttackWhenTheCharacterMayDropAttack) {
    track.RemoveStateTemplates(S::AttackFromAbove);
    track.AddStateTemplate(S::AttackFromAbove);
    track.SpawnHero();
    auto* character = track.hero->CurrentCharacter.Get();
    character->Level = std::make_shared<PlexaRunnerEngine::CharacterLevelData>();
    // An attack of 3 makes it plain that the recorded hurt comes from the character's level.
    character->Level->Attack = 3;
    auto* enemy = track.AddEnemy<HurtRecorder>("Enemy", {7.5f, 0.f, 10.f});
    enemy->CollisionConfig =
        enemy->gameObject()->AddComponent<PlexaRunnerEngine::CollisionConfig>();
    enemy->CollisionConfig->DefaultCollisionAction = CollisionAction::Hurt;
    platform::ControllerColliderHit hit;
    // A normal pointing straight up means the hero came down on top of the enemy, which makes the
    // contact a stomp.
    hit.normal = {0.f, 1.f, 0.f};
    // An alien's stomp: the human forms avoid enemies.
    track.hero->Config->AttackConfig.AvoidAttack = false;
    for (bool mayDrop : {true, false}) {
        track.hero->Config->AttackConfig.DropAttack = mayDrop;
        // The pass before left the hero in AttackFromAbove, so he must be back in Run for the next
        // state check to mean anything.
        track.hero->ChangeState(S::Run);
        PlexaRunnerEngine::CollisionData data(hit, 0, enemy);
        track.Current()->CheckCollisionAction(data);
        EXPECT_EQ(track.CurrentId(), S::AttackFromAbove);
    }
    // Both passes enter the attack state, but only the one with DropAttack hurts the enemy, hence
    // one entry. The false says that a stomp does not push.
    EXPECT_EQ(enemy->hurts, (std::vector<std::pair<int, bool>>{{3, false}}));
    EXPECT_EQ(track.hero->Data.Lives, 1);
}

TEST_F(HeroController, AStompThatLeavesTheEnemyNoHealthIsAnnounced) {
    track.RemoveStateTemplates(S::AttackFromAbove);
    track.AddStateTemplate(S::AttackFromAbove);
    track.SpawnHero();
    auto* character = track.hero->CurrentCharacter.Get();
    character->Level = std::make_shared<PlexaRunnerEngine::CharacterLevelData>();
    character->Level->Attack = 3;
    track.hero->Config->AttackConfig.AvoidAttack = false;
    track.hero->Config->AttackConfig.DropAttack = true;
    // A real enemy controller and not the recorder, because its health has to go down.
    auto* enemy = track.AddEnemy<PlexaRunnerEngine::EnemyController>("Enemy", {7.5f, 0.f, 10.f});
    enemy->EnemyConfig = enemy->gameObject()->AddComponent<PlexaRunnerEngine::EnemyConfig>();
    std::vector<PlexaRunnerEngine::EnemyController*> stomped;
    // This local token hides the fixture's member of the same name, which the destructor still
    // needs for its own subscription.
    const auto token = PlexaRunnerEngine::PlayerState::OnAttackFromAbove.Subscribe(
        [&](PlexaRunnerEngine::EnemyController* e) { stomped.push_back(e); });
    platform::ControllerColliderHit hit;
    hit.normal = {0.f, 1.f, 0.f};
    struct Case {
        int health;
        bool announced;
    };
    // With an attack of 3, health 4 leaves 1 and is not announced, 3 leaves exactly 0 and is, and
    // 1 drops to -2 and is too. Health is not held at zero.
    for (const Case c : {Case{4, false}, Case{3, true}, Case{1, true}}) {
        SCOPED_TRACE(c.health);
        // Cleared for each case, so an announcement from the one before cannot pass for a new one.
        stomped.clear();
        enemy->EnemyConfig->Health = c.health;
        track.hero->ChangeState(S::Run);
        PlexaRunnerEngine::CollisionData data(hit, 0, enemy);
        track.Current()->OnAttackEnemyFromAbove(data);
        EXPECT_EQ(enemy->EnemyConfig->Health, c.health - 3);
        EXPECT_EQ(stomped, c.announced ? std::vector{enemy}
                                       : std::vector<PlexaRunnerEngine::EnemyController*>{});
    }
    PlexaRunnerEngine::PlayerState::OnAttackFromAbove.Unsubscribe(token);
}

// A form that obstacles do not hurt hurts the enemy it touches instead, whether enemies hurt it
// or not; a form that obstacles hurt takes the framework's hurt.
TEST_F(HeroController, AFormObstaclesDoNotHurtHurtsTheEnemyItTouchesInstead) {
    struct Case {
        const char* name;
        bool byEnemies;
        bool byObstacles;
        bool enemyHurt;
        int lives;
    };
    // The enemy is hurt exactly when obstacles do not hurt the form. A life is lost only when both
    // flags are set, so a form hurt by obstacles alone neither loses a life nor strikes back.
    const Case cases[] = {
        {"hurt by enemies only", true, false, true, 2},
        {"hurt by neither", false, false, true, 2},
        {"hurt by both", true, true, false, 1},
        {"hurt by obstacles only", false, true, false, 2},
    };
    track.SpawnHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        track.hero->ChangeState(S::Run);
        track.hero->Data.Lives = 2;
        // A reference into the hero's own configuration, so that the flags set below take effect
        // on him.
        auto& defense = track.hero->Config->DefenseConfig;
        defense.AffectedByEnemies = c.byEnemies;
        defense.AffectedByObstacles = c.byObstacles;
        // Each case gets a fresh enemy with an empty record. It stands far ahead, since the hurt
        // is delivered by the direct call and not by contact.
        auto* enemy = track.AddEnemy<HurtRecorder>("Enemy", {7.5f, 1.f, 40.f});
        track.hero->GetHurt(1, enemy);
        using Hurts = std::vector<std::pair<int, bool>>;
        // The true is the push flag, which sets this counter-hurt apart from a stomp.
        EXPECT_EQ(enemy->hurts, (c.enemyHurt ? Hurts{{1, true}} : Hurts{}));
        EXPECT_EQ(track.hero->Data.Lives, c.lives);
    }
}

TEST_F(HeroController, RunningIntoACollectibleCollectsIt) {
    track.SpawnHero();
    platform::GameObject* coin = track.world.Create("Coin");
    coin->transform()->SetPosition({7.5f, 1.f, 8.f});
    coin->AddComponent<platform::BoxCollider>();
    auto* pickup = coin->AddComponent<CollectRecorder>();
    pickup->CollisionReceiverType = int(PlexaRunnerEngine::CollisionReceiverType::Collectible);
    track.world.StepSeconds(1.5);
    EXPECT_EQ(pickup->collected, 1);
    // Collecting must not interrupt the run, unlike the hurting contacts above.
    EXPECT_EQ(track.CurrentId(), S::Run);
}

TEST_F(HeroController, InvulnerabilityCountsDownInSteps) {
    track.SpawnHero();
    // At 40 frames a second every step of 0.05 s is two frames.
    platform::Application::SetTargetFrameRate(40);
    auto& invulnerability = track.hero->Config->InvulnerabilityConfig;
    invulnerability.InvulnerabilityTime = 1.f;
    track.hero->StartInvulnerableTime();
    // One second is 20 steps of two frames, so 40 frames. At frame 39 the time left has already
    // been counted down to about zero, but the flag falls only when the last step has been waited
    // out.
    track.world.StepFrames(39);
    EXPECT_TRUE(invulnerability.IsActive);
    EXPECT_LT(invulnerability.TimeLeft, 1e-6f);
    track.world.StepFrames(1);
    EXPECT_FALSE(invulnerability.IsActive);
    // Exactly zero is expected at the end, whereas a small rounding remainder was allowed one
    // frame earlier.
    EXPECT_EQ(invulnerability.TimeLeft, 0.f);

    // A second invulnerability replaces the first countdown: it lasts its own full time.
    track.hero->StartInvulnerableTime();
    track.world.StepFrames(20);
    track.hero->StartInvulnerableTime();
    // The first countdown would have ended 20 frames after the restart. Being active after 39
    // shows that it was dropped and did not cut the second one short.
    track.world.StepFrames(39);
    EXPECT_TRUE(invulnerability.IsActive);
    track.world.StepFrames(1);
    EXPECT_FALSE(invulnerability.IsActive);
}

TEST_F(HeroController, LaneChecksSeeBlockingObjectsWithinTheirReach) {
    track.SpawnHero(4.5f);
    // The left wall's face is 1.5 away from the outer lane; the right one 7.5.
    EXPECT_FALSE(track.hero->CanChangeLane(ChangeLaneDirection::Left, false));
    EXPECT_TRUE(track.hero->CanChangeLane(ChangeLaneDirection::Right, true));
    // The near face is at x = 8.5, 4 units from the hero at 4.5. That is beyond the reach used
    // with false but within the longer one used with true, which in turn does not reach the right
    // wall 7.5 away.
    auto* block = track.AddObject("Block", ModuleObjectType::Obstacle, {9.f, 1.f, 0.f},
                                  {1.f, 2.f, 1.f}, "Obstacle");
    block->Config->IsBlockingModuleObject = true;
    EXPECT_TRUE(track.hero->CanChangeLane(ChangeLaneDirection::Right, false));
    EXPECT_FALSE(track.hero->CanChangeLane(ChangeLaneDirection::Right, true));

    // A wall-run wall lets the lane change through only when its facing side returns the hero.
    block->Config->IsBlockingModuleObject = false;
    block->Config->IsWallRunEnabled = true;
    // Brings the near face to 6.5, only 2 units away and so within the shorter reach.
    block->transform()->SetPosition({7.f, 1.f, 0.f});
    auto* sides = track.ConfigOf(block);
    sides->AdvancedConfig = true;
    // The block's right side is the one that counts for a hero standing at the smaller x.
    sides->RightCollisionAction = CollisionAction::Return;
    EXPECT_TRUE(track.hero->CanChangeLane(ChangeLaneDirection::Right, false));
    // Mirroring the block along x turns its other side towards the hero. That side does not return
    // him, so the same wall now blocks the lane change.
    block->transform()->SetLocalScale({-1.f, 1.f, 1.f});
    EXPECT_FALSE(track.hero->CanChangeLane(ChangeLaneDirection::Right, false));
    block->transform()->SetLocalScale({1.f, 1.f, 1.f});
    // The wall is again as it was when it let him through, so the refusal comes from the
    // character's own setting alone.
    track.hero->Config->WallRunConfig.CanWallRun = false;
    EXPECT_FALSE(track.hero->CanChangeLane(ChangeLaneDirection::Right, false));
}

TEST_F(HeroController, PauseStopsTheStatesAndTheDistanceReport) {
    track.SpawnHero();
    std::vector<float> meters;
    const int metersToken =
        PlayerController::OnMetersUpdated.Subscribe([&](float z) { meters.push_back(z); });
    track.world.StepFrames(2);
    // Running alone reports no distance; a game mode has to switch the reports on first.
    EXPECT_TRUE(meters.empty());

    auto* mode = track.world.Create("Mode")->AddComponent<PlexaRunnerEngine::GameMode>();
    // Mode 4 leaves the distance reports off and mode 3 turns them on, so the type decides and not
    // the mere start of a mode.
    mode->GameModeType = 4;
    PlexaRunnerEngine::GameMode::OnGameModeStarted.Raise(mode);
    EXPECT_FALSE(track.hero->MustInformDistance);
    mode->GameModeType = 3;
    PlexaRunnerEngine::GameMode::OnGameModeStarted.Raise(mode);
    track.world.StepFrames(1);
    // One stepped frame gives one report, which carries the hero's z.
    ASSERT_EQ(meters.size(), 1u);
    EXPECT_FLOAT_EQ(meters.back(), track.HeroPosition().z);

    track.hero->PauseGame(true);
    const float z = track.HeroPosition().z;
    track.world.StepFrames(5);
    EXPECT_TRUE(track.Current()->IsPaused);
    EXPECT_EQ(track.hero->animator->speed(), 0.f);
    EXPECT_EQ(track.HeroPosition().z, z);
    // Five paused frames add no report to the one made before the pause.
    EXPECT_EQ(meters.size(), 1u);
    track.hero->PauseGame(false);
    track.world.StepFrames(1);
    // Both the movement and the reports have to pick up again in the first frame after the pause.
    EXPECT_GT(track.HeroPosition().z, z);
    EXPECT_EQ(meters.size(), 2u);
    PlayerController::OnMetersUpdated.Unsubscribe(metersToken);
}

}  // namespace
}  // namespace Vorta::testing
