/*
 * Fires each kind of hero projectile down a test track and checks where it ends, whom it hits and
 * what it leaves behind. The fixture spawns the hero, builds shots and targets, and hands every
 * shot the same impact effect, whose playing copies mark where shots ended. Targets are subclasses
 * that count the calls they receive, so a test steps the world for a set time and then reads the
 * counters. Shots cover about 10 units a second, which is what the waiting times and spacings are
 * based on. The last test launches nothing and only inspects the packaged projectile templates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/aliens/AreaCharacterProjectile.h"
#include "game/aliens/CharacterProjectile.h"
#include "game/aliens/PyrokinFireBallProjectile.h"
#include "game/aliens/WaterWaveCharacterProjectile.h"
#include "game/aliens/WaveCharacterProjectile.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/track/GateModuleObject.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "game/track/VortaTNTBarrelModuleObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta::testing {

// Track objects that count what the hero's shots did to them.
class ShotEnemy : public PlexaRunnerEngine::EnemyController {
    PLATFORM_TYPE(ShotEnemy, PlexaRunnerEngine::EnemyController)

  public:
    // The base handling is not called, so a hit changes nothing but the count and the same enemy
    // can be counted again.
    void ShootCollided() override { ++shots; }
    int shots = 0;
};

// Records the arguments of each hurt in order without passing the call on to the base, so a hit
// does not break the box and the whole list can be compared afterwards.
class ShotBox : public VortaDestructibleBoxController {
    PLATFORM_TYPE(ShotBox, VortaDestructibleBoxController)

  public:
    void GetHurt(int attack, bool push) override { hurts.push_back({attack, push}); }
    std::vector<std::pair<int, bool>> hurts;
};

// Unlike the enemy and the box, this one still runs the real destruction after counting. The count
// covers every call, even one the base might ignore, so a value of 1 means that nobody asked
// twice.
class ShotBarrel : public VortaTNTBarrelModuleObject {
    PLATFORM_TYPE(ShotBarrel, VortaTNTBarrelModuleObject)

  public:
    void DestroyBarrel() override {
        ++blasts;
        VortaTNTBarrelModuleObject::DestroyBarrel();
    }
    int blasts = 0;
};

}  // namespace Vorta::testing

PLATFORM_REGISTER(Vorta::testing::ShotEnemy, "Tests.ShotEnemy") {}
PLATFORM_REGISTER(Vorta::testing::ShotBox, "Tests.ShotBox") {}
PLATFORM_REGISTER(Vorta::testing::ShotBarrel, "Tests.ShotBarrel") {}

namespace Vorta::testing {
namespace {

using platform::Vector3;
using PlexaRunnerEngine::ModuleObjectType;

constexpr float kLane = 4.5f;
constexpr float kShotY = 2.f;

// The packaged hero (whose enemy detector the area kinds ask) running in the middle lane; the
// shots fly in the left lane, away from him.
class Projectiles : public ::testing::Test {
  public:
    // The test framework builds a new fixture for each test, so each starts with its own track,
    // hero and impact effect.
    Projectiles() { track.SpawnHero(); }

    // A shot of kind T at `at`, solid (a sphere) or, for waves, a trigger box; not yet launched.
    template <class T>
    T* Make(Vector3 at, std::function<void(T&)> configure = {}) {
        platform::GameObject* object = track.world.Create("Shot");
        object->transform()->SetPosition(at);
        // A kinematic body without gravity is not moved by the physics, so the only motion seen is
        // the one the projectile's own code makes.
        auto* body = object->AddComponent<platform::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        T* shot = object->AddComponent<T>();
        // The check is made on the component itself, so kinds derived from the wave, such as the
        // water wave, get the trigger box too.
        if (dynamic_cast<WaveCharacterProjectile*>(shot)) {
            auto* volume = object->AddComponent<platform::BoxCollider>();
            volume->SetSize({1.f, 0.6f, 0.6f});
            volume->SetIsTrigger(true);
        } else {
            object->AddComponent<platform::SphereCollider>()->SetRadius(0.3f);
        }
        shot->ImpactParticles = Impact();
        // Runs last, so a test can override anything set up above, and still before Launch
        // activates the shot.
        if (configure) configure(*shot);
        return shot;
    }
    // The destination is set before activation, so the shot already knows its goal when it starts
    // flying. Tests pass an empty destination for a shot without a target. A shot that only went
    // through Make gets neither call and stays where it was put.
    template <class T>
    T* Launch(Vector3 at, Vector3 destination, std::function<void(T&)> configure = {}) {
        T* shot = Make<T>(at, configure);
        shot->SetDestination(destination);
        shot->SetActive(true);
        return shot;
    }
    // Built on first use and then shared by all shots of a test. The object is inactive, so the
    // original does not play. Its name matters, because Impacts() recognises the copies by it.
    // Without looping, 0.2 seconds of emission and 0.2 seconds of particle life are over after
    // about 0.4 seconds.
    platform::ParticleSystem* Impact() {
        if (!impact_) {
            platform::GameObject* object = track.world.Create("Impact");
            impact_ = object->AddComponent<platform::ParticleSystem>();
            impact_->main().loop = false;
            impact_->main().playOnAwake = false;
            impact_->main().duration = 0.2f;
            impact_->main().startLifetime = 0.2f;
            object->SetActive(false);
        }
        return impact_;
    }
    // The impacts left in the world, where they play.
    std::vector<Vector3> Impacts() {
        std::vector<Vector3> found;
        // The original is skipped and the name has to begin with "Impact", which tells the copies
        // from other particle systems in the world. An effect that has finished playing no longer
        // counts, so this must be called soon after a shot ends.
        for (platform::ParticleSystem* system :
             track.world.world().FindObjectsOfType<platform::ParticleSystem>())
            if (system != impact_ && system->gameObject()->name().starts_with("Impact") &&
                system->isPlaying())
                found.push_back(system->transform()->position());
        return found;
    }
    ShotEnemy* Enemy(Vector3 at) { return track.AddEnemy<ShotEnemy>("Enemy", at); }
    // Builds a target with a collider and a config of the given type. The config component is
    // added in any case, but only types derived from ModuleObject have it linked; for others the
    // assignment is not even compiled, so T may lack a Config member.
    template <class T>
    T* Object(const std::string& layer, Vector3 at, ModuleObjectType type) {
        platform::GameObject* object = track.world.Create("Object");
        object->SetLayer(platform::LayerMask::NameToLayer(layer));
        object->transform()->SetPosition(at);
        object->AddComponent<platform::BoxCollider>();
        auto* config = object->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
        config->ObjectType = int(type);
        T* item = object->AddComponent<T>();
        if constexpr (std::is_base_of_v<PlexaRunnerEngine::ModuleObject, T>) item->Config = config;
        return item;
    }
    ShotBox* Box(Vector3 at) { return Object<ShotBox>("Default", at, ModuleObjectType::Obstacle); }
    ShotBarrel* Barrel(Vector3 at) {
        return Object<ShotBarrel>("Barrel", at, ModuleObjectType::Obstacle);
    }
    // The reference turns false once its object is destroyed. Tests therefore keep a Ref to a shot
    // they expect to end, as a raw pointer would be left dangling.
    static bool Gone(const platform::Ref<CharacterProjectile>& shot) { return !shot; }

    HeroTrack track;

  private:
    platform::ParticleSystem* impact_ = nullptr;
};

TEST_F(Projectiles, WithoutATargetEachKindFliesAheadAndEndsWithItsImpact) {
    struct Case {
        const char* kind;
        std::function<CharacterProjectile*(Projectiles&, Vector3)> launch;
        // Where it ends, ahead of its start, and about when.
        float distance;
        float seconds;
    };
    const Vector3 start{kLane, kShotY, 30.f};
    // At 10 units a second, 25 units take 2.5 seconds, and a wave living 1.5 seconds gets 15 units
    // far.
    const std::vector<Case> cases = {
        {"plain", [](Projectiles& t, Vector3 at) { return t.Launch<CharacterProjectile>(at, {}); },
         25.f, 2.5f},
        {"area",
         [](Projectiles& t, Vector3 at) { return t.Launch<AreaCharacterProjectile>(at, {}); }, 25.f,
         2.5f},
        {"fireball",
         [](Projectiles& t, Vector3 at) { return t.Launch<PyrokinFireBallProjectile>(at, {}); },
         25.f, 2.5f},
        // Waves run for their lifetime, past any destination.
        {"wave",
         [](Projectiles& t, Vector3 at) {
             // The destination is only 5 units ahead; a wave that heeded it would be over after
             // half a second instead of 1.5.
             return t.Launch<WaveCharacterProjectile>(
                 at, at + Vector3(0.f, 0.f, 5.f),
                 [](WaveCharacterProjectile& w) { w.LifeTime = 1.5f; });
         },
         15.f, 1.5f},
        {"water wave",
         [](Projectiles& t, Vector3 at) {
             return t.Launch<WaterWaveCharacterProjectile>(
                 at, {}, [](WaterWaveCharacterProjectile& w) { w.LifeTime = 1.5f; });
         },
         15.f, 1.5f},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.kind);
        // Each kind starts 40 units beyond the previous one, at 30, 70, 110 and so on, more than
        // the 25 units a shot covers, so the runs do not overlap.
        const Vector3 from = start + Vector3(0.f, 0.f, 40.f * float(i));
        platform::Ref<CharacterProjectile> shot = c.launch(*this, from);
        // The end is bracketed from both sides: with 2.5 seconds expected, the shot must still fly
        // at 2.4 and be gone at 2.6.
        track.world.StepSeconds(c.seconds - 0.1f);
        ASSERT_TRUE(shot);
        EXPECT_TRUE(Impacts().empty());
        track.world.StepSeconds(0.2f);
        EXPECT_TRUE(Gone(shot));
        const std::vector<Vector3> impacts = Impacts();
        ASSERT_EQ(impacts.size(), 1u);
        EXPECT_NEAR(impacts[0].z - from.z, c.distance, 0.5f);
        // An unchanged x shows that the shot flew straight ahead and did not turn towards the
        // hero's lane.
        EXPECT_NEAR(impacts[0].x, kLane, 1e-4f);
        // Longer than the 0.4 seconds an impact lasts; it also clears the world, so the next kind
        // can again expect exactly one.
        track.world.StepSeconds(0.5f);
        EXPECT_TRUE(Impacts().empty()) << "the impact stays once played out";
    }
}

TEST_F(Projectiles, AZeroLifeWaveEndsInItsFirstFrameAndAnUnlaunchedShotStaysPut) {
    // No configuration is passed, so LifeTime keeps its default value.
    platform::Ref<CharacterProjectile> wave =
        Launch<WaterWaveCharacterProjectile>({kLane, kShotY, 30.f}, {});
    platform::Ref<CharacterProjectile> idle = Make<CharacterProjectile>({kLane, kShotY, 60.f});
    track.world.StepFrames(2);
    EXPECT_TRUE(Gone(wave));
    // A launched shot without a target would be over after 2.5 seconds, so one still at its
    // starting point after 3 has never moved.
    track.world.StepSeconds(3.f);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->transform()->position(), Vector3(kLane, kShotY, 60.f));
}

TEST_F(Projectiles, APlainShotFliesThroughWhatIsNotAnEnemyAndEndsOnItsPoint) {
    // The target point inside an obstacle that is no enemy.
    ShotBox* box = Box({kLane, kShotY, 40.f});
    platform::Ref<CharacterProjectile> shot =
        Launch<CharacterProjectile>({kLane, kShotY, 30.f}, {kLane, kShotY, 40.f});
    // The 10 units to the point take one second, so the shot is checked shortly before, at 0.8,
    // and shortly after, at 1.2.
    track.world.StepSeconds(0.8f);
    ASSERT_TRUE(shot);
    track.world.StepSeconds(0.4f);
    EXPECT_TRUE(Gone(shot));
    EXPECT_TRUE(box->hurts.empty());
    ASSERT_EQ(Impacts().size(), 1u);
    EXPECT_NEAR(Impacts()[0].z, 40.f, 0.5f);
}

TEST_F(Projectiles, AShotEndsOnceHowManyEnemiesItTouches) {
    // Two enemies touched in the same physics step: one hit, then the shot is over.
    ShotEnemy* first = Enemy({kLane - 0.3f, kShotY, 40.f});
    ShotEnemy* second = Enemy({kLane + 0.3f, kShotY, 40.f});
    // The destination lies 10 units behind the enemies and would be reached only after 2 seconds,
    // so a shot gone after 1.1 must have ended on the touch.
    platform::Ref<CharacterProjectile> shot =
        Launch<CharacterProjectile>({kLane, kShotY, 30.f}, {kLane, kShotY, 50.f});
    track.world.StepSeconds(1.1f);
    EXPECT_TRUE(Gone(shot));
    // Which of the two is reported first is not fixed, so only the sum is checked.
    EXPECT_EQ(first->shots + second->shots, 1);
    EXPECT_EQ(Impacts().size(), 1u);
}

TEST_F(Projectiles, AnAreaShotHitsTheEnemiesAroundTwiceOnAContactAndOnceOnArrival) {
    struct Case {
        const char* name;
        bool box;
        int hits;
    };
    for (const Case c : {Case{"ends on the box", true, 2}, Case{"ends on arrival", false, 1}}) {
        SCOPED_TRACE(c.name);
        // The cases lie 60 units apart, so the far enemy of the first, at 70, stays well behind
        // the second shot, which starts at 90.
        const float z = c.box ? 40.f : 100.f;
        ShotBox* box = c.box ? Box({kLane, kShotY, z}) : nullptr;
        // Measured along the ground, this enemy is about 3.6 units from the end point (3 aside, 2
        // beyond). The one called nearer is closer to the launch, not to the blast: it stands 5
        // units short of the end point. The far one, 30 units beyond, must be left out.
        ShotEnemy* near = Enemy({kLane + 3.f, 0.5f, z + 2.f});
        ShotEnemy* nearer = Enemy({kLane, 0.5f, z - 5.f});
        ShotEnemy* far = Enemy({kLane, 0.5f, z + 30.f});
        platform::Ref<CharacterProjectile> shot =
            Launch<AreaCharacterProjectile>({kLane, kShotY, z - 10.f}, {kLane, kShotY, z});
        track.world.StepSeconds(1.3f);
        EXPECT_TRUE(Gone(shot));
        EXPECT_EQ(near->shots, c.hits);
        EXPECT_EQ(nearer->shots, c.hits);
        EXPECT_EQ(far->shots, 0);
        if (box) {
            // The box is hurt a single time, with attack 1 and a push, although the enemies around
            // are struck twice.
            EXPECT_EQ(box->hurts, (std::vector<std::pair<int, bool>>{{1, true}}));
        }
    }
}

TEST_F(Projectiles, AFireballSetsOffTheTouchedBarrelAndThoseAroundOnceAndShakesTheCamera) {
    ShotBarrel* touched = Barrel({kLane, kShotY, 40.f});
    ShotBarrel* beside = Barrel({kLane + 3.f, 0.5f, 42.f});
    ShotBarrel* behind = Barrel({kLane, 0.5f, 45.f});
    ShotBarrel* blowing = Barrel({kLane - 1.f, 0.5f, 44.f});
    // This barrel is set off by hand before the shot and, with a delay of 5 seconds, is still
    // going off when the fireball lands. If its count stays at 1, the blast has skipped a barrel
    // that was already being destroyed.
    blowing->destroyDelay = 5.f;
    blowing->DestroyBarrel();
    ShotBarrel* far = Barrel({kLane, 0.5f, 80.f});
    ShotEnemy* enemy = Enemy({kLane + 2.f, 0.5f, 41.f});
    auto* shake = platform::Camera::main()->GetComponent<PlexaRunnerEngine::CameraShake>();
    ASSERT_TRUE(shake);
    ASSERT_FALSE(shake->enabled());
    // Long enough to be seen at the end.
    shake->shakeDuration = 100.f;
    // The delay outlasts the 1.2 seconds simulated below, so the barrels still exist when their
    // counters are read. It has to be set before the fireball reaches them.
    for (ShotBarrel* barrel : {touched, beside, behind}) barrel->destroyDelay = 5.f;
    // The destination is 30 units away, three seconds of flight, so an end within 1.2 seconds
    // comes from touching the barrel at 40.
    platform::Ref<CharacterProjectile> shot =
        Launch<PyrokinFireBallProjectile>({kLane, kShotY, 30.f}, {kLane, kShotY, 60.f});
    track.world.StepSeconds(1.2f);
    EXPECT_TRUE(Gone(shot));
    for (ShotBarrel* barrel : {touched, beside, behind, blowing}) {
        EXPECT_EQ(barrel->blasts, 1);
        EXPECT_TRUE(barrel->IsDestroying);
    }
    EXPECT_EQ(far->blasts, 0);
    EXPECT_TRUE(shake->enabled());
    // The fireball's contact and its end blast, as for every area shot.
    EXPECT_EQ(enemy->shots, 2);
}

TEST_F(Projectiles, WithoutTheHerosDetectorAreaShotsHitOnlyWhatTheyTouch) {
    platform::Object::Destroy(track.hero->GetComponentInChildren<VortaEnemyDetector>(true));
    // Destruction is deferred, so a frame has to pass before the shots are fired without the
    // detector.
    track.world.StepFrames(1);
    // The two shots get separate stretches: the box with an enemy beside it around 40, the barrel
    // with a second one beside it around 70. Each neighbour is close enough to be struck if the
    // detector were there.
    ShotBox* box = Box({kLane, kShotY, 40.f});
    ShotBarrel* barrel = Barrel({kLane, kShotY, 70.f});
    ShotBarrel* around = Barrel({kLane + 2.f, 0.5f, 72.f});
    barrel->destroyDelay = around->destroyDelay = 5.f;
    ShotEnemy* enemy = Enemy({kLane + 2.f, 0.5f, 41.f});
    Launch<AreaCharacterProjectile>({kLane, kShotY, 30.f}, {kLane, kShotY, 50.f});
    Launch<PyrokinFireBallProjectile>({kLane, kShotY, 60.f}, {kLane, kShotY, 80.f});
    track.world.StepSeconds(1.2f);
    // Direct contact still works without the detector: the box and the touched barrel each react
    // once, while their neighbours get nothing.
    EXPECT_EQ(box->hurts.size(), 1u);
    EXPECT_EQ(barrel->blasts, 1);
    EXPECT_EQ(around->blasts, 0);
    EXPECT_EQ(enemy->shots, 0);
}

TEST_F(Projectiles, AWaveSinksOverAGapAndRunsLevelOverFloorAndRamp) {
    struct Case {
        const char* ground;
        ModuleObjectType type;
        bool level;
    };
    float z = 60.f;
    // The wall has the same size and place as the floor, so only its object type can make the wave
    // sink. For the gap nothing is added, and the type in that row goes unused.
    for (const Case& c :
         {Case{"floor", ModuleObjectType::Floor, true}, Case{"ramp", ModuleObjectType::Ramp, true},
          Case{"wall", ModuleObjectType::Wall, false},
          Case{"gap", ModuleObjectType::Floor, false}}) {
        SCOPED_TRACE(c.ground);
        // A piece of ground half a unit under the wave, above the track's floor.
        if (std::string(c.ground) != "gap")
            track.AddObject("Ground", c.type, {kLane, 5.f, z + 5.f}, {2.f, 1.f, 30.f});
        // The life of 3 seconds keeps the wave alive for the check after one second. Even at its
        // end it has flown only 30 units and does not reach the next case, 60 units on.
        platform::Ref<CharacterProjectile> wave = Launch<WaveCharacterProjectile>(
            {kLane, 6.f, z}, {}, [](WaveCharacterProjectile& w) { w.LifeTime = 3.f; });
        track.world.StepSeconds(1.f);
        ASSERT_TRUE(wave);
        const Vector3 at = wave->transform()->position();
        EXPECT_NEAR(at.z - z, 10.f, 0.3f);
        // Sinking at FallSpeed times Velocity: 3 units a second.
        EXPECT_NEAR(at.y, c.level ? 6.f : 3.f, 0.15f);
        z += 60.f;
    }
}

TEST_F(Projectiles, AWavePassesThroughHittingEachEnemyOnceBreakingBoxesAndOpeningGatesItMay) {
    struct Case {
        const char* kind;
        bool water;
        std::string allowed;
        bool opens;
    };
    const std::string current = track.hero->CurrentCharacter->Id;
    float z = 40.f;
    // A gate opens only in the first row. The second names an alien other than the current one; in
    // the third the alien is allowed, but a water wave does not open gates.
    for (const Case& c : {Case{"wave, gate for the current alien", false, current, true},
                          Case{"wave, gate for another alien", false, "Aquaryx", false},
                          Case{"water wave", true, current, false}}) {
        SCOPED_TRACE(c.kind);
        ShotEnemy* enemy = Enemy({kLane, 1.f, z + 3.f});
        ShotBox* box = Box({kLane, 1.f, z + 6.f});
        auto* gate =
            Object<GateModuleObject>("Default", {kLane, 1.f, z + 9.f}, ModuleObjectType::Obstacle);
        gate->AllowedAliens = {c.allowed};
        // Stands behind the box and the gate, so a hit here proves that the wave was stopped by
        // neither.
        ShotEnemy* after = Enemy({kLane, 1.f, z + 12.f});
        auto configure = [](WaveCharacterProjectile& w) { w.LifeTime = 2.f; };
        platform::Ref<CharacterProjectile> wave =
            c.water
                ? Launch<WaterWaveCharacterProjectile>(
                      {kLane, 0.8f, z}, {}, [&](WaterWaveCharacterProjectile& w) { configure(w); })
                : static_cast<CharacterProjectile*>(
                      Launch<WaveCharacterProjectile>({kLane, 0.8f, z}, {}, configure));
        // In 1.6 seconds the wave covers about 16 units, past the last target at 12, and with a
        // life of 2 seconds it is still there.
        track.world.StepSeconds(1.6f);
        ASSERT_TRUE(wave);
        EXPECT_EQ(enemy->shots, 1);
        EXPECT_EQ(after->shots, 1);
        EXPECT_EQ(box->hurts, (std::vector<std::pair<int, bool>>{{1, true}}));
        EXPECT_EQ(gate->IsActionAplied, c.opens);
        z += 60.f;
    }
}

TEST_F(Projectiles, AShotOutlivesTheCharacterThatFiredIt) {
    platform::Ref<CharacterProjectile> shot =
        Launch<CharacterProjectile>({kLane, kShotY, 30.f}, {});
    // The character goes just after the launch, so nearly the whole flight takes place without it;
    // after one second the shot should be close to 40.
    platform::Object::Destroy(track.hero->CurrentCharacter->gameObject());
    track.world.StepSeconds(1.f);
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->transform()->position().z, 39.f);
}

// Every projectile an alien's configuration names is packaged, seen and ends with particles.
TEST(PackagedProjectiles, EachKindIsSeenEndsWithParticlesAndWavesSenseWithALifetime) {
    // There is no track or hero here: the templates are inspected as loaded and never launched.
    platform::testing::TestWorld world;
    struct Case {
        const char* path;
        bool wave;
    };
    for (const Case& c : {Case{"CrystallorProjectile", false}, Case{"BuzzmireProjectile", false},
                          Case{"PyrokinFireBall", false}, Case{"AquaryxWave", true}}) {
        SCOPED_TRACE(c.path);
        platform::GameObject* made =
            platform::Resources::LoadTemplate(std::string("Models/Projectiles/") + c.path);
        ASSERT_TRUE(made);
        auto* shot = made->GetComponent<CharacterProjectile>();
        ASSERT_TRUE(shot);
        EXPECT_TRUE(shot->ImpactParticles);
        auto* renderer = made->GetComponentInChildren<platform::MeshRenderer>(true);
        ASSERT_TRUE(renderer);
        EXPECT_FALSE(renderer->sharedMaterials().empty());
        EXPECT_TRUE(made->GetComponent<platform::Rigidbody>());
        auto* wave = dynamic_cast<WaveCharacterProjectile*>(shot);
        EXPECT_EQ(bool(wave), c.wave);
        const auto* volume = made->GetComponent<platform::Collider>();
        ASSERT_TRUE(volume);
        // Waves need a trigger to pass through what they touch, while the other kinds carry a
        // solid collider, as in the fixture's Make.
        EXPECT_EQ(volume->isTrigger(), c.wave);
        if (wave) {
            // A wave with no lifetime ends in its first frame, so a packaged one left at zero
            // would hardly be seen.
            EXPECT_GT(wave->LifeTime, 0.f);
        }
    }
}

}  // namespace
}  // namespace Vorta::testing
