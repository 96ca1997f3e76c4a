/*
 * Tests the Feralis boss as packaged, from its greeting to its death. ScientistFight loads the
 * boss and places it ahead of a bare hero; a test then enters a state directly or through Init,
 * steps frames of fixed length and compares positions, state ids, animator states and sounds with
 * worked values. States come from templates in the boss's factory, so a test that changes a
 * template does so before the state is entered. The pause event, the input and the random
 * generator are shared by the whole process, so tests set or restore them themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/enemies/AttackFeralisTongleBossTriggerModuleObject.h"
#include "game/enemies/BossDieTriggerModuleObject.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossJumpTriggerModuleObject.h"
#include "game/enemies/BossLevelFinishedTriggerModuleObject.h"
#include "game/enemies/BossStartShootModuleObject.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/BossStatesFactory.h"
#include "game/enemies/BossStopTriggerModuleObject.h"
#include "game/enemies/VortaBossCollisionManager.h"
#include "game/enemies/VortaFeralisAdvanceFasterState.h"
#include "game/enemies/VortaFeralisAdvanceState.h"
#include "game/enemies/VortaFeralisAttackState.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "game/enemies/VortaFeralisDeadlyAdvance.h"
#include "game/enemies/VortaFeralisDieBossState.h"
#include "game/enemies/VortaFeralisHurtState.h"
#include "game/enemies/VortaFeralisIdleState.h"
#include "game/enemies/VortaFeralisJumpState.h"
#include "game/enemies/VortaFeralisProjectile.h"
#include "game/enemies/VortaFeralisShootState.h"
#include "game/flow/VortaGameManager.h"
#include "game/services/VortaSoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/loop/Application.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

constexpr const char* kBoss = "Bosses/Boss_Feralis";
// Used for both the configured run speed and the hero's current speed; one frame at it covers 10 /
// 32 = 0.3125.
constexpr float kRunSpeed = 10.f;
constexpr float kHeroY = 1.08f;
// Frames of 1/32 s add up exactly.
constexpr float kFrame = 1.f / 32.f;

// The packaged scientist, placed `gap` ahead of and 3 below a hero standing in the middle lane,
// whose character's run speed and current speed are 10, as its level's start action places it.
class ScientistFight {
  public:
    ScientistFight() {
        VortaGameManager::Instance();
        // At 32 frames a second a stepped frame lasts kFrame, which lets the tests write expected
        // positions as speed times kFrame.
        platform::Application::SetTargetFrameRate(32);
        platform::GameObject* body = world.Create("Hero");
        body->transform()->SetPosition({7.5f, kHeroY, 0.f});
        config = body->AddComponent<PlexaRunnerEngine::ControllerConfig>();
        config->MoveConfig.RunSpeed = kRunSpeed;
        hero = body->AddComponent<PlexaRunnerEngine::PlayerController>();
        hero->Config = config;
        hero->Data.CurrentSpeed = kRunSpeed;
    }
    // The pause event is static and some tests leave it raised, so it is lowered here for
    // whichever test runs next.
    ~ScientistFight() { VortaGameManager::OnGamePause.Raise(false); }

    // Leaves the boss without Init, so a test can go straight to the state it wants and skip the
    // idle time. The hero stands at z = 0, so `gap` is both the boss's z and its lead.
    VortaFeralisBossController* Place(float gap = 41.f) {
        platform::GameObject* copy =
            platform::Object::Instantiate(platform::Resources::LoadTemplate(kBoss));
        copy->transform()->SetPosition({7.5f, kHeroY - 3.f, gap});
        boss = copy->GetComponent<VortaFeralisBossController>();
        return boss;
    }
    // Placed and started, as the start action does.
    VortaFeralisBossController* Start(float gap = 41.f) {
        Place(gap)->Init();
        return boss;
    }

    int ActiveId() const { return boss->ActiveStates ? int(boss->ActiveStates->Id) : -1; }
    // Null when no state is active or when the active one is of another class, so callers assert
    // on it before use.
    template <class T>
    T* Active() const {
        return dynamic_cast<T*>(boss->ActiveStates.Get());
    }
    // The state template of `id` in the live boss's factory.
    template <class T>
    T* Template(BossStateEnum id) const {
        // The first entry with the id wins. The result is null if no entry has it or if that entry
        // is not a T.
        for (const auto& state : boss->BossStatesFactory->BossStatesList)
            if (state && state->Id == id) return dynamic_cast<T*>(state.Get());
        return nullptr;
    }
    float BossZ() const { return boss->transform()->position().z; }
    void MoveHero(float dz) {
        hero->transform()->SetPosition(hero->transform()->position() + platform::Vector3(0, 0, dz));
    }
    // The trigger the scientist's animator took over the next frame ("" for none).
    std::string FiredTrigger() {
        // This uses up one frame, in which the boss also moves and its timers run; callers count
        // that frame in their expected positions and times.
        world.StepFrames(1);
        const auto playing = boss->FeralisAnimator->GetCurrentAnimatorStateInfo(0);
        // The animator's states carry the same names as the triggers, so the name of the playing
        // state tells which trigger was taken.
        for (const char* trigger :
             {"idle", "run", "shoot", "tongue", "hurt", "jump", "run_fast", "die"})
            if (playing.IsName(trigger)) return trigger;
        return "";
    }
    // The scene's effects player, whose one-shots count the sounds played.
    platform::AudioSource* AddSounds() {
        // Add this before the boss is started if its greeting is to be counted.
        auto* sounds = world.Create("Sounds")->AddComponent<VortaSoundManager>();
        auto* effects = sounds->gameObject()->AddComponent<platform::AudioSource>();
        sounds->FXSource = effects;
        return effects;
    }
    // A barrel in the scene with `tag`.
    platform::GameObject* AddBarrel(const std::string& tag) {
        platform::GameObject* barrel = world.Create(tag);
        barrel->SetTag(tag);
        return barrel;
    }
    // A trigger volume of kind T, as the boss's collision manager hands it on.
    template <class T>
    void BossRunsInto() {
        // Skips physics and calls the handler directly, so layers and overlaps play no part here.
        // The last test in the file covers the real contact.
        auto* volume = world.Create("Volume")->AddComponent<T>();
        boss->CollisionTriggerBehaviour(int(volume->CollisionReceiverType), volume);
    }
    // Steps until the tongue attack is over; the frames it took.
    int FinishAttack() {
        int frames = 0;
        // The cap of 200 frames, 6.25 s, keeps an attack that never ends from hanging the test.
        while (ActiveId() == int(BossStateEnum::Attack) && frames < 200) {
            world.StepFrames(1);
            ++frames;
        }
        return frames;
    }

    // Declared first, so it is destroyed after the other members and is still alive while the
    // destructor body runs.
    platform::testing::TestWorld world;
    PlexaRunnerEngine::ControllerConfig* config = nullptr;
    PlexaRunnerEngine::PlayerController* hero = nullptr;
    VortaFeralisBossController* boss = nullptr;
};

TEST(FeralisBoss, GreetsThenRunsWithDustAndItsLoopOnce_ItsIdleTimeIsUp) {
    ScientistFight fight;
    platform::AudioSource* effects = fight.AddSounds();
    fight.Start();
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Idle));
    // The one sound so far is the greeting, played within Start and before any frame is stepped.
    EXPECT_EQ(effects->oneShotCount(), 1);
    EXPECT_FALSE(fight.boss->DustParticle->isPlaying());
    EXPECT_FALSE(fight.boss->AdvanceLoop->enabled());

    // The two steps bracket the change: still idle after about 1.4 s, running by about 1.6 s.
    fight.world.StepSeconds(1.4);
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Idle));
    fight.world.StepSeconds(0.2);
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Advance));
    EXPECT_TRUE(fight.boss->DustParticle->isPlaying());
    EXPECT_TRUE(fight.boss->AdvanceLoop->enabled());
    auto* advance = fight.Active<VortaFeralisAdvanceState>();
    ASSERT_TRUE(advance);
    EXPECT_FLOAT_EQ(advance->Speed, kRunSpeed);
}

TEST(FeralisBoss, AdvancingKeepsBetweenFortyAndFortyTwoMetresAheadOfTheHero) {
    enum class Pace { Run, GoBack, Wait };
    struct Case {
        float gap;
        Pace pace;
    };
    // The limits themselves do not count as in range: at exactly 40 the boss already speeds up,
    // and at exactly 42 it already waits. A gap of 41 gives 41 + 0.3125 = 41.3125 after one frame.
    for (const Case c : {Case{41.f, Pace::Run}, Case{40.f, Pace::GoBack}, Case{39.f, Pace::GoBack},
                         Case{42.f, Pace::Wait}, Case{50.f, Pace::Wait}}) {
        SCOPED_TRACE(c.gap);
        ScientistFight fight;
        fight.Place(c.gap)->ChangeState(int(BossStateEnum::Advance));
        fight.world.StepFrames(1);
        const float speed = c.pace == Pace::Run      ? kRunSpeed
                            : c.pace == Pace::GoBack ? fight.boss->BossData.GoBackSpeed
                                                     : 0.f;
        // GoBackSpeed is added to z, so the boss moves away from the hero and widens a gap that is
        // too small.
        EXPECT_FLOAT_EQ(fight.BossZ(), c.gap + speed * kFrame);
    }
}

TEST(FeralisBoss, AHeroRunningAtItsSpeedKeepsTheGapAndOneLeftBehindIsWaitedFor) {
    ScientistFight fight;
    fight.Place(41.f)->ChangeState(int(BossStateEnum::Advance));
    for (int frame = 0; frame < 64; ++frame) {
        // The hero moves first, so the boss sees a gap of 40.6875, still in range, and its own
        // 0.3125 brings it back to 41.
        fight.MoveHero(kRunSpeed * kFrame);
        fight.world.StepFrames(1);
    }
    EXPECT_NEAR(fight.BossZ() - fight.hero->transform()->position().z, 41.f, 1e-3f);
    // The hero stops: the boss runs on to 42 and stands there.
    fight.world.StepSeconds(2.0);
    const float standing = fight.BossZ();
    // The gap is tested before the move, so the boss may overshoot by less than one frame's run:
    // 41.3125, 41.625, 41.9375, then 42.25, where it stands.
    EXPECT_GE(standing - fight.hero->transform()->position().z, 42.f);
    EXPECT_LT(standing - fight.hero->transform()->position().z, 42.f + kRunSpeed * kFrame);
    fight.world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(fight.BossZ(), standing);
}

TEST(FeralisBoss, AForcedChangeReplacesTheAdvanceWithItsLoopOnButItsOwnFinishStopsIt) {
    ScientistFight fight;
    fight.Place()->ChangeState(int(BossStateEnum::Advance));
    // Asking the controller replaces the state from outside and leaves the loop sound on.
    fight.boss->ChangeState(int(BossStateEnum::Die));
    EXPECT_TRUE(fight.boss->AdvanceLoop->enabled());

    fight.boss->ChangeState(int(BossStateEnum::Advance));
    // Asking the active state itself lets it finish, and that path switches the loop off.
    fight.boss->ActiveStates->ChangeState(int(BossStateEnum::Die), true);
    EXPECT_FALSE(fight.boss->AdvanceLoop->enabled());
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Die));
}

TEST(FeralisBoss, BossSideVolumesPickTheStateByKindAndOthersChangeNothing) {
    // The fight starts in Advance, so a case that expects Advance means the volume left the state
    // id as it was. The lambdas capture nothing and so convert to plain function pointers, each
    // fixing its own volume type.
    struct Case {
        const char* kind;
        void (*runInto)(ScientistFight&);
        int expected;
    };
    const Case cases[] = {
        {"start shoot", [](ScientistFight& f) { f.BossRunsInto<BossStartShootModuleObject>(); },
         int(BossStateEnum::Shoot)},
        {"stop", [](ScientistFight& f) { f.BossRunsInto<BossStopTriggerModuleObject>(); },
         int(BossStateEnum::Attack)},
        {"jump", [](ScientistFight& f) { f.BossRunsInto<BossJumpTriggerModuleObject>(); },
         int(BossStateEnum::Jump)},
        {"die", [](ScientistFight& f) { f.BossRunsInto<BossDieTriggerModuleObject>(); },
         int(BossStateEnum::Die)},
        {"level finished",
         [](ScientistFight& f) { f.BossRunsInto<BossLevelFinishedTriggerModuleObject>(); },
         int(BossStateEnum::Advance)},
        {"tongue",
         [](ScientistFight& f) { f.BossRunsInto<AttackFeralisTongleBossTriggerModuleObject>(); },
         int(BossStateEnum::Advance)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ScientistFight fight;
        fight.Place()->ChangeState(int(BossStateEnum::Advance));
        c.runInto(fight);
        EXPECT_EQ(fight.ActiveId(), c.expected);
    }
}

TEST(FeralisBoss, ShootsOnceASecondInFromOneOfItsSourcesAndRunsOnAfterItsShootingTime) {
    ScientistFight fight;
    fight.Place();
    // Set on the template before the state is entered, so the state made from it shoots for 2 s.
    fight.Template<VortaFeralisShootState>(BossStateEnum::Shoot)->ShootingTime = 2.f;
    fight.boss->ChangeState(int(BossStateEnum::Shoot));
    // Differs from the run speed of 10, which shows that the shooting boss follows the hero's
    // current speed: 41 + 12 / 32 = 41.375 after a frame.
    fight.hero->Data.CurrentSpeed = 12.f;
    EXPECT_EQ(fight.FiredTrigger(), "shoot");
    EXPECT_FLOAT_EQ(fight.BossZ(), 41.f + 12.f * kFrame);
    // FiredTrigger took one frame and this takes 30, so 31 have passed without a shot; the next
    // one completes the second and fires.
    fight.world.StepSeconds(1.0 - 2 * kFrame);
    EXPECT_TRUE(fight.world.world().FindObjectsOfType<VortaFeralisProjectile>().empty());
    fight.world.StepFrames(1);
    const auto shots = fight.world.world().FindObjectsOfType<VortaFeralisProjectile>();
    ASSERT_EQ(shots.size(), 1u);
    VortaFeralisProjectile* shot = shots.front();
    EXPECT_TRUE(shot->GetComponent<platform::Collider>()->enabled());
    EXPECT_FLOAT_EQ(shot->ProjectileHeight, fight.boss->GroundLimitShoot->position().y);
    // Brings the time to about 1.9 s, just short of the shooting time, and the later 0.2 s carries
    // it past 2 s.
    fight.world.StepSeconds(0.9);
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Shoot));
    fight.world.StepSeconds(0.2);
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Advance));
    // Still one projectile: no second shot was fired, and the first has not been removed.
    EXPECT_EQ(fight.world.world().FindObjectsOfType<VortaFeralisProjectile>().size(), 1u);
}

TEST(FeralisBoss, EachShotStartsAtTheSourceTheDrawPicks) {
    ScientistFight fight;
    fight.Place();
    std::vector<float> xs;
    for (const auto& source : fight.boss->ShootSources) xs.push_back(source->position().x);
    // With a single source the drawn index could not matter and the test would prove nothing.
    ASSERT_GE(xs.size(), 2u);
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        platform::Random::InitState(seed);
        // Draws from the same seed and range to learn the index, then seeds again so the boss
        // repeats that draw. This holds as long as the source is the first thing
        // StartProjectileShoot draws. The upper bound is exclusive, so the index stays within the
        // list.
        const int drawn = platform::Random::Range(0, int(xs.size()));
        platform::Random::InitState(seed);
        fight.boss->StartProjectileShoot();
        const auto shots = fight.world.world().FindObjectsOfType<VortaFeralisProjectile>();
        ASSERT_FALSE(shots.empty());
        const platform::Vector3 at = shots.back()->transform()->position();
        EXPECT_FLOAT_EQ(at.x, xs[size_t(drawn)]);
        EXPECT_FLOAT_EQ(at.y, fight.boss->ShootSources[size_t(drawn)]->position().y);
        // Removed at once, not at the end of a frame, because no frame is stepped here and the
        // next seed must find its own shot alone.
        platform::Object::DestroyImmediate(shots.back()->gameObject());
    }
}

TEST(FeralisBoss, AShotFliesBackAndSinksToTheGroundLimitButNoLower) {
    ScientistFight fight;
    fight.Place();
    fight.boss->StartProjectileShoot();
    const auto shots = fight.world.world().FindObjectsOfType<VortaFeralisProjectile>();
    ASSERT_EQ(shots.size(), 1u);
    // Held as a Ref so the check after the long flight can tell whether the shot still exists.
    platform::Ref<VortaFeralisProjectile> shot = shots.front();
    const platform::Vector3 start = shot->transform()->position();
    const float limit = shot->ProjectileHeight;
    // If the shot started at or below the limit, the sinking would not be tested.
    ASSERT_GT(start.y, limit);
    const float step = shot->Speed * kFrame;
    fight.world.StepFrames(1);
    EXPECT_FLOAT_EQ(shot->transform()->position().z, start.z - step);
    // It drops by the same distance as it flies back, and the drop is cut off at the limit.
    EXPECT_FLOAT_EQ(shot->transform()->position().y, std::max(start.y - step, limit));
    fight.world.StepSeconds(1.0);
    ASSERT_TRUE(shot.Get());
    EXPECT_FLOAT_EQ(shot->transform()->position().y, limit);

    VortaGameManager::OnGamePause.Raise(true);
    const float held = shot->transform()->position().z;
    // While paused the shot must stay where it is, so its z is compared with the one read just
    // before.
    fight.world.StepFrames(10);
    EXPECT_FLOAT_EQ(shot->transform()->position().z, held);
}

TEST(FeralisBoss, MissingShotPiecesShootNothing) {
    struct Case {
        const char* what;
        // Applied to the placed copy, and each case has a fight of its own, so no change carries
        // over to the next.
        void (*spoil)(VortaFeralisBossController&);
    };
    const Case cases[] = {
        {"no sources", [](VortaFeralisBossController& b) { b.ShootSources.clear(); }},
        {"a missing source",
         [](VortaFeralisBossController& b) {
             // The list keeps its length, so a source is still drawn but turns out to be null,
             // unlike the case with no sources.
             for (auto& source : b.ShootSources) source = nullptr;
         }},
        {"a path to nothing",
         [](VortaFeralisBossController& b) { b.ProjectilePath = "Bosses/None"; }},
        {"a path out of the root",
         [](VortaFeralisBossController& b) {
             b.ProjectilePath = "../resources/Bosses/Projectiles/Boss_Feralis_Projectile";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScientistFight fight;
        c.spoil(*fight.Place());
        fight.boss->StartProjectileShoot();
        EXPECT_TRUE(fight.world.world().FindObjectsOfType<VortaFeralisProjectile>().empty());
    }
}

TEST(FeralisBoss, TheTongueTakesTheBarrelOfTheHerosLaneAndLeavesTheBossHurt) {
    struct Case {
        int lane;
        float offset;
        const char* taken;
    };
    // Lane 1 is straight ahead, and the lanes beside it shift the target by 3 to either side. Lane
    // -1 is treated like lane 0 and takes the left barrel.
    for (const Case c : {Case{0, -3.f, "FeralisBarrelLeft"}, Case{-1, -3.f, "FeralisBarrelLeft"},
                         Case{1, 0.f, "FeralisBarrel"}, Case{2, 3.f, "FeralisBarrelRight"}}) {
        SCOPED_TRACE(c.lane);
        ScientistFight fight;
        // Set before the attack starts, because the destination and barrel tag are checked right
        // after the change, with no frame in between.
        fight.hero->Data.ActualLane = c.lane;
        std::vector<platform::GameObject*> barrels;
        for (const char* tag : {"FeralisBarrelLeft", "FeralisBarrel", "FeralisBarrelRight"})
            barrels.push_back(fight.AddBarrel(tag));
        fight.Place();
        // Read before the change, since the destination is measured from where the tip rests.
        const platform::Vector3 tip = fight.boss->TongleTargetTransform->position();
        fight.boss->ChangeState(int(BossStateEnum::Attack));
        auto* attack = fight.Active<VortaFeralisAttackState>();
        ASSERT_TRUE(attack);
        EXPECT_FLOAT_EQ(attack->TongleDestination.x, tip.x + c.offset);
        EXPECT_FLOAT_EQ(attack->TongleDestination.z, tip.z - 30.f);
        EXPECT_EQ(attack->BarrelTag, c.taken);
        EXPECT_EQ(fight.FiredTrigger(), "tongue");

        fight.FinishAttack();
        EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Hurt));
        // The barrel costs the boss one of its 3 lives on entering the hurt state.
        EXPECT_EQ(fight.boss->BossData.Lives, 2);
        // The barrel with the taken tag is switched off, and the other two must stay on.
        for (platform::GameObject* barrel : barrels)
            EXPECT_EQ(barrel->activeSelf(), barrel->tag() != c.taken) << barrel->tag();
        EXPECT_FALSE(fight.boss->TongleGameObject->activeSelf());
        EXPECT_FALSE(fight.boss->TongleBarrel->activeSelf());
    }
}

TEST(FeralisBoss, TheTongueWaitsItsDelayThenGoesThirtyBackAtItsSpeedPlusTheRunSpeed) {
    ScientistFight fight;
    platform::AudioSource* effects = fight.AddSounds();
    fight.Place();
    const float tipZ = fight.boss->TongleTargetTransform->position().z;
    fight.boss->ChangeState(int(BossStateEnum::Attack));
    // Counted after the change, so a sound made on entering the state is not mistaken for the
    // tongue's own.
    const int played = effects->oneShotCount();
    // 0.8 s at 1/32 s a frame: the 26th frame brings the delay to 0 or below.
    fight.world.StepFrames(25);
    EXPECT_FLOAT_EQ(fight.boss->TongleTargetTransform->position().z, tipZ);
    EXPECT_FALSE(fight.boss->TongleGameObject->activeSelf());
    // 25 frames make 0.78125 s and 26 make 0.8125 s, so the tongue appears and takes its first
    // step in this frame.
    fight.world.StepFrames(1);
    EXPECT_TRUE(fight.boss->TongleGameObject->activeSelf());
    EXPECT_EQ(effects->oneShotCount(), played + 1);
    // (100 + 10) / 32 = 3.4375 a frame, towards the hero and so down in z.
    const float step = (100.f + kRunSpeed) * kFrame;
    EXPECT_FLOAT_EQ(fight.boss->TongleTargetTransform->position().z, tipZ - step);
    // Out until past the destination, 30 back.
    int out = 1;
    while (!fight.Active<VortaFeralisAttackState>()->GoBack) {
        fight.world.StepFrames(1);
        ++out;
    }
    // 30 / 3.4375 is about 8.7, cut to 8. The ninth step is the first past 30, at 30.9375, and the
    // frame after it turns the tongue round, which makes 10. `out` starts at 1 for the step
    // already taken above.
    EXPECT_EQ(out, int(30.f / step) + 2);
    EXPECT_TRUE(fight.boss->TongleBarrel->activeSelf());
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Attack));
}

TEST(FeralisBoss, TheTongueGoesOnWhileTheGameIsPausedAndBringsABarrelBackWhenNoneStands) {
    ScientistFight fight;
    fight.Place();
    fight.boss->ChangeState(int(BossStateEnum::Attack));
    VortaGameManager::OnGamePause.Raise(true);
    // Gathered over the whole attack, because the carried barrel is hidden again once the attack
    // is over. No tagged barrel was added to this scene, yet one must be seen on the tongue.
    bool carried = false;
    for (int frame = 0; frame < 100 && fight.ActiveId() == int(BossStateEnum::Attack); ++frame) {
        fight.world.StepFrames(1);
        carried = carried || fight.boss->TongleBarrel->activeSelf();
    }
    EXPECT_TRUE(carried);
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Hurt));
    EXPECT_EQ(fight.boss->BossData.Lives, 2);
}

TEST(FeralisBoss, AHurtIsPushedForwardThenRunsOnOrRunsAwayWithoutLives) {
    struct Case {
        int lives;
        BossStateEnum after;
    };
    // The hurt takes a life first: 3 becomes 2 and the boss runs on, while 1 becomes 0 and it runs
    // away.
    for (const Case c : {Case{3, BossStateEnum::Advance}, Case{1, BossStateEnum::DieAdvance}}) {
        SCOPED_TRACE(c.lives);
        ScientistFight fight;
        fight.Place()->BossData.Lives = c.lives;
        int hurts = 0;
        const int token = VortaBossEnemyController::OnGetHurt.Subscribe(
            [&hurts](VortaBossEnemyController*, PlexaRunnerEngine::ModuleObject*) { ++hurts; });
        fight.boss->ChangeState(int(BossStateEnum::Hurt));
        // The event is static and the lambda refers to the local `hurts`, so the handler must be
        // gone before this round ends.
        VortaBossEnemyController::OnGetHurt.Unsubscribe(token);
        // Checked before any frame is stepped, so the event, the lost life and the explosion all
        // belong to entering the state.
        EXPECT_EQ(hurts, 1);
        EXPECT_EQ(fight.boss->BossData.Lives, c.lives - 1);
        EXPECT_TRUE(fight.boss->ExplosionParticle->isPlaying());
        EXPECT_EQ(fight.FiredTrigger(), "hurt");
        // FiredTrigger stepped one frame, in which the push moved the boss at its AdvanceSpeed.
        EXPECT_FLOAT_EQ(fight.BossZ(), 41.f + fight.boss->BossData.AdvanceSpeed * kFrame);
        fight.world.StepSeconds(1.0);
        EXPECT_EQ(fight.ActiveId(), int(c.after));
    }
}

TEST(FeralisBoss, AJumpIsShortenedOnlyAboveARunSpeedOfTwentyAndLandsInAFasterRun) {
    struct Case {
        float runSpeed;
        float jumpTime;
    };
    // A run speed of exactly 20 keeps the full second; 20.5 is above it and gets 0.5 s.
    for (const Case c : {Case{20.f, 1.f}, Case{20.5f, 0.5f}}) {
        SCOPED_TRACE(c.runSpeed);
        ScientistFight fight;
        // Changed before the jump is entered, because JumpTime is read right after the change and
        // must already reflect it.
        fight.config->MoveConfig.RunSpeed = c.runSpeed;
        fight.Place()->ChangeState(int(BossStateEnum::Jump));
        auto* jump = fight.Active<VortaFeralisJumpState>();
        ASSERT_TRUE(jump);
        EXPECT_FLOAT_EQ(jump->JumpTime, c.jumpTime);
        fight.world.StepFrames(1);
        EXPECT_FLOAT_EQ(fight.BossZ(), 41.f + c.runSpeed * kFrame);
        // One frame of the jump has been used, so this step ends one frame past the jump time and
        // the landing has happened.
        fight.world.StepSeconds(c.jumpTime);
        ASSERT_EQ(fight.ActiveId(), int(BossStateEnum::AdvanceFaster));
        const float from = fight.BossZ();
        fight.world.StepFrames(1);
        // After landing the two speeds add up, so the boss draws away from a hero who runs at the
        // run speed.
        EXPECT_FLOAT_EQ(fight.BossZ() - from,
                        (fight.boss->BossData.GoBackSpeed + c.runSpeed) * kFrame);
    }
}

TEST(FeralisBoss, TheKeyMSendsItToDieFromAnyState) {
    for (BossStateEnum from : {BossStateEnum::Idle, BossStateEnum::Advance, BossStateEnum::Attack,
                               BossStateEnum::AdvanceFaster}) {
        SCOPED_TRACE(int(from));
        ScientistFight fight;
        fight.Place()->ChangeState(int(from));
        platform::Input::InjectKeyDown("m");
        fight.world.StepFrames(1);
        // The injected key is shared by all the fights, so it is released before the next round
        // starts.
        platform::Input::InjectKeyUp("m");
        EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Die));
    }
}

TEST(FeralisBoss, AStateWithoutTriggersFiresNothingOnTheScientistsAnimator) {
    ScientistFight fight;
    fight.Place();
    // FiredTrigger reads FeralisAnimator. Since `die` still shows there at the end with this field
    // null, the states' triggers do not depend on it.
    fight.boss->Animator = nullptr;
    // Cleared on the template, so the Advance state made next has nothing to fire.
    fight.Template<BossEnemyState>(BossStateEnum::Advance)->AnimationTriggers.clear();
    fight.boss->ChangeState(int(BossStateEnum::Advance));
    EXPECT_EQ(fight.FiredTrigger(), "");
    fight.boss->ChangeState(int(BossStateEnum::Die));
    EXPECT_EQ(fight.FiredTrigger(), "die");
}

TEST(FeralisBoss, TheTongueTriggerChangesNothingWithOrWithoutAScientist) {
    ScientistFight fight;
    auto* trigger =
        fight.world.Create("Tongue")->AddComponent<AttackFeralisTongleBossTriggerModuleObject>();
    // Launched before a boss is placed: with none in the world the call must simply return.
    trigger->LaunchTrigger();
    fight.Place()->ChangeState(int(BossStateEnum::Advance));
    for (bool front : {true, false}) {
        trigger->AttackFront = front;
        trigger->LaunchTrigger();
        EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Advance));
    }
}

TEST(FeralisBoss, ThePackagedScientistIsABossBodyWithAStateForEveryIdItsFightAsksFor) {
    ScientistFight fight;
    fight.Place();
    platform::GameObject* root = fight.boss->gameObject();
    EXPECT_EQ(root->tag(), "Boss");
    EXPECT_EQ(root->layer(), platform::LayerMask::NameToLayer("Enemy"));
    EXPECT_GE(fight.boss->BossData.Lives, 3);
    EXPECT_GT(fight.boss->BossData.GoBackSpeed, 20.f);
    auto* body = root->GetComponent<platform::BoxCollider>();
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->isTrigger());
    EXPECT_NEAR(body->center().y, 3.f, 0.5f);
    ASSERT_TRUE(root->GetComponent<platform::Rigidbody>());
    EXPECT_TRUE(root->GetComponent<platform::Rigidbody>()->isKinematic());
    EXPECT_TRUE(root->GetComponent<VortaBossCollisionManager>());
    auto* track = root->GetComponent<PlexaRunnerEngine::ModuleObject>();
    // Later checks dereference these pointers, so the test stops here if one is null.
    ASSERT_TRUE(track && track->Config && track->CollisionConfig);
    EXPECT_EQ(track->Config->ObjectType, 11);
    EXPECT_FALSE(track->CollisionConfig->AdvancedConfig);
    EXPECT_EQ(track->CollisionConfig->DefaultCollisionAction,
              PlexaRunnerEngine::CollisionAction::Hurt);

    BossStatesFactory* factory = fight.boss->BossStatesFactory.Get();
    ASSERT_TRUE(factory && factory->StateParent);
    EXPECT_TRUE(factory->StateParent->transform()->IsChildOf(root->transform()));
    struct Case {
        BossStateEnum id;
        // A cast rather than an exact type match, so a class derived from the expected one would
        // pass too.
        bool (*isItsClass)(const BossEnemyState*);
    };
    const Case cases[] = {
        {BossStateEnum::Idle,
         [](const BossEnemyState* s) {
             return bool(dynamic_cast<const VortaFeralisIdleState*>(s));
         }},
        {BossStateEnum::Advance,
         [](const BossEnemyState* s) {
             return bool(dynamic_cast<const VortaFeralisAdvanceState*>(s));
         }},
        {BossStateEnum::Shoot,
         [](const BossEnemyState* s) {
             return bool(dynamic_cast<const VortaFeralisShootState*>(s));
         }},
        {BossStateEnum::Attack,
         [](const BossEnemyState* s) {
             return bool(dynamic_cast<const VortaFeralisAttackState*>(s));
         }},
        {BossStateEnum::Hurt,
         [](const BossEnemyState* s) {
             return bool(dynamic_cast<const VortaFeralisHurtState*>(s));
         }},
        {BossStateEnum::Jump,
         [](const BossEnemyState* s) {
             return bool(dynamic_cast<const VortaFeralisJumpState*>(s));
         }},
        {BossStateEnum::AdvanceFaster,
         [](const BossEnemyState* s) {
             return bool(dynamic_cast<const VortaFeralisAdvanceFasterState*>(s));
         }},
        {BossStateEnum::DieAdvance,
         [](const BossEnemyState* s) {
             return bool(dynamic_cast<const VortaFeralisDeadlyAdvance*>(s));
         }},
        {BossStateEnum::Die,
         [](const BossEnemyState* s) {
             return bool(dynamic_cast<const VortaFeralisDieBossState*>(s));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.id));
        const auto* state = fight.Template<BossEnemyState>(c.id);
        ASSERT_TRUE(state);
        EXPECT_TRUE(c.isItsClass(state));
        // Templates must be inactive and outside StateParent, so that they neither run nor mix
        // with the states the factory makes.
        EXPECT_FALSE(state->gameObject()->activeInHierarchy());
        EXPECT_FALSE(
            state->gameObject()->transform()->IsChildOf(factory->StateParent->transform()));
        // Idle and Jump are exempt, so their trigger lists may be empty; the other listed states
        // must have something to play.
        if (c.id != BossStateEnum::Idle && c.id != BossStateEnum::Jump) {
            EXPECT_FALSE(state->AnimationTriggers.empty());
        }
    }
    EXPECT_TRUE(fight.Template<BossEnemyState>(BossStateEnum::Hurt)->CanGetHurt);
    // Checked last, so it covers the log since the world was made, including the loading of the
    // boss.
    for (const auto& line : fight.world.log().Lines())
        EXPECT_LT(line.type, platform::LogType::Warning) << line.text;
}

TEST(FeralisBoss, ItsBodyHearsThePackagedStopVolumeOnTheBossTriggerLayerOnly) {
    // The same volume is laid in both rounds and its layer alone differs, so the layer decides
    // whether the boss hears it.
    for (const char* layer : {"BossTriggers", "Default"}) {
        SCOPED_TRACE(layer);
        ScientistFight fight;
        fight.Place()->ChangeState(int(BossStateEnum::Advance));
        // Laid on the track's floor ahead of the boss, as a module's filter lays it.
        platform::GameObject* volume = platform::Object::Instantiate(
            platform::Resources::LoadTemplate("ModuleObjects/Forest/MO_Forest_BossTrigger_Stop"));
        ASSERT_TRUE(volume);
        volume->SetLayer(platform::LayerMask::NameToLayer(layer));
        // One unit ahead of the boss at 41. With the hero standing still, the boss runs on to
        // 42.25 before it waits, so it does reach the volume.
        volume->transform()->SetPosition({7.5f, 0.f, 42.f});
        // Long enough for the contact, yet shorter than the tongue's delay of 0.8 s, so a boss
        // that was stopped is still in Attack when checked.
        fight.world.StepSeconds(0.5);
        const bool stopped = std::string(layer) == "BossTriggers";
        EXPECT_EQ(fight.ActiveId(), int(stopped ? BossStateEnum::Attack : BossStateEnum::Advance));
    }
}

}  // namespace
}  // namespace Vorta::testing
