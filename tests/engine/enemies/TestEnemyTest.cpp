/*
 * Takes an enemy template through waking, shooting and removal. The fixture instantiates the
 * template in a test world and keeps the root object with its controller; each test asserts the
 * controller before using it. State changes are requested on the controller, and frames are
 * stepped by hand before their effects are looked up in the world.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyProjectile.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

// The framework's test enemy, placed from its template as the track places enemies.
class TestEnemy : public ::testing::Test {
  protected:
    TestEnemy() : world(std::filesystem::path(VORTA_TEST_DATA) / "enemies") {
        // A template that fails to load leaves root and enemy null, so the failure shows in each
        // test's first assertion and not as a crash in here.
        platform::GameObject* source = platform::Resources::LoadTemplate("Enemies/TestEnemy");
        if (source) root = platform::Object::Instantiate(source);
        if (root) enemy = root->GetComponent<EnemyController>();
    }

    platform::testing::TestWorld world;
    platform::GameObject* root = nullptr;
    EnemyController* enemy = nullptr;
};

TEST_F(TestEnemy, WakesRestingWithItsStatesUnderItself) {
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(enemy->ActiveState);
    EXPECT_EQ(enemy->ActiveState->Id, EnemyStateEnum::Idle);
    platform::Transform* parent = enemy->ActiveState->transform()->parent();
    ASSERT_NE(parent, nullptr);
    // The active state hangs two levels down: root, then a holder object, then the state.
    EXPECT_EQ(parent->parent(), root->transform());
    // Its lane is the one its attack point stands in.
    root->transform()->SetPosition({6.f, 0.f, 40.f});
    EXPECT_EQ(enemy->GetActualLane(), 1);
}

TEST_F(TestEnemy, ShootsOneProjectileAtItsOwnSpeedAndLifetimeFromTheResourcesOnly) {
    ASSERT_NE(enemy, nullptr);
    root->transform()->SetPosition({6.f, 0.f, 40.f});
    struct Case {
        const char* projectile;
        size_t shots;
    };
    for (const Case c :
         {Case{"Missing", 0u}, Case{"../enemies/Enemies/Projectiles/EnemyProjectile", 0u},
          Case{"", 0u}, Case{"EnemyProjectile", 1u}}) {
        SCOPED_TRACE(c.projectile);
        enemy->EnemyConfig->ShootConfig.Projectile = c.projectile;
        enemy->ChangeState(EnemyStateEnum::Shoot, true);
        world.StepFrames(1);
        // The search counts projectiles in the whole world, so the three names that must yield
        // nothing run before the one that leaves a projectile behind.
        const auto shots = world.world().FindObjectsOfType<EnemyProjectile>();
        ASSERT_EQ(shots.size(), c.shots);
        if (shots.empty()) continue;
        EXPECT_FLOAT_EQ(shots.front()->Speed, 12.f);
        EXPECT_FLOAT_EQ(shots.front()->MaxLifeTime, 4.f);
    }
}

TEST_F(TestEnemy, RemovedWithItsStates) {
    ASSERT_NE(enemy, nullptr);
    // The reference turns false once its object is destroyed, which shows the state going along
    // with the root.
    platform::Ref<EnemyState> state = enemy->ActiveState;
    platform::Object::Destroy(root);
    world.StepFrames(1);
    EXPECT_FALSE(state);
}

}  // namespace
}  // namespace PlexaRunnerEngine
