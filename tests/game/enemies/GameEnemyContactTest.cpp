#include <gtest/gtest.h>

#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "game/enemies/EnemyEnviromentCollisionDetector.h"
#include "game/enemies/GameEnemy.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::EnemyStateEnum;

// A character that obstacles do not hurt, running into an enemy in his lane: a game enemy is hurt
// instead of him and stays; a framework enemy follows the framework's rules.
TEST(GameEnemyContacts, ACharacterObstaclesDoNotHurtHurtsAGameEnemyItRunsInto) {
    struct Case {
        const char* name;
        bool gameEnemy;
        int enemyHealth;
        int lives;
        bool enemyStays;
    };
    for (const Case& c :
         {Case{"game enemy", true, 2, 3, true}, Case{"framework enemy", false, 3, 2, false}}) {
        SCOPED_TRACE(c.name);
        HeroTrack track;
        track.SpawnHero(7.5f, 0.f);
        track.hero->Data.Lives = 3;
        auto& defense = track.hero->Config->DefenseConfig;
        defense.AffectedByObstacles = false;
        defense.DestroyCollidedObject = true;
        PlexaRunnerEngine::EnemyController* enemy =
            c.gameEnemy ? track.AddLaneEnemy<VortaEnemyController>("Enemy", {7.5f, 0.f, 15.f})
                        : track.AddLaneEnemy<PlexaRunnerEngine::EnemyController>("Enemy",
                                                                                 {7.5f, 0.f, 15.f});
        platform::GameObject* root = enemy->gameObject();
        root->GetComponent<platform::BoxCollider>()->SetSize({2.f, 2.f, 2.f});
        root->GetComponent<platform::BoxCollider>()->SetCenter({1.5f, 1.f, 0.f});
        enemy->CollisionConfig = root->AddComponent<PlexaRunnerEngine::CollisionConfig>();
        enemy->CollisionConfig->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Hurt;
        auto* config = root->AddComponent<PlexaRunnerEngine::EnemyConfig>();
        config->Health = 3;
        enemy->EnemyConfig = config;
        const platform::Ref<platform::GameObject> held(root);
        track.world.StepSeconds(2.0);
        ASSERT_GT(track.HeroPosition().z, 20.f);
        EXPECT_EQ(track.hero->Data.Lives, c.lives);
        ASSERT_EQ(bool(held), c.enemyStays);
        if (held) {
            EXPECT_EQ(config->Health, c.enemyHealth);
        }
    }
}

// The contact volume in front of a moving enemy or box: clear of its own box, with the body
// contacts need, hidden until the push-back or throw shows it.
EnemyEnviromentCollisionDetector* AddDetector(platform::testing::TestWorld& world,
                                              PlexaRunnerEngine::DestructibleObject* owner) {
    platform::GameObject* holder = world.Create("EnviromentDetector", owner->gameObject());
    holder->SetActive(false);
    holder->transform()->SetLocalPosition({1.5f, 1.f, 2.f});
    holder->AddComponent<platform::BoxCollider>()->SetSize({1.f, 1.f, 1.f});
    auto* body = holder->AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* detector = holder->AddComponent<EnemyEnviromentCollisionDetector>();
    detector->Object = owner;
    return detector;
}

// An enemy of three health at z, hurt by one into a push-back of `distance` at `speed`, with
// its contact volume.
VortaEnemyController* PushedBack(GameEnemy& run, float z, float distance, float speed) {
    VortaEnemyController* pushed = run.Build({6.f, 0.f, z});
    run.config->Health = 3;
    run.config->GoBackDistance = distance;
    run.config->GoBackSpeed = speed;
    pushed->EnviromentDetector = AddDetector(run.world, pushed);
    run.Wake();
    pushed->GetHurt(1, true);
    return pushed;
}

// A pushed-back enemy running into another one hurts both by one, once.
TEST(GameEnemyEnvironment, APushedBackEnemyRunningIntoAnotherHurtsBoth) {
    GameEnemy run;
    VortaEnemyController* standing = run.Build({6.f, 0.f, 50.f});
    VortaEnemyConfig* standingConfig = run.config;
    standingConfig->Health = 3;
    run.Wake();

    VortaEnemyController* pushed = PushedBack(run, 40.f, 20.f, 20.f);
    ASSERT_EQ(run.ActiveId(), EnemyStateEnum::GoBack);
    EXPECT_TRUE(pushed->EnviromentDetector->gameObject()->activeSelf());
    run.world.StepSeconds(0.8);
    EXPECT_EQ(run.config->Health, 1);
    EXPECT_EQ(standingConfig->Health, 2);
    ASSERT_TRUE(standing->ActiveState);
    EXPECT_EQ(standing->ActiveState->Id, EnemyStateEnum::Idle);
}

// An enemy that survives its push-back keeps no contact volume where it comes to rest: no hero
// contact switches that solid box off, so left there it would hold him in the lane for good.
TEST(GameEnemyEnvironment, APushBackThatEndsInRestHidesTheContactVolume) {
    GameEnemy run;
    VortaEnemyController* pushed = PushedBack(run, 40.f, 5.f, 10.f);
    ASSERT_EQ(run.ActiveId(), EnemyStateEnum::GoBack);
    run.world.StepSeconds(0.8);
    ASSERT_EQ(run.ActiveId(), EnemyStateEnum::Idle);
    EXPECT_EQ(run.config->Health, 2);
    platform::GameObject* volume = pushed->EnviromentDetector->gameObject();
    EXPECT_FALSE(volume->activeSelf());
    EXPECT_TRUE(
        platform::Physics::OverlapBox(volume->transform()->position(), {0.5f, 0.5f, 0.5f}).empty());
}

// The packaged breakable box, thrown, breaks on the enemy it runs into and hurts it by one.
TEST(GameEnemyEnvironment, AThrownPackagedBoxHurtsTheEnemyItRunsInto) {
    HeroTrack track;
    platform::GameObject* source =
        platform::Resources::LoadTemplate("ModuleObjects/Forest/MO_Forest_Box");
    ASSERT_TRUE(source);
    platform::GameObject* boxObject = platform::Object::Instantiate(source);
    boxObject->transform()->SetPosition({7.5f, 0.f, 30.f});
    auto* box = boxObject->GetComponent<VortaDestructibleBoxController>();
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->EnviromentDetector);
    EXPECT_FALSE(box->EnviromentDetector->activeSelf());
    auto* detector = box->EnviromentDetector->GetComponent<EnemyEnviromentCollisionDetector>();
    ASSERT_TRUE(detector);
    EXPECT_EQ(detector->Object.Get(), box);

    auto* enemy = track.AddLaneEnemy<VortaEnemyController>("Enemy", {7.5f, 0.f, 50.f});
    enemy->GetComponent<platform::BoxCollider>()->SetSize({2.f, 2.f, 2.f});
    enemy->GetComponent<platform::BoxCollider>()->SetCenter({1.5f, 1.f, 0.f});
    auto* config = enemy->gameObject()->AddComponent<PlexaRunnerEngine::EnemyConfig>();
    config->Health = 3;
    enemy->EnemyConfig = config;
    const platform::Ref<platform::GameObject> held(boxObject);
    box->ThrowObject(platform::Vector3(0.f));
    // Its throw would take a second: half of one later it has broken on the enemy and gone.
    track.world.StepSeconds(0.5);
    EXPECT_EQ(config->Health, 2);
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace Vorta::testing
