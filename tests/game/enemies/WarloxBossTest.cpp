/*
 * Drives the boss through its states on fixed frames and checks how long each tested state lasts,
 * where it moves the boss and what follows it. The fixture builds a run, a score, a hero and the
 * boss; a test calls Init, enters a state with ChangeState or a trigger volume, and steps until
 * the state is left. States are copied from templates in the boss's factory, so a template has to
 * be edited before the change that copies it. Shots prepared by a charge wait in
 * ProjectileToShoot, which links the charge to the later shoot. The last tests cover the shots
 * themselves and how the level picks them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/BossDieTriggerModuleObject.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStartShootModuleObject.h"
#include "game/enemies/BossStatesFactory.h"
#include "game/enemies/BossStopTriggerModuleObject.h"
#include "game/enemies/VortaEnemyWarloxColliderController.h"
#include "game/enemies/VortaWarloxBombProjectile.h"
#include "game/enemies/VortaWarloxBossController.h"
#include "game/enemies/VortaWarloxChargeShootBossState.h"
#include "game/enemies/VortaWarloxHitBossState.h"
#include "game/enemies/VortaWarloxIdleBossState.h"
#include "game/enemies/VortaWarloxProjectile.h"
#include "game/enemies/VortaWarloxShootBossState.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaScoreManager.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"

namespace Vorta::testing {

// Runs its object's mover straight down the track at its speed.
class TrackRunner : public platform::Behaviour {
    PLATFORM_TYPE(TrackRunner, platform::Behaviour)

  public:
    void Update() override {
        // Move takes a distance, so the speed is scaled by the frame's time. The object needs its
        // CharacterController before the first frame.
        GetComponent<platform::CharacterController>()->Move(
            {0.f, 0.f, speed * platform::Time::deltaTime()});
    }
    float speed = 0.f;
};

}  // namespace Vorta::testing

PLATFORM_REGISTER(Vorta::testing::TrackRunner, "Tests.WarloxTrackRunner") {}

namespace Vorta::testing {
namespace {

using platform::Vector3;
using S = BossStateEnum;

constexpr const char* kSorcerer = "Bosses/Boss_Warlox";
// Has to agree with the frame rate the fixture sets. It serves as the tolerance of the timing
// checks, because a state can be left only on a whole frame.
constexpr float kFrame = 1.f / 32.f;
constexpr float kHeroSpeed = 8.f;

// The packaged sorcerer as its start action places it, 3 below a hero in the centre lane and 40
// ahead of him, in a run with a score, on frames of 1/32 s that add up exactly.
class Sorcerer : public ::testing::Test {
  protected:
    explicit Sorcerer(const std::string& level = "LVL_0060") {
        VortaGameManager::Instance();
        platform::Application::SetTargetFrameRate(32);
        // A fixed seed makes the engine's random numbers repeat from run to run.
        platform::Random::InitState(7);
        // The level decides the boss's shot: on LVL_0105 the tests expect bombs, on the default
        // LVL_0060 the plain one.
        scene.world.Create("Run")->AddComponent<VortaGameplayGameMode>()->LevelIdToInit = level;
        score = scene.world.Create("Score")->AddComponent<VortaScoreManager>();
        score->Init(true);
        hero = scene.world.Create("Hero")->AddComponent<PlexaRunnerEngine::PlayerController>();
        hero->Data.CurrentSpeed = kHeroSpeed;
        auto* original = platform::Resources::Load<VortaWarloxBossController>(kSorcerer);
        boss =
            platform::Object::Instantiate(original, Vector3{6.f, -3.f, 40.f}, platform::Identity);
    }
    // A destructor's body runs before the members are destroyed, so the score is switched off
    // while the scene still stands.
    ~Sorcerer() override { score->gameObject()->SetActive(false); }

    // The boss's own template of `id`, the one its next change to `id` copies.
    template <class T = BossEnemyState>
    T* Template(S id) const {
        // The first state with the id settles the answer: if it is not a T, the cast gives null
        // and the search does not go on.
        for (const auto& state : boss->BossStatesFactory->BossStatesList)
            if (state && state->Id == id) return dynamic_cast<T*>(state.Get());
        return nullptr;
    }
    // With no active state this gives -1 instead of reading through a null.
    int StateId() const { return boss->ActiveStates ? int(boss->ActiveStates->Id) : -1; }
    Vector3 At() const { return boss->transform()->position(); }
    // Adding 0.5 rounds to the nearest frame: 0.25 s gives 8. Plain truncation would lose a frame
    // whenever the product fell just short of a whole number.
    void Step(float seconds) { scene.world.StepFrames(int(seconds * 32.f + 0.5f)); }
    // Steps until the boss leaves `id`, at most `seconds`; the seconds it took.
    float StepWhile(S id, float seconds = 30.f) {
        // The result is a multiple of 1/32 s, and 0 if the boss is not in `id` to begin with. At
        // the limit the loop stops with the boss still in `id`, so the state has to be checked
        // afterwards.
        int frames = 0;
        while (StateId() == int(id) && frames < int(seconds * 32.f)) {
            scene.world.StepFrames(1);
            ++frames;
        }
        return float(frames) * kFrame;
    }
    // A boss-side volume carrying trigger `T`, as the boss's body meets it.
    template <class T>
    void RunInto() {
        auto* volume = scene.world.Create("Volume")->AddComponent<T>();
        // Calls the boss's handler directly with the type the volume reports, so no physics
        // contact or frame is needed and the new state can be checked at once.
        boss->CollisionTriggerBehaviour(volume->CollisionReceiverType, volume);
    }
    // Shot positions of the prepared volley.
    std::vector<Vector3> Prepared() const {
        std::vector<Vector3> at;
        // A destroyed shot leaves a null entry behind, so this can return fewer positions than the
        // list has entries.
        for (const auto& shot : boss->ProjectileToShoot)
            if (shot) at.push_back(shot->transform()->position());
        return at;
    }
    Vector3 AirPoint(size_t i) const { return boss->AirShootSource[i]->position(); }
    platform::BoxCollider* Body() const { return boss->WarloxCollider.Get(); }
    bool AuraShown() const { return boss->WarloxAura->activeSelf(); }
    // The animator takes one pending trigger a frame: a few frames play out the last one.
    void SettleAnimation() { scene.world.StepFrames(4); }
    bool Plays(const std::string& name) const {
        return boss->Animator->GetCurrentAnimatorStateInfo(0).IsName(name);
    }
    // Lands the boss at once: it rests on the ground with its body open.
    void Land() {
        // Enters GroundIdle without passing through Landing, so the flight and the descent of that
        // state are left out. A failed ASSERT in here ends this helper, not the test that called
        // it.
        boss->ChangeState(int(S::GroundIdle));
        ASSERT_EQ(StateId(), int(S::GroundIdle));
    }

    ProfileScene scene;
    VortaScoreManager* score = nullptr;
    PlexaRunnerEngine::PlayerController* hero = nullptr;
    VortaWarloxBossController* boss = nullptr;
};

class SorcererOnADV5 : public Sorcerer {
  protected:
    SorcererOnADV5() : Sorcerer("LVL_0105") {}
};

TEST_F(Sorcerer, ArrivesWithThreeLivesThenRisesFliesAheadAndWaitsWithTheHero) {
    // A value Init has to overwrite, so that finding the starting lives below proves they were
    // set.
    boss->BossData.Lives = 9;
    boss->Init();
    EXPECT_EQ(StateId(), int(S::Idle));
    EXPECT_EQ(boss->BossData.Lives, VortaWarloxIdleBossState::STARTING_LIVES);

    const float idle = Template<VortaWarloxIdleBossState>(S::Idle)->IdleTime;
    EXPECT_NEAR(StepWhile(S::Idle), idle, kFrame);
    ASSERT_EQ(StateId(), int(S::GoUp));
    StepWhile(S::GoUp);
    ASSERT_EQ(StateId(), int(S::Advance));
    // The rise ends on the first frame at or above its height, so it may overshoot, but by less
    // than one frame of travel at LandingVelocity.
    EXPECT_GE(At().y, -3.f + boss->BossData.GoUpHeight);
    EXPECT_LT(At().y, -3.f + boss->BossData.GoUpHeight + boss->BossData.LandingVelocity * kFrame);
    const float from = At().z;
    StepWhile(S::Advance);
    ASSERT_EQ(StateId(), int(S::IdleShoot));
    // The advance covers 60 from where it began, with the same kind of overshoot, here under one
    // frame at GoBackSpeed.
    EXPECT_GE(At().z, from + 60.f);
    EXPECT_LT(At().z, from + 60.f + boss->BossData.GoBackSpeed * kFrame);

    // Waiting, it keeps up with the hero only while he is nearer than its distance.
    const float waitingAt = At().z;
    // From 100 behind, the hero leaves the boss standing. From 10 behind, he makes it move 8 in
    // the next second, which is kHeroSpeed.
    hero->transform()->SetPosition({7.5f, 0.f, waitingAt - 100.f});
    Step(1.f);
    EXPECT_FLOAT_EQ(At().z, waitingAt);
    hero->transform()->SetPosition({7.5f, 0.f, waitingAt - 10.f});
    Step(1.f);
    EXPECT_NEAR(At().z, waitingAt + kHeroSpeed, 1e-3f);
    Step(30.f);
    // Waiting has no timer that runs out in these 30 s. The other tests leave this state through a
    // volume or a direct change.
    EXPECT_EQ(StateId(), int(S::IdleShoot));
}

// The speed the hero's states hand on lags behind a run that speeds up.
TEST_F(Sorcerer, FlyingAlongItKeepsToTheSpeedTheHeroRunsNotTheOneHisStatesHandOn) {
    hero->gameObject()->AddComponent<platform::CharacterController>();
    hero->gameObject()->AddComponent<TrackRunner>()->speed = 12.f;
    boss->Init();
    boss->ChangeState(int(S::IdleShoot));
    hero->transform()->SetPosition({7.5f, 0.f, At().z - 10.f});
    // A quarter of a second passes before the measuring starts, so the boss can take up the
    // runner's pace. The next second has to cover 12, the runner's speed, and not the 8 the
    // fixture put in CurrentSpeed.
    Step(0.25f);
    const float from = At().z;
    Step(1.f);
    EXPECT_NEAR(At().z - from, 12.f, 0.1f);
}

TEST_F(Sorcerer, AStartShootVolumePreparesAVolleyAtDistinctAirPointsAndLaunchesItLater) {
    struct Case {
        int shootsOnAir;
        size_t prepared;
    };
    const size_t points = boss->AirShootSource.size();
    ASSERT_GE(points, 2u);
    // More shots than air points: one on each point.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{int(points) + 2, points}, Case{0, 0}}) {
        SCOPED_TRACE(c.shootsOnAir);
        boss->Init();
        boss->ChangeState(int(S::IdleShoot));
        // Has to be set before the volume is met, because the charge prepares its volley on entry:
        // the shots are read below without a frame in between.
        boss->BossData.ShootsOnAir = c.shootsOnAir;
        RunInto<BossStartShootModuleObject>();
        ASSERT_EQ(StateId(), int(S::ShootCharge));
        const std::vector<Vector3> at = Prepared();
        ASSERT_EQ(at.size(), c.prepared);
        // Holds the indices of the air points in use. Two shots on one point would count once, so
        // a size equal to the number of shots shows that each has a point of its own. With a count
        // of 0 the volley is empty and the states still run through.
        std::set<size_t> used;
        for (const Vector3& shot : at)
            for (size_t i = 0; i < points; ++i)
                if (shot == AirPoint(i)) used.insert(i);
        EXPECT_EQ(used.size(), c.prepared);

        // Prepared shots wait where they are until the launch.
        std::vector<platform::Ref<VortaEnemyProjectile>> shots = boss->ProjectileToShoot;
        const float recharge =
            Template<VortaWarloxChargeShootBossState>(S::ShootCharge)->RechargeTime;
        // Stops two frames short of the recharge time, so that rounding can't carry the boss into
        // the shoot before the shots are seen waiting.
        Step(recharge - 2.f * kFrame);
        EXPECT_EQ(StateId(), int(S::ShootCharge));
        for (size_t i = 0; i < shots.size(); ++i)
            EXPECT_EQ(shots[i]->transform()->position(), at[i]);
        StepWhile(S::ShootCharge);
        ASSERT_EQ(StateId(), int(S::Shoot));
        EXPECT_TRUE(boss->ProjectileToShoot.empty());
        // Launched shots move on the frames after the launch, so their z is compared only after
        // two of them.
        scene.world.StepFrames(2);
        for (size_t i = 0; i < shots.size(); ++i) {
            ASSERT_TRUE(shots[i]);
            EXPECT_TRUE(shots[i]->IsAlive);
            EXPECT_LT(shots[i]->transform()->position().z, at[i].z);
        }
        StepWhile(S::Shoot);
        EXPECT_EQ(StateId(), int(S::IdleShoot));
        // The rounds share one world. Shots left flying would still be there in the next round.
        for (auto& shot : shots)
            if (shot) platform::Object::DestroyImmediate(shot->gameObject());
    }
}

TEST_F(Sorcerer, AShotGoneBeforeItsLaunchIsPassedOverAndAnInterruptedVolleyWaitsForTheNextShoot) {
    boss->Init();
    boss->BossData.ShootsOnAir = 2;
    boss->ChangeState(int(S::ShootCharge));
    ASSERT_EQ(boss->ProjectileToShoot.size(), 2u);
    platform::Ref<VortaEnemyProjectile> kept = boss->ProjectileToShoot[1];
    // The list keeps an entry for the destroyed shot, now null, which is why its size is still 2
    // after the landing. The launch has to step over that entry and still set off the other shot.
    platform::Object::DestroyImmediate(boss->ProjectileToShoot[0]->gameObject());
    // A landing forced in the middle of the charge keeps the volley for the next shoot.
    RunInto<BossStopTriggerModuleObject>();
    EXPECT_EQ(StateId(), int(S::Landing));
    EXPECT_EQ(boss->ProjectileToShoot.size(), 2u);
    boss->ChangeState(int(S::Shoot));
    EXPECT_TRUE(boss->ProjectileToShoot.empty());
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsAlive);
}

TEST_F(Sorcerer, AStopVolumeLandsItForwardAndDownIntoGroundIdleWithItsBodyOpenAndAuraHidden) {
    boss->Init();
    boss->ChangeState(int(S::IdleShoot));
    boss->transform()->SetPosition({6.f, 3.f, 100.f});
    // Switched on beforehand, so that finding it hidden at the end shows the landing did it.
    boss->WarloxAura->SetActive(true);
    RunInto<BossStopTriggerModuleObject>();
    ASSERT_EQ(StateId(), int(S::Landing));
    // The landing flies forward at twice AdvanceSpeed, so half a second moves it by exactly
    // AdvanceSpeed.
    const float forward = 2.f * boss->BossData.AdvanceSpeed;
    // It flies on level for its delay before it sinks.
    Step(0.5f);
    EXPECT_FLOAT_EQ(At().y, 3.f);
    EXPECT_NEAR(At().z, 100.f + forward * 0.5f, 1e-3f);
    StepWhile(S::Landing);
    ASSERT_EQ(StateId(), int(S::GroundIdle));
    // It sinks from y 3 and stops on the first frame at or below -3, so it can end lower by less
    // than one frame at LandingVelocity.
    EXPECT_LE(At().y, -3.f);
    EXPECT_GT(At().y, -3.f - boss->BossData.LandingVelocity * kFrame);
    EXPECT_TRUE(Body()->enabled());
    EXPECT_FALSE(AuraShown());
}

TEST_F(Sorcerer, OnTheGroundItShootsWhileGroundShotsLastAndWithUnderTwoLivesClearsThemInstead) {
    boss->Init();
    boss->BossData.ShootsOnGround = 2;
    Land();
    // Read once for both rounds: the boss does not move between its ground shots, so the source
    // stays where it is.
    const Vector3 groundPoint = boss->GroundShootSource->position();
    for (int left : {1, 0}) {
        SCOPED_TRACE(left);
        StepWhile(S::GroundIdle);
        ASSERT_EQ(StateId(), int(S::GroundChargeShoot));
        EXPECT_EQ(Prepared(), std::vector<Vector3>{groundPoint});
        platform::Ref<VortaEnemyProjectile> shot = boss->ProjectileToShoot[0];
        StepWhile(S::GroundChargeShoot);
        ASSERT_EQ(StateId(), int(S::GroundShoot));
        // The count drops as the shot is launched, on entry to GroundShoot: 2 becomes 1, then 0.
        EXPECT_EQ(boss->BossData.ShootsOnGround, left);
        EXPECT_TRUE(shot->IsAlive);
        // Its body stays open between its shots.
        EXPECT_TRUE(Body()->enabled());
        StepWhile(S::GroundShoot);
        ASSERT_EQ(StateId(), int(S::GroundIdle));
    }
    // At zero the idle no longer times out into a charge, so ten seconds change nothing.
    Step(10.f);
    EXPECT_EQ(StateId(), int(S::GroundIdle));

    // With one life left the charge comes to nothing.
    boss->BossData.ShootsOnGround = 2;
    boss->BossData.Lives = 1;
    Land();
    StepWhile(S::GroundIdle);
    ASSERT_EQ(StateId(), int(S::GroundChargeShoot));
    // The charge still prepares a shot with one life left. It ends in GroundIdle instead of
    // GroundShoot, sets the ground shots to 0 so that no new charge follows, and leaves this shot
    // existing but not set off.
    platform::Ref<VortaEnemyProjectile> unlaunched = boss->ProjectileToShoot[0];
    StepWhile(S::GroundChargeShoot);
    EXPECT_EQ(StateId(), int(S::GroundIdle));
    EXPECT_EQ(boss->BossData.ShootsOnGround, 0);
    EXPECT_FALSE(unlaunched->IsAlive);
}

TEST_F(Sorcerer,
       AHitScoresTakesALifeAndTheGroundShotsGrowsTheVolleyAndGlidesBeforeRisingOrRunningOff) {
    struct Case {
        const char* name;
        int lives;
        int shootsOnAir;
        bool canGetHurt;
        int livesAfter;
        int shootsOnAirAfter;
        S next;
    };
    // A hit adds one shot to the volley up to 2: 1 becomes 2 and 2 stays 2. It does so even when
    // CanGetHurt is false and the lives stay at 2. DieAdvance follows only when the lives reach 0;
    // otherwise the boss rises again.
    const std::vector<Case> cases{
        {"first hit", 3, 1, true, 2, 2, S::GoUp},
        {"volley at its largest", 2, 2, true, 1, 2, S::GoUp},
        {"hit that takes no life", 2, 1, false, 2, 2, S::GoUp},
        {"last life", 1, 2, true, 0, 2, S::DieAdvance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boss->Init();
        boss->BossData.Lives = c.lives;
        boss->BossData.ShootsOnAir = c.shootsOnAir;
        boss->BossData.ShootsOnGround = 2;
        // Written in each round because the template outlives it: the false of the third case
        // would otherwise hold in the fourth. It has to come before the change to Hurt, which
        // copies the template.
        Template(S::Hurt)->CanGetHurt = c.canGetHurt;
        Land();
        // The score adds up over the rounds, so only the difference belongs to this hit.
        const float scoreBefore = score->Score();
        const Vector3 from = At();
        boss->ChangeState(int(S::Hurt));
        ASSERT_EQ(StateId(), int(S::Hurt));
        EXPECT_FLOAT_EQ(score->Score() - scoreBefore, boss->ScoreForHitWarlox);
        EXPECT_EQ(boss->BossData.Lives, c.livesAfter);
        EXPECT_EQ(boss->BossData.ShootsOnAir, c.shootsOnAirAfter);
        // Set to 2 above, so 0 shows that the hit cleared the ground shots and did not just use
        // one.
        EXPECT_EQ(boss->BossData.ShootsOnGround, 0);
        EXPECT_FALSE(Body()->enabled());
        EXPECT_TRUE(AuraShown());
        const float glide = Template<VortaWarloxHitBossState>(S::Hurt)->GoBackTime;
        EXPECT_NEAR(StepWhile(S::Hurt), glide, kFrame);
        EXPECT_EQ(StateId(), int(c.next));
        // The glide may end a frame early or late, which changes the distance too, so it gets one
        // and a half frames of travel as slack. The boss moves toward higher z, away from the
        // hero.
        EXPECT_NEAR(At().z - from.z, boss->BossData.GoBackSpeed * glide,
                    1.5f * boss->BossData.GoBackSpeed * kFrame);
    }
}

TEST_F(Sorcerer, AHeroShotOnTheBodyHurtsOnlyInGroundIdleAndAStrikeOnItAlwaysSendsTheBossToHurt) {
    auto* body = Body()->GetComponent<VortaEnemyWarloxColliderController>();
    ASSERT_TRUE(body);
    for (S id : {S::GroundChargeShoot, S::GroundShoot, S::IdleShoot, S::Landing, S::GroundIdle}) {
        SCOPED_TRACE(int(id));
        boss->Init();
        boss->BossData.ShootsOnGround = 1;
        boss->ChangeState(int(id));
        // An open body is not enough for a hit to count: it is open in GroundShoot as well, yet
        // there the hit is passed over. The boss's state decides.
        body->ShootCollided();
        EXPECT_EQ(StateId(), int(id == S::GroundIdle ? S::Hurt : id));
        EXPECT_EQ(boss->BossData.Lives, id == S::GroundIdle ? 2 : 3);
    }
    // The plant alien's strike hurts the boss through its hurt state, once.
    boss->Init();
    boss->ChangeState(int(S::IdleShoot));
    // Unlike a hero shot, this does not depend on GroundIdle: it hurts the boss while it waits in
    // the air.
    body->HurtBoss();
    EXPECT_EQ(StateId(), int(S::Hurt));
    EXPECT_EQ(boss->BossData.Lives, 2);
}

TEST_F(Sorcerer, DieVolumesCloseTheBodyAndLaneChangesMoveOneLaneThenRest) {
    boss->Init();
    Land();
    RunInto<BossDieTriggerModuleObject>();
    EXPECT_EQ(StateId(), int(S::Die));
    EXPECT_FALSE(Body()->enabled());
    // Volumes the sorcerer does not know change nothing.
    RunInto<PlexaRunnerEngine::TriggerModuleObject>();
    EXPECT_EQ(StateId(), int(S::Die));

    struct Case {
        S id;
        float step;
    };
    for (const Case c : {Case{S::ChangeLaneRight, 3.f}, Case{S::ChangeLaneLeft, -3.f}}) {
        SCOPED_TRACE(int(c.id));
        // Read again in each round, since the first change may leave the boss up to a frame's
        // travel past its lane. A lane is 3 wide, so each move has to cover at least 3 and at most
        // one frame more.
        const float x = At().x;
        boss->ChangeState(int(c.id));
        StepWhile(c.id);
        EXPECT_EQ(StateId(), int(S::GroundIdle));
        EXPECT_NEAR(At().x, x + c.step, boss->BossData.ChangeLaneSpeed * kFrame);
        EXPECT_GE(c.step > 0.f ? At().x - x : x - At().x, 3.f);
    }
}

TEST(SorcererShots, ABombWaitsForItsLaunchFallsForwardToTheGroundStaysAndOutlivesItsContacts) {
    ProfileScene scene;
    platform::Application::SetTargetFrameRate(32);
    auto* original =
        platform::Resources::Load<VortaWarloxBombProjectile>("Bosses/Projectiles/Boss_Warlox_Bomb");
    ASSERT_TRUE(original);
    platform::Ref<VortaWarloxBombProjectile> bomb =
        platform::Object::Instantiate(original, Vector3{4.5f, 3.f, 50.f}, platform::Identity);
    bomb->Speed = 2.f;
    bomb->MaxLifeTime = 4.f;
    scene.world.StepFrames(32);
    // A full second before the launch leaves the bomb where it was made.
    EXPECT_EQ(bomb->transform()->position(), (Vector3{4.5f, 3.f, 50.f}));
    bomb->StartToRun();
    EXPECT_TRUE(bomb->ShootFX->activeSelf());
    scene.world.StepFrames(16);
    // Half a second at 2 a second: down from 3 to 2 and forward from 50 to 51.
    EXPECT_EQ(bomb->transform()->position(), (Vector3{4.5f, 2.f, 51.f}));
    // Called directly with an empty contact, so the handlers have to manage without their
    // argument, and the bomb must go on as before.
    bomb->OnTriggerEnter(nullptr);
    bomb->OnCollisionEnter(platform::Collision{});
    // The fall from y 3 at 2 a second ends 48 frames after the launch, at z 53. These 64 frames
    // bring the count to 80, so the bomb has lain there for 32.
    scene.world.StepFrames(48 + 16);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->transform()->position(), (Vector3{4.5f, 0.f, 53.f}));
    // Reaches frame 127 of the 128 that a life of 4 s allows. The count starts at the launch: the
    // second spent waiting does not age the bomb.
    scene.world.StepFrames(128 - 16 - 48 - 16 - 1);
    ASSERT_TRUE(bomb);
    scene.world.StepFrames(1);
    EXPECT_FALSE(bomb);

    // The plain shot, launched, flies back down the track with its effect on.
    auto* plain = platform::Resources::Load<VortaWarloxProjectile>(
        "Bosses/Projectiles/Boss_Warlox_Projectile");
    ASSERT_TRUE(plain);
    auto* shot = platform::Object::Instantiate(plain, Vector3{4.5f, 1.f, 50.f}, platform::Identity);
    scene.world.StepFrames(8);
    EXPECT_FLOAT_EQ(shot->transform()->position().z, 50.f);
    shot->StartToRun();
    EXPECT_TRUE(shot->ShootFX->activeSelf());
    scene.world.StepFrames(8);
    // The plain shot flies toward lower z, the opposite way to the bomb. 8 frames are 0.25 s.
    EXPECT_FLOAT_EQ(shot->transform()->position().z, 50.f - shot->Speed * 0.25f);
}

TEST_F(SorcererOnADV5, BombsStartSixAboveTheAirPointsAndTheShootPlaysItsSecondTrigger) {
    boss->Init();
    ASSERT_TRUE(boss->ProjectileRef);
    EXPECT_TRUE(dynamic_cast<VortaWarloxBombProjectile*>(boss->ProjectileRef.Get()));
    EXPECT_EQ(boss->BombOffset, (Vector3{0.f, 6.f, 0.f}));
    boss->BossData.ShootsOnAir = 3;
    boss->ChangeState(int(S::ShootCharge));
    std::vector<Vector3> expected;
    // Worked out with no frame stepped since the charge began, so the air points are still where
    // they were when the bombs were placed.
    for (size_t i = 0; i < boss->AirShootSource.size(); ++i)
        expected.push_back(AirPoint(i) + Vector3{0.f, 6.f, 0.f});
    std::vector<Vector3> at = Prepared();
    // The order in which the points are filled is left open. Given both ends, is_permutation also
    // needs equal lengths, so three shots have to fill the air points exactly.
    EXPECT_TRUE(std::is_permutation(at.begin(), at.end(), expected.begin(), expected.end()));

    auto* shoot = Template<VortaWarloxShootBossState>(S::Shoot);
    ASSERT_GE(shoot->AnimationTriggers.size(), 2u);
    boss->ChangeState(int(S::Shoot));
    SettleAnimation();
    EXPECT_TRUE(Plays(shoot->AnimationTriggers[1]));

    // A list with only the first trigger fires nothing here.
    boss->ChangeState(int(S::IdleShoot));
    // Back in IdleShoot the animator has to leave the shoot's animation first, or the check below
    // would see the earlier one still playing.
    SettleAnimation();
    // Shortens the template, so it counts for the change to Shoot that follows.
    shoot->AnimationTriggers.resize(1);
    boss->ChangeState(int(S::Shoot));
    SettleAnimation();
    EXPECT_TRUE(Plays("fly"));
}

TEST_F(Sorcerer, ElsewhereTheShotIsThePlainOneAtTheAirPointsAndTheShootPlaysItsFirstTrigger) {
    boss->Init();
    EXPECT_TRUE(dynamic_cast<VortaWarloxProjectile*>(boss->ProjectileRef.Get()));
    EXPECT_EQ(boss->BombOffset, (Vector3{0.f, 0.f, 0.f}));
    // Entered without a charge, so there is no volley to launch. The state still plays its
    // animation.
    boss->ChangeState(int(S::Shoot));
    SettleAnimation();
    EXPECT_TRUE(Plays(Template(S::Shoot)->AnimationTriggers[0]));
}

}  // namespace
}  // namespace Vorta::testing
