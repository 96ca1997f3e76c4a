/*
 * Steps a simulated world to check the enemy shot: it flies toward lower z, ends when its age
 * reaches its life, stands still under the pause event, and ends on some volumes while passing
 * others. Fire makes the shot from its template, ShotWorld fixes the length of a frame, and
 * ShotEnd copies out the last z, which can't be read once the object is gone. The last test runs
 * the shot against a hero on a track.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/enemies/VortaEnemyProjectile.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/HeroTrack.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// Keeps where its shot was when the shot's object went.
class ShotEnd : public platform::Behaviour {
    PLATFORM_TYPE(ShotEnd, platform::Behaviour)

  public:
    void OnDestroy() override {
        if (z) *z = transform()->position().z;
    }
    // Null records nothing. A float set here has to live until the shot goes.
    float* z = nullptr;
};

}  // namespace Vorta::testing

PLATFORM_REGISTER(Vorta::testing::ShotEnd, "Tests.ShotEnd") {}

namespace Vorta::testing {
namespace {

constexpr const char* kShot = "Enemies/Projectiles/VortaEnemyProjectile";

// Speed and life are overwritten before a frame is stepped, so the expected positions follow from
// the arguments and not from the template.
VortaEnemyProjectile* Fire(platform::Vector3 at, float speed, float lifeTime) {
    auto* object = platform::Object::Instantiate(platform::Resources::LoadTemplate(kShot));
    object->transform()->SetPosition(at);
    auto* shot = object->GetComponent<VortaEnemyProjectile>();
    shot->Speed = speed;
    shot->MaxLifeTime = lifeTime;
    return shot;
}

// A world whose frames of 1/32 s add up exactly, so the frame that reaches a lifetime is known.
class ShotWorld : public platform::testing::TestWorld {
  public:
    // 1/32 is a power of two, which a float holds without rounding. With 1/30 the sums would drift
    // and the last frame could shift by one.
    ShotWorld() { platform::Application::SetTargetFrameRate(32); }
    // A failed ASSERT returns from the test at once, perhaps while paused. The destructor still
    // runs then and lifts the pause.
    ~ShotWorld() { VortaGameManager::OnGamePause.Raise(false); }
};

TEST(VortaEnemyProjectile, FliesDownTheTrackAndGoesUnmovedOnTheFrameItsAgeReachesItsLife) {
    ShotWorld world;
    platform::Ref<VortaEnemyProjectile> shot = Fire({7.5f, 0.f, 40.f}, 4.f, 2.f);
    float endZ = -1.f;
    shot->gameObject()->AddComponent<ShotEnd>()->z = &endZ;
    const float eachFrame = 4.f / 32.f;
    // A life of 2 s is 64 frames. After 63 the age is 1.96875 s, so the shot still lives, at 40 -
    // 63 * 0.125 = 32.125.
    world.StepFrames(63);
    ASSERT_TRUE(shot.Get());
    EXPECT_FLOAT_EQ(shot->transform()->position().z, 40.f - 63.f * eachFrame);
    EXPECT_FLOAT_EQ(shot->transform()->position().x, 7.5f);
    world.StepFrames(1);
    EXPECT_FALSE(shot.Get());
    // The age check comes before the move: the last z is that of 63 moves, not 64.
    EXPECT_FLOAT_EQ(endZ, 40.f - 63.f * eachFrame);
}

TEST(VortaEnemyProjectile, NeitherMovesNorAgesWhileTheGameIsPaused) {
    ShotWorld world;
    platform::Ref<VortaEnemyProjectile> shot = Fire({7.5f, 0.f, 40.f}, 4.f, 1.f);
    world.StepFrames(16);
    VortaGameManager::OnGamePause.Raise(true);
    // 64 frames are 2 s, twice the shot's whole life, so ageing under the pause would have ended
    // it.
    world.StepFrames(64);
    ASSERT_TRUE(shot.Get());
    EXPECT_FLOAT_EQ(shot->CurrentLifeTime, 0.5f);
    EXPECT_FLOAT_EQ(shot->transform()->position().z, 38.f);
    VortaGameManager::OnGamePause.Raise(false);
    // 16 + 15 frames make 31 of the 32 its life allows. One more ends it.
    world.StepFrames(15);
    ASSERT_TRUE(shot.Get());
    EXPECT_FLOAT_EQ(shot->transform()->position().z, 38.f - 15.f * 4.f / 32.f);
    world.StepFrames(1);
    EXPECT_FALSE(shot.Get());
}

TEST(VortaEnemyProjectile, PassesTheCoinMagnetAndTheFloorButNotAnotherVolume) {
    enum class Volume { CoinMagnet, TrackTrigger, SolidBox, Floor };
    struct Case {
        const char* name;
        Volume volume;
        bool survives;
    };
    const Case cases[] = {
        {"the magnet booster's volume", Volume::CoinMagnet, true},
        {"a track trigger", Volume::TrackTrigger, false},
        {"a solid box", Volume::SolidBox, false},
        {"the floor under it", Volume::Floor, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShotWorld world;
        platform::GameObject* volume = nullptr;
        if (c.volume == Volume::CoinMagnet) {
            volume = platform::Object::Instantiate(
                platform::Resources::LoadTemplate("Boosters/CoinMagnetBooster"));
            EXPECT_EQ(volume->layer(), platform::LayerMask::NameToLayer("CoinMagnet"));
        } else {
            volume = world.Create("volume");
            auto* box = volume->AddComponent<platform::BoxCollider>();
            box->SetIsTrigger(c.volume == Volume::TrackTrigger);
            // The floor is 1 high and centred at y -0.5, so its top lies at y 0, the height the
            // shot flies at, and it touches the shot's path from z 40 to 0.
            box->SetSize(c.volume == Volume::Floor ? platform::Vector3(9.f, 1.f, 40.f)
                                                   : platform::Vector3(3.f, 3.f, 1.f));
        }
        volume->transform()->SetPosition({7.5f, c.volume == Volume::Floor ? -0.5f : 1.f, 20.f});
        platform::Ref<VortaEnemyProjectile> shot = Fire({7.5f, 0.f, 30.f}, 8.f, 3.f);
        // In 2 s at 8 a second the shot goes from z 30 to 14, beyond the volume at 20. Its life of
        // 3 s can't end it first, so a missing shot means a contact.
        world.StepFrames(64);
        EXPECT_EQ(shot.Get() != nullptr, c.survives);
        if (c.survives) {
            EXPECT_LT(shot->transform()->position().z, 15.f);
        }
    }
}

// The hero is hurt through his own move meeting the shot, not through the shot's contact.
TEST(VortaEnemyProjectileOnTheTrack, CostsTheRunningHeroALifeInHisLaneAndPassesHimInAnother) {
    struct Case {
        const char* name;
        float laneX;
        int livesLost;
    };
    const Case cases[] = {
        {"his lane", 7.5f, 1},
        {"the next lane", 10.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroTrack track;
        track.SpawnHero();
        track.hero->Data.Lives = 3;
        // In 2.5 s the shot alone covers 25 of the 30 between them, so the hero has to run for the
        // two to meet. Its life of 4 s outlasts the test.
        platform::Ref<VortaEnemyProjectile> shot =
            Fire({c.laneX, 0.f, track.HeroPosition().z + 30.f}, 10.f, 4.f);
        track.world.StepSeconds(2.5);
        EXPECT_EQ(3 - track.hero->Data.Lives, c.livesLost);
        // The shot that costs a life is used up by it, while the one in the next lane flies on
        // behind him.
        EXPECT_EQ(shot.Get() != nullptr, c.livesLost == 0);
        if (shot.Get()) {
            EXPECT_LT(shot->transform()->position().z, track.HeroPosition().z);
        }
    }
}

}  // namespace
}  // namespace Vorta::testing
