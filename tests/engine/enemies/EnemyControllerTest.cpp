#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/enemies/EnemyAdvanceState.h"
#include "PlexaRunnerEngine/enemies/EnemyAttackState.h"
#include "PlexaRunnerEngine/enemies/EnemyAvoidedState.h"
#include "PlexaRunnerEngine/enemies/EnemyChangeLane.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyDieState.h"
#include "PlexaRunnerEngine/enemies/EnemyGoBackState.h"
#include "PlexaRunnerEngine/enemies/EnemyGoUpState.h"
#include "PlexaRunnerEngine/enemies/EnemyReadyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

// An enemy built in code: its state templates sit, inactive, under the enemy, and its states are
// placed under a child of it.
class EnemyFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        root = world.Create("TestEnemy");
        root->SetActive(false);
        root->transform()->SetPosition({6.f, 0.f, 40.f});
        box = root->AddComponent<platform::BoxCollider>();
        config = root->AddComponent<EnemyConfig>();
        config->Health = 2;
        factory = root->AddComponent<EnemyStatesFactory>();
        factory->StateParent = world.Create("States", root);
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

    int ActiveId() const { return enemy->ActiveState ? enemy->ActiveState->Id : -1; }

    platform::testing::TestWorld world;
    platform::GameObject* root = nullptr;
    platform::BoxCollider* box = nullptr;
    EnemyConfig* config = nullptr;
    EnemyStatesFactory* factory = nullptr;
    EnemyController* enemy = nullptr;
};

TEST_F(EnemyFixture, ChangesFollowTheTemplatesAndStopOnceDefeated) {
    Wake();
    ASSERT_EQ(ActiveId(), EnemyStateEnum::Idle);
    EXPECT_EQ(enemy->ActiveState->gameObject()->transform()->parent(),
              factory->StateParent->transform());
    EXPECT_TRUE(enemy->ActiveState->gameObject()->activeSelf());

    // The same id finishes the running state and starts a fresh copy.
    EnemyState* first = enemy->ActiveState.Get();
    enemy->ChangeState(EnemyStateEnum::Idle, true);
    EXPECT_TRUE(first->IsFinished);
    EXPECT_NE(enemy->ActiveState.Get(), first);
    EXPECT_TRUE(enemy->ActiveState->IsStarted);

    // Without finishing, the old state keeps running; the first template of an id wins.
    EnemyState* resting = enemy->ActiveState.Get();
    enemy->ChangeState(EnemyStateEnum::Advance, false);
    EXPECT_FALSE(resting->IsFinished);
    EXPECT_NE(dynamic_cast<EnemyAdvanceState*>(enemy->ActiveState.Get()), nullptr);

    enemy->Defeated = true;
    EnemyState* advancing = enemy->ActiveState.Get();
    enemy->ChangeState(EnemyStateEnum::Idle, true);
    EXPECT_EQ(enemy->ActiveState.Get(), advancing);
    EXPECT_FALSE(advancing->IsFinished);
}

TEST_F(EnemyFixture, AChangeToAnUnknownIdLeavesNoStateInCharge) {
    Wake();
    enemy->ChangeState(77, true);
    EXPECT_EQ(enemy->ActiveState.Get(), nullptr);
    EXPECT_EQ(world.log().Count("No enemy state template for id 77 on enemy TestEnemy"), 1);
    // A hit then only lowers the health; the next change starts normally.
    enemy->GetHurt(5, true);
    EXPECT_EQ(config->Health, -3);
    enemy->ChangeState(EnemyStateEnum::Advance, true);
    EXPECT_EQ(ActiveId(), EnemyStateEnum::Advance);
}

TEST_F(EnemyFixture, HitReactions) {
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
        EXPECT_FLOAT_EQ(lastHealth, float(c.health - 1));
        EXPECT_EQ(playerHits, c.playerHits);
        EXPECT_EQ(projectileHits, c.projectileHits);
        EXPECT_EQ(died, c.died);
    }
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
    enemy->GetHurt(1, false);
    enemy->NotifyAvoided();
    EXPECT_EQ(ActiveId(), EnemyStateEnum::Die);
    EXPECT_EQ(died, 1);
    platform::Ref<platform::GameObject> alive(root);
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
        EXPECT_FALSE(enemy->enabled());
        world.StepSeconds(0.5);
        EXPECT_EQ(ActiveId(), c.endState);
        // The frame that reaches the distance does not move.
        EXPECT_LT(root->transform()->position().z - startZ, 1.f);
        EXPECT_GT(root->transform()->position().z - startZ, 0.8f);
    }
}

TEST_F(EnemyFixture, AnAttackWidensTheBoxIntoTheHerosLaneForThreeSeconds) {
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
        Wake();
        auto* hero = world.Create("Hero")->AddComponent<PlayerController>();
        hero->Data.ActualLane = c.heroLane;
        hero->transform()->SetPosition({4.5f + 3.f * float(c.heroLane), 0.f, 0.f});
        enemy->Player = hero;
        enemy->ChangeState(EnemyStateEnum::Attack, true);
        EXPECT_FLOAT_EQ(box->size().x, c.attackWidth);
        EXPECT_FLOAT_EQ(box->center().x, c.attackCentreX);
        world.StepSeconds(2.9);
        EXPECT_EQ(ActiveId(), EnemyStateEnum::Attack);
        world.StepSeconds(0.2);
        EXPECT_EQ(ActiveId(), EnemyStateEnum::Idle);
        EXPECT_FLOAT_EQ(box->size().x, 2.f);
        EXPECT_FLOAT_EQ(box->center().x, c.centreX);
    }
}

TEST_F(EnemyFixture, LaneChangesAndRisesEndOnArrival) {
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
        auto* hero = world.Create("Hero")->AddComponent<PlayerController>();
        hero->Data.ActualLane = c.heroLane;
        hero->transform()->SetPosition({4.5f + 3.f * float(c.heroLane), 1.f, 0.f});
        enemy->Player = hero;
        enemy->ChangeState(c.state, true);
        world.StepSeconds(c.seconds);
        EXPECT_EQ(ActiveId(), EnemyStateEnum::Idle);
        const platform::Vector3 at = root->transform()->position();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(at[axis], c.low[axis] - 1e-4f) << axis;
            EXPECT_LE(at[axis], c.high[axis] + 1e-4f) << axis;
        }
    }
}

}  // namespace
}  // namespace PlexaRunnerEngine
