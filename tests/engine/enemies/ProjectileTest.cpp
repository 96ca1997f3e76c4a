/*
 * Fires enemy shots from their template in a world with a fixed frame time, and checks when a shot
 * flies, waits, is armed and disappears. Each case builds its own world and holds the shot through
 * a reference that becomes null on destruction, so removal can be checked after stepping.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PlexaRunnerEngine/enemies/EnemyProjectile.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/loop/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

constexpr const char* kShot = "Enemies/Projectiles/EnemyProjectile";

// Frames of 1/32 s add up exactly, so the frame that reaches a lifetime is known.
class ProjectileWorld : public platform::testing::TestWorld {
  public:
    ProjectileWorld() : TestWorld(std::filesystem::path(VORTA_TEST_DATA) / "enemies") {
        // Set after the base class has built the world, and before any frame is stepped.
        platform::Application::SetTargetFrameRate(32);
    }
};

// Needs a ProjectileWorld to exist, because the template is loaded from its data folder. The shot
// is placed before its first frame, and the caller changes its fields before stepping.
EnemyProjectile* Fire(platform::Vector3 at) {
    auto* object = platform::Object::Instantiate(platform::Resources::LoadTemplate(kShot));
    object->transform()->SetPosition(at);
    return object->GetComponent<EnemyProjectile>();
}

TEST(EnemyProjectile, TheTemplatesShotFliesItsPathUntilItsAgeReachesItsLife) {
    ProjectileWorld world;
    platform::Ref<EnemyProjectile> shot = Fire({7.5f, 0.f, 40.f});
    ASSERT_TRUE(shot.Get());
    shot->Speed = 4.f;
    shot->MaxLifeTime = 2.f;
    // After 63 frames the age is 63/32 = 1.96875, still below 2, and the shot has flown 7.875
    // units to z 32.125. Frame 64 makes the age exactly 2, and reaching the limit is enough to
    // remove it.
    world.StepFrames(63);
    ASSERT_TRUE(shot.Get());
    EXPECT_FLOAT_EQ(shot->transform()->position().z, 40.f - 63.f * 4.f / 32.f);
    world.StepFrames(1);
    EXPECT_FALSE(shot.Get());
}

// A shot made without `Init` and left unarmed by its template waits where it was made.
TEST(EnemyProjectile, AnUnarmedShotStaysUntilATriggerVolumeRemovesIt) {
    struct Case {
        const char* name;
        bool trigger;
        bool survives;
    };
    const Case cases[] = {
        {"a solid box", false, true},
        {"a trigger volume", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectileWorld world;
        platform::Ref<EnemyProjectile> shot = Fire({7.5f, 0.f, 40.f});
        shot->IsAlive = false;
        shot->ProjectilePath = platform::Vector3(0.f);
        shot->MaxLifeTime = 0.5f;
        // Twice the lifetime passes without effect: an unarmed shot doesn't age.
        world.StepSeconds(1.0);
        ASSERT_TRUE(shot.Get());
        EXPECT_FLOAT_EQ(shot->transform()->position().z, 40.f);
        auto* volume = world.Create("volume")->AddComponent<platform::BoxCollider>();
        volume->SetIsTrigger(c.trigger);
        volume->transform()->SetPosition({7.5f, 1.f, 40.f});
        // Eight frames for the overlap to be noticed. Only the trigger volume removes the shot; a
        // solid box in the same place doesn't.
        world.StepSeconds(0.25);
        EXPECT_EQ(shot.Get() != nullptr, c.survives);
    }
}

TEST(EnemyProjectile, InitArmsTheShotOnlyWhenThereIsAHero) {
    for (bool hero : {true, false}) {
        SCOPED_TRACE(hero ? "a hero" : "no hero");
        ProjectileWorld world;
        if (hero) world.Create("hero")->AddComponent<PlayerController>();
        platform::Ref<EnemyProjectile> shot = Fire({7.5f, 0.f, 40.f});
        shot->IsAlive = false;
        // An old age that Init has to clear: after one frame the age must be 1/32, not 5 and 1/32.
        shot->CurrentLifeTime = 5.f;
        shot->Init();
        EXPECT_EQ(shot->IsAlive, hero);
        world.StepFrames(1);
        // Without a hero, Init also discards the shot. It can still be read right after the call
        // but is gone a frame later, unlike an unarmed shot on which Init was never called.
        ASSERT_EQ(shot.Get() != nullptr, hero);
        if (hero) {
            EXPECT_FLOAT_EQ(shot->CurrentLifeTime, 1.f / 32.f);
        }
    }
}

}  // namespace
}  // namespace PlexaRunnerEngine
