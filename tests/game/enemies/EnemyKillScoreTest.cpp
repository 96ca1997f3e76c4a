/*
 * Checks what a kill adds to the run's score and that one enemy is paid for once. The fixture sets
 * up a score manager and builds enemies with one hit point, a resting state and a dying state. A
 * test strikes them through GetHurt and reads the score straight afterwards, without stepping the
 * world, so the payment has to arrive within that call.
 */
#include <gtest/gtest.h>

#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyDieState.h"
#include "PlexaRunnerEngine/enemies/EnemyReadyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/enemies/EnemyStatesFactory.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::EnemyController;
using PlexaRunnerEngine::EnemyStateEnum;

// A run's score manager and enemies of one hit point that rest until they are struck down.
class EnemyKillScore : public ::testing::Test {
  protected:
    EnemyKillScore() {
        score = scene.world.Create("Score")->AddComponent<VortaScoreManager>();
        score->Init(true);
    }
    // Runs while `scene` is still alive, since members are destroyed after this body; the manager
    // is thus switched off before its world goes.
    ~EnemyKillScore() override { score->gameObject()->SetActive(false); }

    EnemyController* AddEnemy() {
        platform::GameObject* root = scene.world.Create("Enemy");
        // Kept inactive until the config, factory and templates are wired, so the controller wakes
        // with everything it is given here already set.
        root->SetActive(false);
        root->AddComponent<platform::BoxCollider>();
        auto* factory = root->AddComponent<PlexaRunnerEngine::EnemyStatesFactory>();
        factory->StateParent = scene.world.Create("States", root);
        AddTemplate<PlexaRunnerEngine::EnemyReadyState>(factory, EnemyStateEnum::Idle);
        AddTemplate<PlexaRunnerEngine::EnemyDieState>(factory, EnemyStateEnum::Die);
        auto* enemy = root->AddComponent<EnemyController>();
        enemy->EnemyConfig = root->AddComponent<PlexaRunnerEngine::EnemyConfig>();
        enemy->EnemyConfig->Health = 1;
        enemy->EnemyStatesFactory = factory;
        root->SetActive(true);
        return enemy;
    }

    template <class State>
    void AddTemplate(PlexaRunnerEngine::EnemyStatesFactory* factory, int id) {
        // Both templates carry the same object name; the id set below tells them apart in the
        // factory's list.
        platform::GameObject* holder = scene.world.Create("Template", factory->gameObject());
        holder->SetActive(false);
        auto* state = holder->AddComponent<State>();
        state->Id = id;
        factory->EnemyStatesList.emplace_back(state);
    }

    testing::ProfileScene scene;
    VortaScoreManager* score = nullptr;
};

TEST_F(EnemyKillScore, AStruckDownEnemyPaysItsScoreTimesTheRunsMultiplierOnce) {
    EnemyController* first = AddEnemy();
    first->GetHurt(1, false);
    // The first kill is paid at a multiplier of 1: 150 x 1 = 150.
    EXPECT_FLOAT_EQ(score->Score(), 150.f);
    // Striking the fallen enemy again pays nothing more.
    first->GetHurt(1, false);
    EXPECT_FLOAT_EQ(score->Score(), 150.f);
    // The first kill raised the multiplier to 1.1 for the next one.
    AddEnemy()->GetHurt(1, false);
    // The second enemy adds 150 x 1.1 = 165, for 315 in total.
    EXPECT_FLOAT_EQ(score->Score(), 150.f + 165.f);
}

}  // namespace
}  // namespace Vorta
