/*
 * Builds an enemy entirely in code inside a test world and drives its state machine through hits,
 * deaths, pushes, attacks, lane changes, rises, animations and sounds. The fixture assembles an
 * inactive enemy with a list of state templates; a test adds what it needs, wakes it, then calls
 * the controller or steps the clock. Results are read back from the active state's id, the
 * transform, the collider, the model's animator and the static events. A template has to be in the
 * factory's list before a change asks for its id.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/enemies/EnemyAdvanceState.h"
#include "PlexaRunnerEngine/enemies/EnemyAggroState.h"
#include "PlexaRunnerEngine/enemies/EnemyAttackState.h"
#include "PlexaRunnerEngine/enemies/EnemyAvoidedState.h"
#include "PlexaRunnerEngine/enemies/EnemyChangeLane.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"
#include "PlexaRunnerEngine/enemies/EnemyDieState.h"
#include "PlexaRunnerEngine/enemies/EnemyGoBackState.h"
#include "PlexaRunnerEngine/enemies/EnemyGoUpState.h"
#include "PlexaRunnerEngine/enemies/EnemyPrepareToAttackState.h"
#include "PlexaRunnerEngine/enemies/EnemyReadyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStartToAttackState.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/hero/RunPlayerState.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

// An enemy built in code: its model, animated by the test enemy's animator, is its first child; its
// state templates sit, inactive, under the enemy, and its states are placed under a child of it.
class EnemyFixture : public ::testing::Test {
  protected:
    // The data folder is set before SetUp runs, because SetUp loads the animator controller by a
    // path relative to the test resources.
    EnemyFixture() : world(std::filesystem::path(VORTA_TEST_DATA) / "enemies") {}

    // The framework runs this once per test, and the tests that need a fresh enemy for each row
    // call it again. Every call builds another enemy in the same world and overwrites the
    // fixture's pointers; the earlier enemies stay where they were, so a pointer kept from before
    // the call no longer concerns the enemy under test.
    void SetUp() override {
        root = world.Create("TestEnemy");
        // Switched off before any component is added, so nothing wakes until the health, the
        // factory and the controller's references are all in place.
        root->SetActive(false);
        // Lane centres lie 3 apart, starting at x 4.5, so x 6 is the left edge of lane 1. The root
        // stands on the edge of its lane, not on its centre.
        root->transform()->SetPosition({6.f, 0.f, 40.f});
        model = world.Create("Model", root);
        animator = model->AddComponent<platform::Animator>();
        animator->SetRuntimeAnimatorController(
            platform::Resources::Load<platform::AnimatorController>("Animators/TestEnemy"));
        box = root->AddComponent<platform::BoxCollider>();
        config = root->AddComponent<EnemyConfig>();
        config->Health = 2;
        factory = root->AddComponent<EnemyStatesFactory>();
        factory->StateParent = world.Create("States", root);
        // The order of these calls is the search order of the factory's list. Advance is
        // registered twice on purpose: the walking state comes first and has to win over the
        // resting one behind it.
        AddTemplate<EnemyReadyState>(EnemyStateEnum::Idle);
        AddTemplate<EnemyAdvanceState>(EnemyStateEnum::Advance);
        AddTemplate<EnemyReadyState>(EnemyStateEnum::Advance);
        AddTemplate<EnemyDieState>(EnemyStateEnum::Die);
        AddTemplate<EnemyGoBackState>(EnemyStateEnum::GoBack);
        AddTemplate<EnemyAvoidedState>(EnemyStateEnum::Avoided);
        enemy = root->AddComponent<EnemyController>();
        enemy->EnemyConfig = config;
        enemy->EnemyStatesFactory = factory;
    }

    // The holder is switched off before the state is added, so the template itself never runs; a
    // change makes a copy of it under StateParent. The template is returned so that a test can set
    // its fields before that copy is made.
    template <class State>
    State* AddTemplate(int id) {
        platform::GameObject* holder = world.Create("Template" + std::to_string(id), root);
        holder->SetActive(false);
        auto* state = holder->AddComponent<State>();
        state->Id = id;
        factory->EnemyStatesList.push_back(state);
        return state;
    }

    // Wakes the enemy: it starts resting.
    void Wake() { root->SetActive(true); }

    // No template uses -1, so a failed comparison shows clearly that no state was in charge.
    int ActiveId() const { return enemy->ActiveState ? enemy->ActiveState->Id : -1; }

    // The hero in the centre of a lane, at the given distance along the track.
    PlayerController* AddHero(int lane, float z = 0.f, float y = 0.f) {
        auto* hero = world.Create("Hero")->AddComponent<PlayerController>();
        // The lane number and the position are separate data, and both are set here so that they
        // agree. A state that goes by the lane and one that goes by the position then see the same
        // hero.
        hero->Data.ActualLane = lane;
        // Lanes 0, 1 and 2 give x 4.5, 7.5 and 10.5.
        hero->transform()->SetPosition({4.5f + 3.f * float(lane), y, z});
        enemy->Player = hero;
        return hero;
    }

    // The trigger the model's animator took since it last rested ("" for none).
    std::string FiredTrigger() {
        // The animator needs a frame to act on a trigger, so each call also moves the whole world
        // on by one frame.
        world.StepFrames(1);
        const platform::AnimatorStateInfo playing = animator->GetCurrentAnimatorStateInfo(0);
        // This works because the test controller names each animation state after the trigger that
        // leads to it, and its resting state after none of them.
        for (const char* trigger : {"melee", "advance", "die", "idle", "beforeattack"})
            if (playing.IsName(trigger)) return trigger;
        return "";
    }

    platform::testing::TestWorld world;
    platform::GameObject* root = nullptr;
    platform::GameObject* model = nullptr;
    platform::Animator* animator = nullptr;
    platform::BoxCollider* box = nullptr;
    EnemyConfig* config = nullptr;
    EnemyStatesFactory* factory = nullptr;
    EnemyController* enemy = nullptr;
};

TEST_F(EnemyFixture, ChangesFollowTheTemplatesAndStopOnceDefeated) {
    Wake();
    ASSERT_EQ(ActiveId(), EnemyStateEnum::Idle);
    // The running copy belongs under StateParent and is active, unlike its template, which stays
    // inactive directly under the root.
    EXPECT_EQ(enemy->ActiveState->gameObject()->transform()->parent(),
              factory->StateParent->transform());
    EXPECT_TRUE(enemy->ActiveState->gameObject()->activeSelf());

    // The same id finishes the running state and starts a fresh copy.
    EnemyState* first = enemy->ActiveState.Get();
    enemy->ChangeState(EnemyStateEnum::Idle, true);
    // No frame has been stepped since the change, so the finished state still exists and can be
    // read through the old pointer.
    EXPECT_TRUE(first->IsFinished);
    EXPECT_NE(enemy->ActiveState.Get(), first);
    EXPECT_TRUE(enemy->ActiveState->IsStarted);

    // Without finishing, the old state keeps running; the first template of an id wins.
    EnemyState* resting = enemy->ActiveState.Get();
    enemy->ChangeState(EnemyStateEnum::Advance, false);
    EXPECT_FALSE(resting->IsFinished);
    // Both Advance templates carry the same id, so the id alone can't tell which was copied; the
    // type can.
    EXPECT_NE(dynamic_cast<EnemyAdvanceState*>(enemy->ActiveState.Get()), nullptr);

    enemy->Defeated = true;
    EnemyState* advancing = enemy->ActiveState.Get();
    // Once Defeated is set, a change is ignored completely: the running state is neither replaced
    // nor finished, even though finishing was asked for.
    enemy->ChangeState(EnemyStateEnum::Idle, true);
    EXPECT_EQ(enemy->ActiveState.Get(), advancing);
    EXPECT_FALSE(advancing->IsFinished);
}

TEST_F(EnemyFixture, AChangeToAnUnknownIdLeavesNoStateInCharge) {
    Wake();
    // The running state is given up before the missing template matters, so the enemy ends with no
    // state instead of keeping the old one. The problem is logged once.
    enemy->ChangeState(77, true);
    EXPECT_EQ(enemy->ActiveState.Get(), nullptr);
    EXPECT_EQ(world.log().Count("No enemy state template for id 77 on enemy TestEnemy"), 1);
    // A hit then only lowers the health; the next change starts normally.
    enemy->GetHurt(5, true);
    // 2 - 5 = -3: health isn't held at zero. Without an active state there is nothing to turn the
    // hit into a push or a death, so the enemy isn't defeated and can still change state.
    EXPECT_EQ(config->Health, -3);
    enemy->ChangeState(EnemyStateEnum::Advance, true);
    EXPECT_EQ(ActiveId(), EnemyStateEnum::Advance);
}

TEST_F(EnemyFixture, HitReactions) {
    // The first four fields set up a hit and the rest are what it has to produce. A goBackDistance
    // of 0 means that no push is configured.
    struct Case {
        const char* name;
        bool shot;
        bool applyPush;
        float goBackDistance;
        int health;
        int state;
        int playerHits;
        int projectileHits;
        int died;
    };
    // The kind of hit decides what happens when the last health goes. A melee push from health 1
    // leaves 0, yet enters GoBack with no death reported so far; a shot from health 1 goes
    // straight to Die. With no push configured, or a hit from above, the remaining health alone
    // decides between Idle and Die. A shot raises both hit events, a melee hit only the player's.
    const Case cases[] = {
        {"melee push, health left", false, true, 2.f, 2, EnemyStateEnum::GoBack, 1, 0, 0},
        {"melee push, no health left: pushed first", false, true, 2.f, 1, EnemyStateEnum::GoBack, 1,
         0, 0},
        {"melee push unconfigured, health left", false, true, 0.f, 2, EnemyStateEnum::Idle, 1, 0,
         0},
        {"melee push unconfigured, no health left", false, true, 0.f, 1, EnemyStateEnum::Die, 1, 0,
         1},
        {"melee from above, no health left", false, false, 2.f, 1, EnemyStateEnum::Die, 1, 0, 1},
        {"melee from above, health left", false, false, 2.f, 2, EnemyStateEnum::Idle, 1, 0, 0},
        {"shot push, health left", true, true, 2.f, 2, EnemyStateEnum::GoBack, 1, 1, 0},
        {"shot push, no health left", true, true, 2.f, 1, EnemyStateEnum::Die, 1, 1, 1},
        {"shot unconfigured, health left", true, true, 0.f, 2, EnemyStateEnum::Idle, 1, 1, 0},
        {"shot unconfigured, no health left", true, true, 0.f, 1, EnemyStateEnum::Die, 1, 1, 1},
    };
    Wake();
    int playerHits = 0, projectileHits = 0, died = 0;
    // No row can produce 99, so the first row passes only if the event really delivered the
    // health.
    float lastHealth = 99.f;
    const auto playerToken = EnemyState::OnEnemyHitPlayer.Subscribe([&](float health) {
        ++playerHits;
        lastHealth = health;
    });
    const auto projectileToken =
        EnemyState::OnEnemyHitProjectile.Subscribe([&](float) { ++projectileHits; });
    const auto diedToken =
        DestructibleObject::OnDied.Subscribe([&](DestructibleObject*) { ++died; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One enemy serves all the rows, so the previous outcome is undone first. Defeated has to
        // be cleared before the change, which would otherwise be ignored, and the controller is
        // enabled again because a push disables it. No frame is stepped in the loop, so an enemy
        // that died in one row is still there for the next.
        enemy->Defeated = false;
        enemy->SetEnabled(true);
        enemy->ChangeState(EnemyStateEnum::Idle, true);
        config->GoBackDistance = c.goBackDistance;
        config->Health = c.health;
        playerHits = projectileHits = died = 0;
        if (c.shot)
            enemy->ShootCollided();
        else
            enemy->GetHurt(1, c.applyPush);
        EXPECT_EQ(ActiveId(), c.state);
        EXPECT_EQ(config->Health, c.health - 1);
        // The event carries the health after the hit, not before it, and a shot costs 1 just as
        // the melee hit does.
        EXPECT_FLOAT_EQ(lastHealth, float(c.health - 1));
        EXPECT_EQ(playerHits, c.playerHits);
        EXPECT_EQ(projectileHits, c.projectileHits);
        EXPECT_EQ(died, c.died);
    }
    // The events are static and outlive the test, while the handlers refer to its local counters.
    // Left subscribed, they would write to dead variables when a later test raises the event.
    EnemyState::OnEnemyHitPlayer.Unsubscribe(playerToken);
    EnemyState::OnEnemyHitProjectile.Unsubscribe(projectileToken);
    DestructibleObject::OnDied.Unsubscribe(diedToken);
}

TEST_F(EnemyFixture, DeathLetsTheHeroThroughAndRemovesTheEnemyAfterHalfASecond) {
    Wake();
    int died = 0;
    const auto token = DestructibleObject::OnDied.Subscribe([&](DestructibleObject*) { ++died; });
    config->Health = 1;
    enemy->GetHurt(1, false);
    EXPECT_TRUE(enemy->Defeated);
    EXPECT_TRUE(box->isTrigger());
    // Further contact after the death must not count twice: neither another hit nor being passed
    // changes the state or reports a second death.
    enemy->GetHurt(1, false);
    enemy->NotifyAvoided();
    EXPECT_EQ(ActiveId(), EnemyStateEnum::Die);
    EXPECT_EQ(died, 1);
    // The reference turns false when the object is destroyed, whereas the raw root pointer would
    // dangle. After the second step below, root, enemy and box must not be used.
    platform::Ref<platform::GameObject> alive(root);
    // 0.4 s and then 0.6 s in total enclose the half second without depending on the exact frame
    // of removal.
    world.StepSeconds(0.4);
    EXPECT_TRUE(alive);
    world.StepSeconds(0.2);
    EXPECT_FALSE(alive);
    DestructibleObject::OnDied.Unsubscribe(token);
}

TEST_F(EnemyFixture, AnAvoidedEnemyGoesAfterTwoSeconds) {
    Wake();
    int avoided = 0;
    const auto token =
        DestructibleObject::OnAvoided.Subscribe([&](DestructibleObject*) { ++avoided; });
    enemy->NotifyAvoided();
    EXPECT_EQ(ActiveId(), EnemyStateEnum::Avoided);
    EXPECT_TRUE(enemy->Defeated);
    // Passing it again is still reported, but changes nothing.
    EnemyState* state = enemy->ActiveState.Get();
    enemy->NotifyAvoided();
    EXPECT_EQ(enemy->ActiveState.Get(), state);
    EXPECT_EQ(avoided, 2);
    platform::Ref<platform::GameObject> alive(root);
    // The checks at 1.9 s and 2.1 s enclose the two seconds.
    world.StepSeconds(1.9);
    EXPECT_TRUE(alive);
    world.StepSeconds(0.2);
    EXPECT_FALSE(alive);
    DestructibleObject::OnAvoided.Unsubscribe(token);
}

TEST_F(EnemyFixture, APushBackCoversItsDistanceThenRestsOrDies) {
    struct Case {
        int health;
        int endState;
    };
    // Health 3 drops to 2 and the enemy rests after the push; health 1 drops to 0 and the death
    // that the push delayed follows at its end.
    for (const Case c : {Case{3, EnemyStateEnum::Idle}, Case{1, EnemyStateEnum::Die}}) {
        SCOPED_TRACE(c.health);
        SetUp();
        Wake();
        config->GoBackDistance = 1.f;
        config->GoBackSpeed = 5.f;
        config->Health = c.health;
        const float startZ = root->transform()->position().z;
        enemy->GetHurt(1, true);
        ASSERT_EQ(ActiveId(), EnemyStateEnum::GoBack);
        // The controller is switched off for the length of the push.
        EXPECT_FALSE(enemy->enabled());
        // One unit at speed 5 takes about 0.2 s, so the push is over by now. In the second row the
        // death has then run for only about 0.3 s of its half second, which is why the root can
        // still be read.
        world.StepSeconds(0.5);
        EXPECT_EQ(ActiveId(), c.endState);
        // The frame that reaches the distance does not move.
        EXPECT_LT(root->transform()->position().z - startZ, 1.f);
        // The missing last step is 5 times the frame time, so this bound holds for frames shorter
        // than 0.04 s. A positive difference means that the enemy went up the track.
        EXPECT_GT(root->transform()->position().z - startZ, 0.8f);
    }
}

TEST_F(EnemyFixture, AnAttackWidensTheBoxIntoTheHerosLaneForThreeSeconds) {
    // centreX is where the box starts; the other two numbers are what it measures during the
    // attack.
    struct Case {
        const char* name;
        int heroLane;
        float centreX;
        float attackCentreX;
        float attackWidth;
    };
    // The enemy stands in lane 0 (its root at 3, its attack point at the lane centre 4.5).
    const Case cases[] = {
        {"hero to the right", 1, 1.5f, 4.5f, 4.5f},
        {"hero to the right, centre left of the root", 1, -1.f, -4.f, 4.5f},
        {"hero in the same lane", 0, 1.5f, 1.5f, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        root->transform()->SetPosition({3.f, 0.f, 40.f});
        box->SetCenter({c.centreX, 1.f, 0.f});
        box->SetSize({2.f, 2.f, 2.f});
        AddTemplate<EnemyAttackState>(EnemyStateEnum::Attack);
        // An entry the enemy has used up, out of the hero's reach.
        auto* detectors = root->AddComponent<EnemyDetectors>();
        // The hero stands 40 units away, so when the end of the attack makes this entry active
        // again it can't trigger at once and replace the Idle that the test expects.
        detectors->DetectorsData = {{1.f, EnemyStateEnum::Advance, false, true}};
        Wake();
        AddHero(c.heroLane);
        enemy->ChangeState(EnemyStateEnum::Attack, true);
        EXPECT_FLOAT_EQ(box->size().x, c.attackWidth);
        EXPECT_FLOAT_EQ(box->center().x, c.attackCentreX);
        // 2.9 s and then 3.1 s enclose the three seconds. Box and detectors are restored only when
        // the attack ends, not while it runs.
        world.StepSeconds(2.9);
        EXPECT_EQ(ActiveId(), EnemyStateEnum::Attack);
        EXPECT_FALSE(detectors->DetectorsData.front().IsActive);
        world.StepSeconds(0.2);
        EXPECT_EQ(ActiveId(), EnemyStateEnum::Idle);
        EXPECT_FLOAT_EQ(box->size().x, 2.f);
        EXPECT_FLOAT_EQ(box->center().x, c.centreX);
        EXPECT_TRUE(detectors->DetectorsData.front().IsActive);
    }
}

TEST_F(EnemyFixture, LaneChangesAndRisesEndOnArrival) {
    // low and high are the corners of the region in which the enemy has to end. Where a row
    // expects no movement, both equal start.
    struct Case {
        const char* name;
        int state;
        platform::Vector3 start;
        int heroLane;
        float offset;
        double seconds;
        platform::Vector3 low;
        platform::Vector3 high;
    };
    // The hero stands at y 1 in the centre of his lane; the enemy's lane is that of its root.
    const Case cases[] = {
        {"into the hero's lane",
         EnemyStateEnum::ChangeLane,
         {3.f, 0.f, 40.f},
         1,
         0.1f,
         1.0,
         {5.9f, 0.f, 36.f},
         {6.1f, 0.f, 39.5f}},
        {"already in the hero's lane, without tolerance",
         EnemyStateEnum::ChangeLane,
         {6.f, 0.f, 40.f},
         1,
         0.f,
         0.05,
         {6.f, 0.f, 40.f},
         {6.f, 0.f, 40.f}},
        {"up to the hero's height",
         EnemyStateEnum::EnemyGoUpState,
         {6.f, 0.f, 40.f},
         1,
         0.f,
         1.0,
         {6.f, 1.f, 40.f},
         {6.f, 1.1f, 40.f}},
        {"already above the hero",
         EnemyStateEnum::EnemyGoUpState,
         {6.f, 2.f, 40.f},
         1,
         0.f,
         0.05,
         {6.f, 2.f, 40.f},
         {6.f, 2.f, 40.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        config->AdvanceSpeed = 2.f;
        config->GoUpSpeed = 2.f;
        AddTemplate<EnemyChangeLane>(EnemyStateEnum::ChangeLane)->Offset = c.offset;
        AddTemplate<EnemyGoUpState>(EnemyStateEnum::EnemyGoUpState);
        root->transform()->SetPosition(c.start);
        Wake();
        AddHero(c.heroLane, 0.f, 1.f);
        enemy->ChangeState(c.state, true);
        world.StepSeconds(c.seconds);
        EXPECT_EQ(ActiveId(), EnemyStateEnum::Idle);
        const platform::Vector3 at = root->transform()->position();
        for (int axis = 0; axis < 3; ++axis) {
            // The small margin absorbs rounding, which matters where low and high are equal.
            EXPECT_GE(at[axis], c.low[axis] - 1e-4f) << axis;
            EXPECT_LE(at[axis], c.high[axis] + 1e-4f) << axis;
        }
    }
}

TEST_F(EnemyFixture, AStateFiresTheFirstOrARandomTriggerOfItsList) {
    struct Case {
        const char* name;
        std::vector<std::string> triggers;
        bool random;
        std::set<std::string> fired;
    };
    // With random off only the first entry counts: if it names no trigger, the second isn't tried
    // in its place.
    const Case cases[] = {
        {"the first of the list", {"melee", "die"}, false, {"melee"}},
        {"an empty name fires nothing", {"", "melee"}, false, {""}},
        {"no list", {}, true, {""}},
        {"at random, from the list only", {"advance", "idle"}, true, {"advance", "idle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> fired;
        // A new enemy each time gives a new draw. If both names are equally likely, 16 draws miss
        // one of them about once in 32768 runs (2 / 2^16). Comparing whole sets also catches a
        // trigger that isn't in the list.
        for (int start = 0; start < 16; ++start) {
            SetUp();
            auto* ready = AddTemplate<EnemyReadyState>(EnemyStateEnum::Ready);
            ready->AnimationTriggers = c.triggers;
            ready->RandomAnimation = c.random;
            Wake();
            // Shows that the animator is at rest before the change, so whatever is found
            // afterwards comes from the new state.
            ASSERT_EQ(FiredTrigger(), "");
            enemy->ChangeState(EnemyStateEnum::Ready, true);
            fired.insert(FiredTrigger());
        }
        EXPECT_EQ(fired, c.fired);
    }
}

TEST_F(EnemyFixture, AnAttackShowsNoAnimationWhileTheHeroDodges) {
    struct Case {
        const char* name;
        int heroState;
        const char* fired;
    };
    // The four dodges silence the attack; a hero who runs, or has no state at all, doesn't. The
    // attack state itself is entered in every row and only its trigger is held back.
    const Case cases[] = {
        {"hero without a state", PlayerStateEnum::None, "melee"},
        {"hero running", PlayerStateEnum::Run, "melee"},
        {"dodging in front", PlayerStateEnum::AvoidEnemyFront, ""},
        {"dodging to the right", PlayerStateEnum::AvoidEnemyRight, ""},
        {"dodging to the left", PlayerStateEnum::AvoidEnemyLeft, ""},
        {"dodging upwards", PlayerStateEnum::AvoidEnemyUp, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto* attack = AddTemplate<EnemyAttackState>(EnemyStateEnum::Attack);
        attack->AnimationTriggers = {"melee"};
        attack->RandomAnimation = false;
        Wake();
        PlayerController* hero = AddHero(1);
        if (c.heroState != PlayerStateEnum::None) {
            // One state class stands in for every hero state, as only its Id differs between rows.
            // Its holder is inactive, so the state never runs and can't move the hero or replace
            // itself.
            platform::GameObject* holder = world.Create("HeroState");
            holder->SetActive(false);
            auto* state = holder->AddComponent<RunPlayerState>();
            state->Id = c.heroState;
            hero->ActiveStates.emplace_back(state);
        }
        ASSERT_EQ(FiredTrigger(), "");
        enemy->ChangeState(EnemyStateEnum::Attack, true);
        EXPECT_EQ(FiredTrigger(), c.fired);
    }
}

TEST_F(EnemyFixture, AStateSoundsAsItStartsAndADeathWithTheEnemysSound) {
    auto* sounds = world.Create("Sounds")->AddComponent<SoundManager>();
    // The source counts the clips played on it, and the count is never reset: 0 after waking, 1
    // after Ready, 2 after the death.
    platform::AudioSource* effects = sounds->gameObject()->AddComponent<platform::AudioSource>();
    sounds->FXSource = effects;
    platform::AudioClip roar{"roar", 1.f};
    platform::AudioClip crash{"crash", 1.f};
    AddTemplate<EnemyReadyState>(EnemyStateEnum::Ready)->SFX = &roar;
    Wake();
    // Resting has no sound of its own.
    EXPECT_EQ(effects->oneShotCount(), 0);
    enemy->ChangeState(EnemyStateEnum::Ready, true);
    EXPECT_EQ(effects->oneShotCount(), 1);
    // Dying sounds the enemy's destruction; the die state has none.
    enemy->DestructionSFX = &crash;
    config->Health = 1;
    enemy->GetHurt(1, false);
    EXPECT_EQ(ActiveId(), EnemyStateEnum::Die);
    EXPECT_EQ(effects->oneShotCount(), 2);
}

TEST_F(EnemyFixture, AnAttackDrawsBackAtOnceWhenTheHeroIsLevelAndFarAside) {
    struct Case {
        const char* name;
        int heroLane;
        float heroZ;
        bool drawnBack;
    };
    // The enemy stands in lane 0 at z 40, its attack point and box on the lane centre (x 4.5).
    const Case cases[] = {
        {"level, two lanes aside", 2, 38.f, true},
        {"level, one lane aside", 1, 38.f, false},
        {"two lanes aside, not yet level", 2, 36.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        root->transform()->SetPosition({3.f, 0.f, 40.f});
        platform::GameObject* point = world.Create("AttackPoint", root);
        // 1.5 from the root at x 3 puts the point on the lane centre, 4.5.
        point->transform()->SetLocalPosition({1.5f, 0.f, 0.f});
        enemy->AttackPosition = point->transform();
        box->SetCenter({1.5f, 1.f, 0.f});
        box->SetSize({2.f, 2.f, 2.f});
        AddTemplate<EnemyAttackState>(EnemyStateEnum::Attack);
        Wake();
        AddHero(c.heroLane, c.heroZ);
        enemy->ChangeState(EnemyStateEnum::Attack, true);
        // The attack widens the box as it starts, so this frame is what gives it the chance to
        // draw back.
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(box->size().x, c.drawnBack ? 2.f : 4.5f);
        EXPECT_FLOAT_EQ(box->center().x, c.drawnBack ? 1.5f : 4.5f);
        // Drawn back or not, the attack lasts its full time.
        world.StepSeconds(2.8);
        EXPECT_EQ(ActiveId(), EnemyStateEnum::Attack);
        world.StepSeconds(0.3);
        EXPECT_EQ(ActiveId(), EnemyStateEnum::Idle);
    }
}

// The model's horizontal heading, which the watching states turn.
platform::Vector3 Heading(const platform::GameObject* model) {
    // Dropping the height before normalizing leaves a pure compass direction, comparable with what
    // Towards returns.
    platform::Vector3 forward = model->transform()->forward();
    forward.y = 0.f;
    return platform::Normalized(forward);
}

platform::Vector3 Towards(platform::Vector3 from, platform::Vector3 to) {
    return platform::Normalized(platform::Vector3(to.x - from.x, 0.f, to.z - from.z));
}

TEST_F(EnemyFixture, WatchingStatesTurnTheModelTowardsTheHeroOrTheLaneItAttacks) {
    // The enemy's model stands at (6, 0, 40), in lane 1; the hero starts at z 20, then moves to
    // lane 0 at z 30.
    const platform::Vector3 at{6.f, 0.f, 40.f};
    const platform::Vector3 heroMoved{4.5f, 0.f, 30.f};
    struct Case {
        const char* name;
        int state;
        int heroLane;
        platform::Vector3 first;
        platform::Vector3 afterMove;
        bool rays;
    };
    // From (6, 0, 40) to the hero at (10.5, 0, 20) is (4.5, -20), of length 20.5, so the first
    // heading is about (0.22, 0, -0.98). The last row aims at the point (0, 0, -1), not straight
    // along z, which gives about (-0.14, 0, -0.99).
    const Case cases[] = {
        {"aggro follows the hero", 5, 2, Towards(at, {10.5f, 0.f, 20.f}), Towards(at, heroMoved),
         true},
        {"prepare-to-attack follows the hero", EnemyStateEnum::PrepareToAttack, 2,
         Towards(at, {10.5f, 0.f, 20.f}), Towards(at, heroMoved), true},
        {"start-to-attack turns once to the lane on the right",
         EnemyStateEnum::EnemyStartToAttackState,
         2,
         {1.f, 0.f, 0.f},
         {1.f, 0.f, 0.f},
         false},
        {"start-to-attack turns once to the lane on the left",
         EnemyStateEnum::EnemyStartToAttackState,
         0,
         {-1.f, 0.f, 0.f},
         {-1.f, 0.f, 0.f},
         false},
        {"start-to-attack in the hero's lane looks down the track",
         EnemyStateEnum::EnemyStartToAttackState, 1, Towards(at, {0.f, 0.f, -1.f}),
         Towards(at, {0.f, 0.f, -1.f}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Aggro is registered under the bare id 5, so this call and its row in the table have to
        // use the same number.
        AddTemplate<EnemyAggroState>(5);
        AddTemplate<EnemyPrepareToAttackState>(EnemyStateEnum::PrepareToAttack);
        AddTemplate<EnemyStartToAttackState>(EnemyStateEnum::EnemyStartToAttackState);
        auto* rays = world.Create("Rays", root)->AddComponent<platform::ParticleSystem>();
        // Off beforehand, so finding the rays on afterwards shows that the state lit them.
        rays->gameObject()->SetActive(false);
        enemy->RaysSystem = rays;
        Wake();
        PlayerController* hero = AddHero(c.heroLane, 20.f);
        enemy->ChangeState(c.state, true);
        world.StepFrames(1);
        const platform::Vector3 first = Heading(model);
        // Only the position changes; ActualLane keeps its starting value. A state that follows the
        // hero has to turn within the next frame, one that turned on entry has to hold its
        // heading.
        hero->transform()->SetPosition(heroMoved);
        world.StepFrames(1);
        const platform::Vector3 afterMove = Heading(model);
        for (int axis : {0, 2}) {
            EXPECT_NEAR(first[axis], c.first[axis], 1e-4f) << axis;
            EXPECT_NEAR(afterMove[axis], c.afterMove[axis], 1e-4f) << axis;
        }
        EXPECT_EQ(rays->gameObject()->activeSelf(), c.rays);
    }
}

TEST_F(EnemyFixture, ReadyPutsOutTheRaysAndTheBall) {
    auto* rays = world.Create("Rays", root)->AddComponent<platform::ParticleSystem>();
    auto* ball = world.Create("Ball", root)->AddComponent<platform::ParticleSystem>();
    enemy->RaysSystem = rays;
    enemy->BallSystem = ball;
    AddTemplate<EnemyReadyState>(EnemyStateEnum::Ready);
    Wake();
    // The resting state is an EnemyReadyState too, so that class runs both on waking and on this
    // change.
    enemy->ChangeState(EnemyStateEnum::Ready, true);
    EXPECT_FALSE(rays->gameObject()->activeSelf());
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

TEST_F(EnemyFixture, AnAdvanceWalksTowardsTheHeroAtItsOwnSpeedUntilReplaced) {
    config->AdvanceSpeed = 2.f;
    Wake();
    enemy->ChangeState(EnemyStateEnum::Advance, true);
    world.StepSeconds(1.0);
    // One second at speed 2 takes z from 40 to 38. No hero was added, so the walk down the track
    // doesn't depend on having one.
    EXPECT_NEAR(root->transform()->position().z, 38.f, 1e-3f);
    EXPECT_FLOAT_EQ(root->transform()->position().x, 6.f);
    // The replaced state goes at the end of the next frame, which it still walks.
    enemy->ChangeState(EnemyStateEnum::Idle, true);
    world.StepSeconds(1.0);
    // Exactly one more frame of walking is allowed, 2 times the frame time; a state that went on
    // for the whole second would reach 36.
    EXPECT_NEAR(root->transform()->position().z, 38.f - 2.f * platform::Time::deltaTime(), 1e-3f);
}

}  // namespace
}  // namespace PlexaRunnerEngine
