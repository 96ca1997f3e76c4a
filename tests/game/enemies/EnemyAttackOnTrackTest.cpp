#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyAttackState.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyReadyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/HeroTrack.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::EnemyController;
using PlexaRunnerEngine::EnemyStateEnum;

// A resting enemy in the first lane that can attack, on the hero track.
struct EnemyOnTrack {
    EnemyOnTrack() {
        token = PlexaRunnerEngine::PlayerController::OnHitPointLost.Subscribe(
            [this](int lives) { livesLost.push_back(lives); });
    }
    ~EnemyOnTrack() { PlexaRunnerEngine::PlayerController::OnHitPointLost.Unsubscribe(token); }

    void PlaceEnemy(float z) {
        enemy = track.AddLaneEnemy<EnemyController>("Enemy", {4.5f, 0.f, z});
        platform::GameObject* root = enemy->gameObject();
        auto* box = enemy->GetComponent<platform::BoxCollider>();
        box->SetCenter({1.5f, 1.f, 0.f});
        box->SetSize({2.f, 2.f, 2.f});
        enemy->CollisionConfig = root->AddComponent<PlexaRunnerEngine::CollisionConfig>();
        enemy->CollisionConfig->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Hurt;
        enemy->EnemyConfig = root->AddComponent<PlexaRunnerEngine::EnemyConfig>();
        enemy->EnemyConfig->Health = 1;
        auto* factory = root->AddComponent<PlexaRunnerEngine::EnemyStatesFactory>();
        factory->StateParent = track.world.Create("States", root);
        AddTemplate<PlexaRunnerEngine::EnemyReadyState>(factory, EnemyStateEnum::Idle);
        AddTemplate<PlexaRunnerEngine::EnemyAttackState>(factory, EnemyStateEnum::Attack);
        enemy->EnemyStatesFactory = factory;
        enemy->Player = track.hero;
        enemy->ChangeState(EnemyStateEnum::Idle, true);
    }

    template <class State>
    void AddTemplate(PlexaRunnerEngine::EnemyStatesFactory* factory, int id) {
        platform::GameObject* holder =
            track.world.Create("Template" + std::to_string(id), enemy->gameObject());
        holder->SetActive(false);
        auto* state = holder->AddComponent<State>();
        state->Id = id;
        factory->EnemyStatesList.push_back(state);
    }

    HeroTrack track;
    EnemyController* enemy = nullptr;
    std::vector<int> livesLost;
    int token = 0;
};

TEST(EnemyOnTrackTest, AnAttackIntoTheNextLaneHurtsTheHeroRunningPastThereOnly) {
    struct Case {
        int heroLane;
        bool hurt;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.heroLane);
        EnemyOnTrack run;
        run.track.SpawnHero(4.5f + 3.f * float(c.heroLane), 0.f);
        run.track.hero->Data.ActualLane = c.heroLane;
        run.track.hero->Data.PreviousLane = c.heroLane;
        run.track.hero->Data.Lives = 3;
        run.PlaceEnemy(25.f);
        run.track.world.StepSeconds(1.5);
        ASSERT_EQ(run.enemy->ActiveState->Id, EnemyStateEnum::Idle);
        run.enemy->ChangeState(EnemyStateEnum::Attack, true);
        run.track.world.StepSeconds(1.4);
        EXPECT_EQ(run.livesLost.empty(), !c.hurt);
    }
}

}  // namespace
}  // namespace Vorta::testing
