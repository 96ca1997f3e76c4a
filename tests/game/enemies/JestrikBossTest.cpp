/*
 * Fights the packaged clown boss, alone and with its buddy, against a hero who stands at z 0, and
 * then follows the things it throws. ClownFight builds the hero, places a copy of the boss at a
 * chosen distance and offers ways to read its state, shots and animation. Tests switch states
 * directly or through trigger volumes, step the world's time and compare positions, lives and
 * state ids. The hero has to exist before a boss is placed, and every object belongs to the
 * fixture's world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/BossChangeLaneLeftTriggerModuleObject.h"
#include "game/enemies/BossChangeLaneRightTriggerModuleObject.h"
#include "game/enemies/BossDieTriggerModuleObject.h"
#include "game/enemies/BossJumpTriggerModuleObject.h"
#include "game/enemies/BossStartShootModuleObject.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/BossStatesFactory.h"
#include "game/enemies/BossStopTriggerModuleObject.h"
#include "game/enemies/VortaClownBombProjectile.h"
#include "game/enemies/VortaJestrikBananaProjectile.h"
#include "game/enemies/VortaJestrikChickenProjectile.h"
#include "game/enemies/VortaJestrikHurtBossState.h"
#include "game/enemies/VortaJestrikPasiveBossController.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/services/VortaSoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

constexpr const char* kClown = "Bosses/Boss_Jestrik";
constexpr const char* kPassiveClown = "Bosses/Boss_Jestrik_Pasive";
// The hero's speed, which the advancing clown matches while it is at the right distance and which
// it also uses to run off when beaten.
constexpr float kRunSpeed = 10.f;
// The faster speed expected of the packaged clown, both when it has to regain its distance and
// when a strike sends it gliding.
constexpr float kGoBackSpeed = 25.f;
constexpr float kHeroY = 1.08f;

// A packaged clown placed `gap` ahead of a hero standing in the middle lane, whose character
// runs at 10, as its level's start action places it.
class ClownFight {
  public:
    ClownFight() {
        // Brings the game manager into being before the hero and the boss; its result is not
        // needed here.
        VortaGameManager::Instance();
        platform::GameObject* body = world.Create("Hero");
        body->transform()->SetPosition({7.5f, kHeroY, 0.f});
        config = body->AddComponent<PlexaRunnerEngine::ControllerConfig>();
        config->MoveConfig.RunSpeed = kRunSpeed;
        hero = body->AddComponent<PlexaRunnerEngine::PlayerController>();
        hero->Config = config;
        // The current speed is set by hand as well as the configured one, because this hero is
        // never started running.
        hero->Data.CurrentSpeed = kRunSpeed;
    }
    // Pausing is a static event, so its effect could reach the next test. Raising false here ends
    // a pause however the test finished, and it happens while the world still exists.
    ~ClownFight() { VortaGameManager::OnGamePause.Raise(false); }

    // The hero stands at z 0, so the gap is also the clown's z. A second call adds another clown
    // and points boss at it; the first one stays in the world.
    VortaJestrikBossController* Place(float gap = 41.f, const char* path = kClown) {
        platform::GameObject* copy =
            platform::Object::Instantiate(platform::Resources::LoadTemplate(path));
        // The clown's root sits 3 below the hero's height, at 1.08 - 3 = -1.92.
        copy->transform()->SetPosition({7.5f, kHeroY - 3.f, gap});
        boss = copy->GetComponent<VortaJestrikBossController>();
        return boss;
    }
    VortaJestrikPasiveBossController* PlacePassive(float gap = 41.f) {
        // Gives null if the packaged clown does not carry the controller with the buddy.
        return dynamic_cast<VortaJestrikPasiveBossController*>(Place(gap, kPassiveClown));
    }

    // Gives -1 while the boss has no active state, so a comparison fails instead of reading
    // through null.
    int ActiveId() const { return boss->ActiveStates ? int(boss->ActiveStates->Id) : -1; }
    platform::Vector3 BossAt() const { return boss->transform()->position(); }
    template <class T>
    T* Template(BossStateEnum id) const {
        // Searches this clown's own list of states, skipping empty entries. A change made to the
        // result must come before the state is entered to have an effect. Null comes back if the
        // id is missing or the state is of another type.
        for (const auto& state : boss->BossStatesFactory->BossStatesList)
            if (state && state->Id == id) return dynamic_cast<T*>(state.Get());
        return nullptr;
    }
    // The scene's effects player, whose one-shots count the sounds played.
    platform::AudioSource* AddSounds() {
        auto* sounds = world.Create("Sounds")->AddComponent<VortaSoundManager>();
        auto* effects = sounds->gameObject()->AddComponent<platform::AudioSource>();
        sounds->FXSource = effects;
        return effects;
    }
    // The shots thrown so far, of kind T.
    template <class T>
    std::vector<T*> Shots() const {
        std::vector<T*> thrown;
        // Copies made by Instantiate carry "(Clone)" in their name, which tells thrown shots apart
        // from the loaded templates they are made from. The search covers the whole world, so
        // shots of an earlier clown count too, and asking for a base type also finds its derived
        // kinds.
        for (T* shot : platform::World::Current().FindObjectsOfType<T>())
            if (shot->gameObject()->name().find("(Clone)") != std::string::npos)
                thrown.push_back(shot);
        return thrown;
    }
    // The trigger `animator` took over the next frame ("" for none).
    std::string FiredTrigger(platform::Animator* animator) {
        // Reading the trigger costs a frame of world time, which has to be allowed for wherever a
        // test measures seconds afterwards.
        world.StepFrames(1);
        const auto playing = animator->GetCurrentAnimatorStateInfo(0);
        for (const char* trigger : {"idle", "run", "shoot_1", "shoot_2", "shoot_3", "lane_left",
                                    "lane_right", "stop", "hurt", "run_away", "die"})
            if (playing.IsName(trigger)) return trigger;
        return "";
    }
    template <class T>
    void BossRunsInto() {
        // Hands the volume to the boss directly with the volume's own receiver type, so no
        // physical contact has to be arranged. The boss is left to work out the state from the
        // kind of volume.
        auto* volume = world.Create("Volume")->AddComponent<T>();
        boss->CollisionTriggerBehaviour(int(volume->CollisionReceiverType), volume);
    }

    // Owns the objects the pointers below refer to; they are plain views and free nothing.
    platform::testing::TestWorld world;
    PlexaRunnerEngine::ControllerConfig* config = nullptr;
    PlexaRunnerEngine::PlayerController* hero = nullptr;
    VortaJestrikBossController* boss = nullptr;
};

// Brackets the idle time between 1.4 and 1.6 s: the clown still waits at the first reading and
// advances at the second. The one greeting sound is counted before any time passes, so it belongs
// to Init.
TEST(JestrikBoss, GreetsOnArrivalAndAdvancesOnceItsIdleTimeIsUp) {
    ClownFight fight;
    platform::AudioSource* effects = fight.AddSounds();
    fight.Place()->Init();
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Idle));
    EXPECT_EQ(effects->oneShotCount(), 1);
    fight.world.StepSeconds(1.4);
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Idle));
    fight.world.StepSeconds(0.2);
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Advance));
}

TEST(JestrikBoss, AdvancingKeepsBetweenFortyAndFortyTwoMetresAheadOfTheHero) {
    struct Case {
        float gap;
        float speed;
    };
    // Both ends of the band already count as outside it: at 40 the clown speeds up to 25, at 42 it
    // stops, and only between them does it match the hero's 10. A gap of 40 thus becomes 40 plus
    // 25 times the frame time after one frame.
    for (const Case c : {Case{41.f, kRunSpeed}, Case{40.f, kGoBackSpeed}, Case{30.f, kGoBackSpeed},
                         Case{42.f, 0.f}, Case{60.f, 0.f}}) {
        SCOPED_TRACE(c.gap);
        ClownFight fight;
        fight.Place(c.gap)->ChangeState(int(BossStateEnum::Advance));
        fight.world.StepFrames(1);
        EXPECT_FLOAT_EQ(fight.BossAt().z, c.gap + c.speed * platform::Time::deltaTime());
    }
}

// The shot each life count throws half a second into the shoot, and the animation it plays,
// on the plain clown and on the one with the buddy.
TEST(JestrikBoss, ShootsByLivesLeftHalfASecondIntoTheShoot) {
    enum class Shot { Pie, Banana, Chicken, Bomb };
    struct Case {
        bool passive;
        int lives;
        Shot shot;
        const char* animation;
    };
    // The animation's number equals the lives left, while the shots run the other way, from the
    // pie at 3 to the last kind at 1. The buddy changes only that last one: a bomb in place of the
    // chicken.
    const Case cases[] = {
        {false, 3, Shot::Pie, "shoot_3"},     {false, 2, Shot::Banana, "shoot_2"},
        {false, 1, Shot::Chicken, "shoot_1"}, {true, 3, Shot::Pie, "shoot_3"},
        {true, 2, Shot::Banana, "shoot_2"},   {true, 1, Shot::Bomb, "shoot_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + (c.passive ? " with the buddy" : " alone"));
        ClownFight fight;
        if (c.passive)
            fight.PlacePassive();
        else
            fight.Place();
        fight.boss->BossData.Lives = c.lives;
        fight.boss->ChangeState(int(BossStateEnum::Shoot));
        // Each reading of an animation uses up one frame, so one has passed after this for the
        // plain clown and two for the one with the buddy. Together with the 0.4 s below that still
        // falls short of the half second, and the next 0.1 s takes it past.
        EXPECT_EQ(fight.FiredTrigger(fight.boss->Animator.Get()), c.animation);
        if (c.passive) {
            platform::Animator* buddy = dynamic_cast<VortaJestrikPasiveBossController*>(fight.boss)
                                            ->ClownBuddyAnimator.Get();
            EXPECT_EQ(fight.FiredTrigger(buddy), c.animation);
        }
        fight.world.StepSeconds(0.4);
        EXPECT_TRUE(fight.Shots<VortaEnemyProjectile>().empty());
        fight.world.StepSeconds(0.1);
        const auto shots = fight.Shots<VortaEnemyProjectile>();
        ASSERT_EQ(shots.size(), 1u);
        VortaEnemyProjectile* shot = shots.front();
        // The three checks work both ways: the expected kind must match and the other two must
        // not. A pie is recognised by being none of the three.
        EXPECT_EQ(dynamic_cast<VortaJestrikBananaProjectile*>(shot) != nullptr,
                  c.shot == Shot::Banana);
        EXPECT_EQ(dynamic_cast<VortaJestrikChickenProjectile*>(shot) != nullptr,
                  c.shot == Shot::Chicken);
        EXPECT_EQ(dynamic_cast<VortaClownBombProjectile*>(shot) != nullptr, c.shot == Shot::Bomb);
        // The bomb is left out because these two conditions are asked only of the clown's own
        // throws.
        if (c.shot != Shot::Bomb) {
            EXPECT_TRUE(shot->IsAlive);
            EXPECT_TRUE(shot->GetComponent<platform::Collider>()->enabled());
        }
        // It keeps pace with the hero's speed, then advances again.
        fight.world.StepSeconds(1.2);
        EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Advance));
    }
}

TEST(JestrikBoss, ALifeCountWithoutItsAnimationOrAShotPathThatLoadsNothingIsSkipped) {
    ClownFight fight;
    fight.Place();
    // One more life than there are shoot animations. Nothing plays, yet the shot is still thrown,
    // and it stays in the world as the single shot the counts below start from.
    fight.boss->BossData.Lives = 4;
    fight.boss->ChangeState(int(BossStateEnum::Shoot));
    EXPECT_EQ(fight.FiredTrigger(fight.boss->Animator.Get()), "");
    fight.world.StepSeconds(0.6);
    EXPECT_EQ(fight.Shots<VortaEnemyProjectile>().size(), 1u);

    for (const char* path : {"Bosses/Projectiles/Nothing", "../Bosses/Boss_Jestrik", ""}) {
        SCOPED_TRACE(path);
        fight.boss->ProjectileStage1Path = path;
        // Calls the throw directly, with no state change and no time passing, so a count still at
        // 1 means that this very call added nothing. The lives are still 4 here, so this path is
        // the one used.
        fight.boss->InstantiateProjectiles();
        EXPECT_EQ(fight.Shots<VortaEnemyProjectile>().size(), 1u);
    }
    // The second clown goes to 60, away from the first at 41. One life is the count at which its
    // buddy throws, so the cleared buddy path is the one put to use. The total of 1 is still the
    // first clown's shot.
    VortaJestrikPasiveBossController* passive = fight.PlacePassive(60.f);
    passive->ClownBuddyShootProjectilePath.clear();
    passive->BossData.Lives = 1;
    passive->InstantiateProjectiles();
    EXPECT_EQ(fight.Shots<VortaEnemyProjectile>().size(), 1u);
}

TEST(JestrikBoss, ALaneChangeEndsExactlyOneLaneAcrossAndAdvancesAgain) {
    struct Case {
        BossStateEnum id;
        float from;
        float to;
    };
    // A lane is 3 wide, so 7.5 leads to 4.5 or 10.5. The start at 0 is no lane centre and must
    // still end at -3, which shows that the target is measured from where the clown stands. The
    // end is compared exactly, so an overshoot has to be corrected.
    for (const Case c : {Case{BossStateEnum::ChangeLaneLeft, 7.5f, 4.5f},
                         Case{BossStateEnum::ChangeLaneRight, 7.5f, 10.5f},
                         Case{BossStateEnum::ChangeLaneLeft, 0.f, -3.f}}) {
        SCOPED_TRACE(c.from);
        ClownFight fight;
        // At 50 the clown is beyond the 42 at which advancing stops. Neither the lane change nor
        // the Advance that follows may move it along the track, so z can be expected to stay at
        // 50.
        fight.Place(50.f);
        fight.boss->transform()->SetPosition({c.from, kHeroY - 3.f, 50.f});
        fight.boss->ChangeState(int(c.id));
        // The frame limit keeps a lane change that never ends from hanging the test; the state
        // check after the loop then fails instead.
        int frames = 0;
        while (fight.ActiveId() == int(c.id) && frames++ < 100) fight.world.StepFrames(1);
        EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Advance));
        EXPECT_EQ(fight.BossAt().x, c.to);
        EXPECT_FLOAT_EQ(fight.BossAt().z, 50.f);
    }
}

// A stop, a strike, the glide and what follows, life by life.
TEST(JestrikBoss, AStrikeOnTheStoppedClownTakesALifeAndItRunsOffOnlyAfterTheLast) {
    struct Case {
        int lives;
        BossStateEnum after;
    };
    for (const Case c : {Case{3, BossStateEnum::Advance}, Case{1, BossStateEnum::DieAdvance}}) {
        SCOPED_TRACE(c.lives);
        ClownFight fight;
        fight.PlacePassive(20.f);
        fight.boss->BossData.Lives = c.lives;
        // Switched off beforehand, so that finding it on shows that the stop made the clown open
        // to a strike.
        fight.boss->JestrikCollider->SetEnabled(false);
        fight.BossRunsInto<BossStopTriggerModuleObject>();
        ASSERT_EQ(fight.ActiveId(), int(BossStateEnum::GroundIdle));
        EXPECT_TRUE(fight.boss->JestrikCollider->enabled());
        EXPECT_TRUE(fight.boss->SmokeStop->gameObject()->activeSelf());
        EXPECT_TRUE(fight.boss->SmokeStop->isPlaying());
        auto* passive = dynamic_cast<VortaJestrikPasiveBossController*>(fight.boss);
        EXPECT_EQ(fight.FiredTrigger(passive->ClownBuddyAnimator.Get()), "stop");
        // At a gap of 20 an advancing clown would rush ahead at 25, so standing still for a second
        // shows that the stop holds it in place.
        fight.world.StepSeconds(1.0);
        EXPECT_FLOAT_EQ(fight.BossAt().z, 20.f);

        int deaths = 0;
        // The handler counts into a local of this pass, so it is removed right after the change to
        // Hurt. That is late enough, because the death is raised inside the change and not when
        // the glide ends.
        const auto token =
            VortaBossEnemyController::OnDie.Subscribe([&](VortaBossEnemyController*) { ++deaths; });
        fight.boss->ChangeState(int(BossStateEnum::Hurt));
        VortaBossEnemyController::OnDie.Unsubscribe(token);
        // Entering Hurt takes the life by itself, with no call to GetHurt: 3 becomes 2, or 1
        // becomes 0 with one death raised. The collider is off again from this moment, which
        // closes the chance to strike.
        EXPECT_EQ(fight.boss->BossData.Lives, c.lives - 1);
        EXPECT_EQ(deaths, c.lives == 1 ? 1 : 0);
        EXPECT_FALSE(fight.boss->JestrikCollider->enabled());
        // A second blow in the same hurt takes nothing.
        fight.boss->GetHurt(1, nullptr);
        EXPECT_EQ(fight.boss->BossData.Lives, c.lives - 1);
        fight.world.StepFrames(1);
        EXPECT_FLOAT_EQ(fight.BossAt().z, 20.f + kGoBackSpeed * platform::Time::deltaTime());
        // The glide lasts about a second: after one frame and 0.85 s it is still going, and at 1.1
        // s it is over. With 2 lives left the clown advances again, and with none it goes on to
        // DieAdvance.
        fight.world.StepSeconds(0.85);
        EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Hurt));
        fight.world.StepSeconds(0.25);
        EXPECT_EQ(fight.ActiveId(), int(c.after));
    }
}

TEST(JestrikBoss, AHurtTemplateThatShieldsStillGlidesButTakesNoLife) {
    ClownFight fight;
    fight.Place(20.f);
    // Set on the template in the boss's own factory before the state is entered, so it holds for
    // this clown's next Hurt.
    fight.Template<VortaJestrikHurtBossState>(BossStateEnum::Hurt)->CanGetHurt = false;
    fight.boss->ChangeState(int(BossStateEnum::Hurt));
    fight.world.StepSeconds(1.1);
    EXPECT_EQ(fight.boss->BossData.Lives, 3);
    // From 20, about a second at 25 reaches roughly 45, so passing 40 shows that the full glide
    // took place although the lives stay at 3.
    EXPECT_GT(fight.BossAt().z, 40.f);
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Advance));
}

TEST(JestrikBoss, TheStopSmokeGoesOnlyWhenTheStopIsFinished) {
    ClownFight fight;
    fight.Place();
    fight.boss->ChangeState(int(BossStateEnum::GroundIdle));
    // Asking the active state itself to change, with true, finishes the stop, and the smoke is put
    // out. The second half goes through the boss, which cuts the stop short, and there the smoke
    // must remain for the strike.
    fight.boss->ActiveStates->ChangeState(int(BossStateEnum::Advance), true);
    EXPECT_FALSE(fight.boss->SmokeStop->gameObject()->activeSelf());

    fight.boss->ChangeState(int(BossStateEnum::GroundIdle));
    fight.boss->ChangeState(int(BossStateEnum::Hurt));
    EXPECT_TRUE(fight.boss->SmokeStop->gameObject()->activeSelf());
}

TEST(JestrikBoss, TheBeatenClownRunsOffAtTheHerosRunSpeedInSmoke) {
    ClownFight fight;
    fight.Place(41.f)->ChangeState(int(BossStateEnum::DieAdvance));
    EXPECT_TRUE(fight.boss->SmokeDeadly->isPlaying());
    fight.world.StepSeconds(2.0);
    // Two seconds at 10 take the clown from 41 to 61. That is beyond the 42 at which advancing
    // would stop, so running off must not depend on the distance to the hero. The small tolerance
    // covers the rounding of many added frames.
    EXPECT_NEAR(fight.BossAt().z, 41.f + 2.f * kRunSpeed, 1e-3f);
}

TEST(JestrikBoss, BossSideTriggersPickItsStatesByKind) {
    ClownFight fight;
    fight.Place(41.f)->ChangeState(int(BossStateEnum::Advance));
    // The jump trigger is no kind this clown reacts to, so it stays in Advance. The volumes after
    // it follow without a frame between them, so each must be able to cut short the state before
    // it.
    fight.BossRunsInto<BossJumpTriggerModuleObject>();
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Advance));
    fight.BossRunsInto<BossStartShootModuleObject>();
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Shoot));
    fight.BossRunsInto<BossChangeLaneRightTriggerModuleObject>();
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::ChangeLaneRight));
    fight.BossRunsInto<BossChangeLaneLeftTriggerModuleObject>();
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::ChangeLaneLeft));
    fight.BossRunsInto<BossStopTriggerModuleObject>();
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::GroundIdle));
    fight.BossRunsInto<BossDieTriggerModuleObject>();
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Die));
    EXPECT_TRUE(fight.boss->SmokeDead->isPlaying());

    // One volume of two kinds: the shoot comes first.
    platform::GameObject* both = fight.world.Create("Both");
    // The stop is added first and still loses, so being first on the volume does not decide the
    // matter. The clown is in Die at this point and takes the change all the same.
    both->AddComponent<BossStopTriggerModuleObject>();
    auto* shoot = both->AddComponent<BossStartShootModuleObject>();
    fight.boss->CollisionTriggerBehaviour(shoot->CollisionReceiverType, shoot);
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Shoot));
}

// The stop and shoot triggers the hero launches ask for other ids than the boss-side ones; the
// packaged clown stands to be struck and throws for them too.
TEST(JestrikBoss, TheHeroSideStopAndShootTriggersFindItsStandingAndThrowingStates) {
    ClownFight fight;
    fight.Place(41.f)->ChangeState(int(BossStateEnum::Advance));
    fight.boss->JestrikCollider->SetEnabled(false);
    // LaunchTrigger is not told about a boss, so the trigger has to reach the placed clown by
    // itself. It asks for Landing where the boss-side volume led to GroundIdle, and the collider,
    // switched off just before, must come on for this state as well.
    fight.world.Create("Stop")->AddComponent<BossStopTriggerModuleObject>()->LaunchTrigger();
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::Landing));
    EXPECT_TRUE(fight.boss->JestrikCollider->enabled());

    // ShootCharge takes the place of Shoot here and must throw with the same delay: 0.6 s is past
    // the half second, so exactly one shot is there.
    fight.world.Create("Shoot")->AddComponent<BossStartShootModuleObject>()->LaunchTrigger();
    EXPECT_EQ(fight.ActiveId(), int(BossStateEnum::ShootCharge));
    fight.world.StepSeconds(0.6);
    EXPECT_EQ(fight.Shots<VortaEnemyProjectile>().size(), 1u);
}

TEST(JestrikBoss, AHitsScoreGoesToTheRunAtMultiplierOne) {
    ClownFight fight;
    fight.Place();
    fight.world.Create("Score")->AddComponent<VortaScoreManager>();
    PlexaRunnerEngine::ScoreManager* score = VortaGameManager::Instance()->ScoreManager();
    // The score manager is added to the scene after the game manager was made, so this also shows
    // that the game manager finds it later.
    ASSERT_TRUE(score);
    // Only the difference is compared, so points already on the score do not matter.
    const float before = score->Score();
    fight.boss->AddScoreForHit();
    EXPECT_FLOAT_EQ(score->Score() - before, fight.boss->ScoreForHitJestrik);
}

TEST(JestrikShots, ThePeelLiesWhereItFellAndThePausedPieHoldsStill) {
    ClownFight fight;
    fight.Place(41.f);
    fight.boss->ShootProjectiles(fight.boss->ProjectileStage2Path, false);
    const auto peels = fight.Shots<VortaJestrikBananaProjectile>();
    ASSERT_EQ(peels.size(), 1u);
    // Turns false if the peel is removed, so the wait below can be checked without touching a dead
    // object.
    const platform::Ref<VortaJestrikBananaProjectile> peel(peels.front());
    // Taken right after the throw, before any frame, so the peel must not move at all in the 30
    // seconds that follow.
    const platform::Vector3 fell = peel->transform()->position();
    fight.world.StepSeconds(30.0);
    ASSERT_TRUE(peel);
    EXPECT_EQ(peel->transform()->position(), fell);

    // Another lane, clear of the peel.
    fight.boss->transform()->SetPosition({10.5f, kHeroY - 3.f, 41.f});
    fight.boss->ShootProjectiles(fight.boss->ProjectileStage1Path, false);
    VortaJestrikProjectile* pie = nullptr;
    // The peel is also a VortaJestrikProjectile and turns up in this search, so it is passed over
    // by identity to leave the pie.
    for (auto* shot : fight.Shots<VortaJestrikProjectile>())
        if (shot != peel.Get()) pie = shot;
    ASSERT_TRUE(pie);
    // The pause reaches the shot through the event while the world's time keeps running, so only
    // the shot's own reaction can hold it in place.
    VortaGameManager::OnGamePause.Raise(true);
    const float z = pie->transform()->position().z;
    fight.world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(pie->transform()->position().z, z);
    VortaGameManager::OnGamePause.Raise(false);
    // One frame after the pause the pie has moved by exactly one frame's worth of speed towards
    // lower z, where the hero is. It neither stays stuck nor makes up for the second it missed.
    fight.world.StepFrames(1);
    EXPECT_FLOAT_EQ(pie->transform()->position().z, z - pie->Speed * platform::Time::deltaTime());
}

TEST(JestrikShots, TheChickenRisesToItsHeightFallsBackAndExplodesOnceOnTheGround) {
    ClownFight fight;
    fight.Place(41.f);
    fight.boss->ShootProjectiles(fight.boss->ProjectileStage3Path, false);
    auto* chicken = fight.Shots<VortaJestrikChickenProjectile>().front();
    const float z = chicken->transform()->position().z;
    float highest = 0.f;
    int frames = 0;
    // The highest point is taken frame by frame, as the chicken is back on the ground by the time
    // the loop ends. The limit of 200 frames stops a chicken that never lands, and the check after
    // the loop then fails.
    while (chicken->IsAlive && frames++ < 200) {
        fight.world.StepFrames(1);
        highest = std::max(highest, chicken->transform()->position().y);
    }
    EXPECT_FALSE(chicken->IsAlive);
    // The chicken turns only once it has reached its height, so it may pass it by up to a frame of
    // movement. The upper bound allows one and a half frames.
    EXPECT_GE(highest, chicken->ProjectileHeight);
    EXPECT_LT(highest,
              chicken->ProjectileHeight + chicken->Speed * platform::Time::deltaTime() * 1.5f);
    EXPECT_LE(chicken->transform()->position().y, 0.f);
    // The flight is straight up and down: z must be where it was at the throw.
    EXPECT_FLOAT_EQ(chicken->transform()->position().z, z);
    EXPECT_TRUE(chicken->XplosionParticle->isPlaying());
    const float landed = chicken->transform()->position().y;
    // A second after landing the height is unchanged, so the spent chicken does not sink on below
    // the ground.
    fight.world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(chicken->transform()->position().y, landed);
}

TEST(JestrikShots, TheBuddysBombFallsTowardsTheHeroSmokesRestsAndGoesAtItsLifetime) {
    ClownFight fight;
    VortaJestrikPasiveBossController* passive = fight.PlacePassive(41.f);
    passive->ShootBuddyProjectile();
    const auto bombs = fight.Shots<VortaClownBombProjectile>();
    ASSERT_EQ(bombs.size(), 1u);
    // The bomb is expected to vanish by the end, so it is followed by a reference that then turns
    // false, and checked before each later use.
    const platform::Ref<VortaClownBombProjectile> bomb(bombs.front());
    const platform::Vector3 from = bomb->transform()->position();
    EXPECT_EQ(from, passive->ClownBuddyShootPosition->position());
    // Fall and approach have separate speeds: in one frame y drops by FallSpeed and z by Speed,
    // each times the frame time. The smoke must not have started yet at this point.
    fight.world.StepFrames(1);
    EXPECT_FLOAT_EQ(bomb->transform()->position().y,
                    from.y - bomb->FallSpeed * platform::Time::deltaTime());
    EXPECT_FLOAT_EQ(bomb->transform()->position().z,
                    from.z - bomb->Speed * platform::Time::deltaTime());
    EXPECT_FALSE(bomb->SmokeFX->isPlaying());
    fight.world.StepSeconds(1.0);
    EXPECT_TRUE(bomb->SmokeFX->isPlaying());
    // Some 3 s after the throw the bomb lies at or below height 0, and half a second later it is
    // in exactly the same place.
    fight.world.StepSeconds(2.0);
    ASSERT_TRUE(bomb);
    const platform::Vector3 resting = bomb->transform()->position();
    EXPECT_LE(resting.y, 0.f);
    fight.world.StepSeconds(0.5);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->transform()->position(), resting);
    // Its lifetime ends between about 3.5 and 4.5 s after the throw: it was still there at the
    // last reading and must be gone at this one.
    fight.world.StepSeconds(1.0);
    EXPECT_FALSE(bomb);
}

}  // namespace
}  // namespace Vorta::testing
