/*
 * Checks the rules shared by the bosses: how states replace each other, when a hit counts, what a
 * pause stops, and how track triggers reach a boss. BossRig builds a boss with a factory, and a
 * test adds templates from which ChangeState makes the running state. A replaced state is switched
 * off at once but destroyed only with the next frame step, so several tests check both before and
 * after a step. The hurt, death and trigger events are static and outlive a rig, so handlers that
 * capture local variables are unsubscribed before those variables go away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/CollisionManager.h"
#include "game/enemies/BossActionTriggerModuleObject.h"
#include "game/enemies/BossChangeLaneLeftTriggerModuleObject.h"
#include "game/enemies/BossChangeLaneRightTriggerModuleObject.h"
#include "game/enemies/BossDeadlyAdvanceTriggerModuleObject.h"
#include "game/enemies/BossDeadlyLandingTriggerModuleObject.h"
#include "game/enemies/BossDieTriggerModuleObject.h"
#include "game/enemies/BossGoUpTriggerModuleObject.h"
#include "game/enemies/BossJumpTriggerModuleObject.h"
#include "game/enemies/BossLevelFinishedTriggerModuleObject.h"
#include "game/enemies/BossRig.h"
#include "game/enemies/BossStartShootModuleObject.h"
#include "game/enemies/BossStopTriggerModuleObject.h"
#include "game/enemies/BossWarloxDieModuleObject.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "game/enemies/VortaJestrikBossController.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/LayerMask.h"

namespace Vorta::testing {

// A boss state that counts the track triggers the boss passes on to it.
class TriggerProbeState : public BossEnemyState {
    PLATFORM_TYPE(TriggerProbeState, BossEnemyState)

  public:
    // Does not call the base version, so the trigger is only recorded and the probe stays the
    // running state for the test to inspect.
    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* trigger) override {
        triggers.push_back(trigger);
    }
    // Kept in order of arrival with repeats, so a trigger delivered twice is seen as two entries.
    // The pointers are not owned.
    std::vector<PlexaRunnerEngine::TriggerModuleObject*> triggers;
};

// A boss state that moves the boss on to another state as soon as it starts.
class PassThroughState : public BossEnemyState {
    PLATFORM_TYPE(PassThroughState, BossEnemyState)

  public:
    void StartActions() override {
        // The base start runs first, so this state is fully started when it asks for its own
        // replacement. The call is then nested inside the ChangeState that is still starting it.
        BossEnemyState::StartActions();
        ChangeState(int(BossStateEnum::Advance), true);
    }
};

}  // namespace Vorta::testing

// Both probe types are registered with the platform's type system under names of their own, next
// to their PLATFORM_TYPE declarations, and have no fields to list.
PLATFORM_REGISTER(Vorta::testing::TriggerProbeState, "Tests.TriggerProbeState") {}
PLATFORM_REGISTER(Vorta::testing::PassThroughState, "Tests.PassThroughState") {}

namespace Vorta::testing {
namespace {

// Every id of the table, so that any forced change finds a template.
void AddEveryState(BossRig& rig) {
    // Walks the ids as consecutive integers with both ends included, so an id added outside this
    // range would get no template here.
    for (int id = int(BossStateEnum::Advance); id <= int(BossStateEnum::AdvanceFaster); ++id)
        rig.AddTemplate(BossStateEnum(id));
}

TEST(BossStateChange, ReplacesTheRunningStateUnfinishedAndLeavesOnlyTheLastOfAFrame) {
    BossRig rig;
    VortaBossEnemyController* boss = rig.Build();
    rig.AddTemplate(BossStateEnum::Idle);
    rig.AddTemplate(BossStateEnum::Advance);
    // Hurt shields the boss while Idle and Advance do not. Passing through Hurt within one frame
    // therefore shows whether the shield of a replaced state lingers on the boss.
    rig.AddTemplate(BossStateEnum::Hurt)->CanGetHurt = false;

    boss->ChangeState(int(BossStateEnum::Idle));
    // A Ref rather than a raw pointer, because the test looks at this state after its replacement
    // and again after its destruction, when the Ref reads as false.
    const platform::Ref<BossEnemyState> idle = boss->ActiveStates;
    ASSERT_TRUE(idle);
    EXPECT_TRUE(idle->IsStarted);
    EXPECT_EQ(idle->transform()->parent(), rig.factory->StateParent->transform());

    boss->ChangeState(int(BossStateEnum::Hurt));
    // No frame is stepped between the two changes, so Idle, Hurt and Advance all have objects for
    // a moment. After the step only one object may be left.
    boss->ChangeState(int(BossStateEnum::Advance));
    EXPECT_FALSE(idle->IsFinished);
    EXPECT_FALSE(idle->gameObject()->activeSelf());
    EXPECT_EQ(rig.ActiveId(), int(BossStateEnum::Advance));
    EXPECT_TRUE(boss->CanGetHurt);
    rig.world.StepFrames(1);
    EXPECT_FALSE(idle);
    EXPECT_EQ(rig.StateObjects(), 1);
    EXPECT_EQ(rig.ActiveId(), int(BossStateEnum::Advance));

    // The running id again: a fresh copy, whose start lets the next hurt count anew.
    const platform::Ref<BossEnemyState> advance = boss->ActiveStates;
    // A hit without a source is accepted. It uses up the one hurt this state allows, which is why
    // CanGetHurt is false right after it.
    boss->GetHurt(1, nullptr);
    ASSERT_FALSE(boss->CanGetHurt);
    boss->ChangeState(int(BossStateEnum::Advance));
    // Compared before the frame step, while the replaced copy still exists, so the two addresses
    // cannot coincide through reused memory.
    EXPECT_NE(boss->ActiveStates.Get(), advance.Get());
    EXPECT_TRUE(boss->ActiveStates->IsStarted);
    EXPECT_TRUE(boss->CanGetHurt);
    rig.world.StepFrames(1);
    EXPECT_FALSE(advance);
    EXPECT_EQ(rig.StateObjects(), 1);
}

TEST(BossStateChange, AnIdNoTemplateCarriesLeavesNoStateAndRelaysReachNothing) {
    BossRig rig;
    VortaBossEnemyController* boss = rig.Build();
    rig.AddTemplate<TriggerProbeState>(BossStateEnum::Advance);
    boss->ChangeState(int(BossStateEnum::Advance));
    const platform::Ref<BossEnemyState> advance = boss->ActiveStates;

    // Shoot has no template here. The old state is still dropped and nothing takes its place, so
    // callers must expect ActiveStates to be empty after a change to an unknown id.
    boss->ChangeState(int(BossStateEnum::Shoot));
    EXPECT_FALSE(boss->ActiveStates);
    rig.world.StepFrames(1);
    EXPECT_FALSE(advance);
    EXPECT_EQ(rig.StateObjects(), 0);

    platform::GameObject* volume = rig.world.Create("Volume");
    auto* trigger = volume->AddComponent<BossStopTriggerModuleObject>();
    // Called directly, without any physics, to hand a trigger to a boss that has no state. The
    // relay must cope with the empty reference and must not start a state.
    boss->CollisionTriggerBehaviour(trigger->CollisionReceiverType, trigger);
    EXPECT_FALSE(boss->ActiveStates);
}

TEST(BossStateChange, AChangeMadeByAStartingStateIsTheOneThatRuns) {
    BossRig rig;
    VortaBossEnemyController* boss = rig.Build();
    rig.AddTemplate<PassThroughState>(BossStateEnum::Idle);
    rig.AddTemplate(BossStateEnum::Advance);
    // The Idle template changes to Advance from within its own start, so the inner change
    // completes before this call returns. The outer change must not put Idle back afterwards:
    // Advance is active at once, and one object is left after the step.
    boss->ChangeState(int(BossStateEnum::Idle));
    EXPECT_EQ(rig.ActiveId(), int(BossStateEnum::Advance));
    rig.world.StepFrames(1);
    EXPECT_EQ(rig.StateObjects(), 1);
    EXPECT_EQ(rig.ActiveId(), int(BossStateEnum::Advance));
}

TEST(BossStateChange, ABossWithoutFactoryStartsNoState) {
    BossRig rig;
    VortaBossEnemyController* boss = rig.Build();
    rig.AddTemplate(BossStateEnum::Idle);
    // Cleared only after the template was added, so the missing factory alone explains why no
    // state starts.
    boss->BossStatesFactory = nullptr;
    boss->ChangeState(int(BossStateEnum::Idle));
    EXPECT_FALSE(boss->ActiveStates);
    EXPECT_EQ(rig.StateObjects(), 0);
}

// Lives lost, events raised, for hits within one state.
TEST(BossHurt, OneHurtCountsPerStateAndTheLastLifeRaisesTheDeath) {
    // One row sets the lives, the damage of a hit and the number of hits, then the expected
    // results. With 3 lives and two hits of 1 in one state, only the first counts and 2 lives
    // remain. With 1 life and a hit of 2, lives go to -1: they are not held at zero, and the death
    // is still raised once.
    struct Case {
        const char* name;
        int lives;
        int damage;
        bool stateLetsHurt;
        int hits;
        int livesAfter;
        int hurtEvents;
        int deaths;
    };
    const Case cases[] = {
        {"two hits in one state", 3, 1, true, 2, 2, 1, 0},
        {"the last life", 1, 1, true, 1, 0, 1, 1},
        {"past the last life", 1, 2, true, 1, -1, 1, 1},
        {"a state that shields", 3, 1, false, 2, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossRig rig;
        VortaBossEnemyController* boss = rig.Build();
        boss->BossData.Lives = c.lives;
        // The flag is set on the template before the change, since the running state is made from
        // it and the boss takes its own CanGetHurt from that state.
        rig.AddTemplate(BossStateEnum::Idle)->CanGetHurt = c.stateLetsHurt;
        boss->ChangeState(int(BossStateEnum::Idle));
        platform::GameObject* source = rig.world.Create("Source");
        auto* blow = source->AddComponent<BossStopTriggerModuleObject>();
        std::vector<PlexaRunnerEngine::ModuleObject*> sources;
        // The handler captures locals of this loop pass by reference, so it has to be unsubscribed
        // below before the next row builds a new rig.
        const auto hurtToken = VortaBossEnemyController::OnGetHurt.Subscribe(
            [&](VortaBossEnemyController* hurt, PlexaRunnerEngine::ModuleObject* from) {
                EXPECT_EQ(hurt, boss);
                sources.push_back(from);
            });
        int deaths = 0;
        const auto dieToken = VortaBossEnemyController::OnDie.Subscribe(
            [&](VortaBossEnemyController* dead) { deaths += dead == boss; });
        // No state change or frame step comes between the hits, so they all fall within the same
        // state.
        for (int i = 0; i < c.hits; ++i) boss->GetHurt(c.damage, blow);
        VortaBossEnemyController::OnGetHurt.Unsubscribe(hurtToken);
        VortaBossEnemyController::OnDie.Unsubscribe(dieToken);
        EXPECT_EQ(boss->BossData.Lives, c.livesAfter);
        EXPECT_EQ(int(sources.size()), c.hurtEvents);
        for (auto* from : sources) EXPECT_EQ(from, blow);
        EXPECT_EQ(deaths, c.deaths);
    }
}

TEST(BossPause, TheGamePauseStopsTheStateAndTheAnimatorAndTheResumeRestartsBoth) {
    BossRig rig;
    VortaBossEnemyController* boss = rig.Build();
    rig.AddTemplate(BossStateEnum::Idle);
    boss->ChangeState(int(BossStateEnum::Idle));
    BossEnemyState* state = boss->ActiveStates.Get();

    // Raised directly on the static event, so the test needs no game manager. The same state
    // object must survive the pause and carry on after it.
    VortaGameManager::OnGamePause.Raise(true);
    EXPECT_TRUE(state->IsPaused);
    EXPECT_FALSE(rig.animator->enabled());
    VortaGameManager::OnGamePause.Raise(false);
    EXPECT_FALSE(state->IsPaused);
    EXPECT_TRUE(rig.animator->enabled());
}

// The boss's body running into a stop volume: only on the boss-trigger layer does it reach the
// running state and switch the volume off, and the hero's own trigger event is never raised.
TEST(BossSideTriggers, OnlyVolumesOnTheBossTriggerLayerReachTheBoss) {
    // The count is both the number of triggers the state receives and the number of boss events
    // raised, so a volume reported twice fails as well.
    struct Case {
        const char* layer;
        size_t reached;
    };
    for (const Case c : {Case{"BossTriggers", 1}, Case{"Default", 0}, Case{"Obstacle", 0}}) {
        SCOPED_TRACE(c.layer);
        BossRig rig;
        VortaBossEnemyController* boss = rig.Build({7.5f, 0.f, 40.f});
        rig.AddTemplate<TriggerProbeState>(BossStateEnum::Advance);
        boss->ChangeState(int(BossStateEnum::Advance));
        rig.AddHero({7.5f, 1.08f, 0.f});
        platform::GameObject* volume = rig.world.Create("StopVolume");
        volume->SetLayer(platform::LayerMask::NameToLayer(c.layer));
        volume->transform()->SetPosition({7.5f, 0.f, 45.f});
        auto* box = volume->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetCenter({0.f, 1.f, 0.f});
        // Placed at z 45 and 0.5 deep, the volume spans z 44.75 to 45.25. The boss starts at z 40,
        // so the contact comes from the move below and not from the setup.
        box->SetSize({9.f, 4.f, 0.5f});
        auto* trigger = volume->AddComponent<BossStopTriggerModuleObject>();
        int heroEvents = 0;
        const auto heroToken = PlexaRunnerEngine::CollisionManager::OnTriggerDetected.Subscribe(
            [&](int, PlexaRunnerEngine::CollisionReceiver*) { ++heroEvents; });
        int bossEvents = 0;
        // Adds one only when the receiver is this very volume, so an event for another collider
        // would not count.
        const auto bossToken = VortaBossCollisionManager::OnBossTriggerDetected.Subscribe(
            [&](int, PlexaRunnerEngine::CollisionReceiver* receiver) {
                bossEvents += receiver == trigger;
            });

        // Puts the boss straight into the volume, then gives the physics three frames to report
        // the contact. The extra frames would also reveal a repeated report.
        rig.root->transform()->SetPosition({7.5f, 0.f, 45.f});
        rig.world.StepFrames(3);
        PlexaRunnerEngine::CollisionManager::OnTriggerDetected.Unsubscribe(heroToken);
        VortaBossCollisionManager::OnBossTriggerDetected.Unsubscribe(bossToken);

        auto* probe = dynamic_cast<TriggerProbeState*>(boss->ActiveStates.Get());
        ASSERT_TRUE(probe);
        ASSERT_EQ(probe->triggers.size(), c.reached);
        // Guards the call to front, which is undefined on an empty vector.
        if (c.reached) {
            EXPECT_EQ(probe->triggers.front(), trigger);
        }
        EXPECT_EQ(size_t(bossEvents), c.reached);
        EXPECT_EQ(heroEvents, 0);
        // The boss's touch switches the volume off: the hero behind never launches it.
        EXPECT_EQ(box->enabled(), c.reached == 0);
    }
}

using MakeTrigger = std::function<PlexaRunnerEngine::TriggerModuleObject*(platform::GameObject*)>;

// Wraps the choice of a trigger type in a function, so that a table row can carry it as a value. T
// must derive from TriggerModuleObject, as the returned pointer is converted to that type.
template <class T>
MakeTrigger Make() {
    return [](platform::GameObject* holder) { return holder->AddComponent<T>(); };
}

// What each track trigger the hero launches asks of the scientist and of the other bosses.
TEST(BossTrackTriggers, EachTriggerForcesItsStateOnTheScientistAndOnTheClown) {
    // The expected values are state ids written as plain numbers. Eight rows ask the same of both
    // bosses; only start shoot (7 for the scientist, 9 for the clown) and stop (2 and 3) differ,
    // so those two rows show that the request depends on the kind of boss.
    struct Case {
        const char* name;
        MakeTrigger make;
        int scientist;
        int others;
    };
    const Case cases[] = {
        {"change lane left", Make<BossChangeLaneLeftTriggerModuleObject>(), 12, 12},
        {"change lane right", Make<BossChangeLaneRightTriggerModuleObject>(), 11, 11},
        {"deadly advance", Make<BossDeadlyAdvanceTriggerModuleObject>(), 17, 17},
        {"deadly landing", Make<BossDeadlyLandingTriggerModuleObject>(), 18, 18},
        {"die", Make<BossDieTriggerModuleObject>(), 16, 16},
        {"sorcerer's die", Make<BossWarloxDieModuleObject>(), 16, 16},
        {"go up", Make<BossGoUpTriggerModuleObject>(), 4, 4},
        {"jump", Make<BossJumpTriggerModuleObject>(), 19, 19},
        {"start shoot", Make<BossStartShootModuleObject>(), 7, 9},
        {"stop", Make<BossStopTriggerModuleObject>(), 2, 3},
    };
    for (const Case& c : cases) {
        for (const bool scientist : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (scientist ? " / scientist" : " / clown"));
            BossRig rig;
            if (scientist)
                rig.Build<VortaFeralisBossController>();
            else
                rig.Build<VortaJestrikBossController>();
            // With a template for any id a trigger may ask for, the active id shows what was
            // asked, not merely what was available.
            AddEveryState(rig);
            platform::GameObject* holder = rig.world.Create("Trigger");
            // Launched by hand, with no collision and no reference to the boss passed in, so the
            // trigger has to find the boss in the world itself.
            c.make(holder)->LaunchTrigger();
            EXPECT_EQ(rig.ActiveId(), scientist ? c.scientist : c.others);
        }
    }
}

TEST(BossTrackTriggers, WithoutABossOnlyTheActionTriggerActsAndItRemovesItself) {
    platform::testing::TestWorld world;
    const MakeTrigger all[] = {
        Make<BossChangeLaneLeftTriggerModuleObject>(),
        Make<BossChangeLaneRightTriggerModuleObject>(),
        Make<BossDeadlyAdvanceTriggerModuleObject>(),
        Make<BossDeadlyLandingTriggerModuleObject>(),
        Make<BossDieTriggerModuleObject>(),
        Make<BossWarloxDieModuleObject>(),
        Make<BossGoUpTriggerModuleObject>(),
        Make<BossJumpTriggerModuleObject>(),
        Make<BossStartShootModuleObject>(),
        Make<BossStopTriggerModuleObject>(),
        Make<BossLevelFinishedTriggerModuleObject>(),
    };
    // References rather than pointers, so that a holder destroyed during the frame step would read
    // as false below.
    std::vector<platform::Ref<platform::GameObject>> kept;
    for (const MakeTrigger& make : all) {
        platform::GameObject* holder = world.Create("Trigger");
        make(holder)->LaunchTrigger();
        kept.emplace_back(holder);
    }
    platform::GameObject* action = world.Create("Action");
    action->AddComponent<BossActionTriggerModuleObject>()->LaunchTrigger();
    // Taken after the launch but before the frame step, as the removal takes effect only with the
    // step.
    const platform::Ref<platform::GameObject> actionKept(action);
    world.StepFrames(1);
    EXPECT_FALSE(actionKept);
    for (const auto& holder : kept) EXPECT_TRUE(holder);
}

// The fight's end: a boss with no lives left, or struck past them, runs off; one with a life
// left stays where it is (the level-failed pop-up opens instead).
TEST(BossTrackTriggers, TheLevelFinishedTriggerSendsABeatenBossOffAndKeepsAnUnbeatenOne) {
    struct Case {
        int lives;
        bool defeated;
    };
    // The boundary lies between 0 and 1: zero and below count as beaten, and a single life left is
    // enough to count as unbeaten.
    for (const Case c : {Case{0, true}, Case{-1, true}, Case{1, false}, Case{3, false}}) {
        SCOPED_TRACE(c.lives);
        BossRig rig;
        VortaBossEnemyController* boss = rig.Build<VortaJestrikBossController>();
        AddEveryState(rig);
        // Gives the boss a known state to keep, so an unbeaten one is recognised by still being in
        // Advance after the trigger.
        boss->ChangeState(int(BossStateEnum::Advance));
        // Set directly instead of through GetHurt, so no hurt or death event plays a part and the
        // trigger has only the lives to judge by.
        boss->BossData.Lives = c.lives;
        auto* finished =
            rig.world.Create("Finish")->AddComponent<BossLevelFinishedTriggerModuleObject>();
        EXPECT_EQ(finished->IsBossDefeated(), c.defeated);
        finished->LaunchTrigger();
        EXPECT_EQ(rig.ActiveId(),
                  int(c.defeated ? BossStateEnum::DieAdvance : BossStateEnum::Advance));
    }
    // A world without any boss: the question is still answered, and the answer is that the boss
    // counts as defeated.
    platform::testing::TestWorld empty;
    auto* finished = empty.Create("Finish")->AddComponent<BossLevelFinishedTriggerModuleObject>();
    EXPECT_TRUE(finished->IsBossDefeated());
}

}  // namespace
}  // namespace Vorta::testing
