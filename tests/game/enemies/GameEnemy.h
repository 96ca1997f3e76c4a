#pragma once

#include <filesystem>
#include <string>

#include "PlexaRunnerEngine/enemies/EnemyDieState.h"
#include "PlexaRunnerEngine/enemies/EnemyReadyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/enemies/EnemyStatesFactory.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/VortaEnemyAvoidedState.h"
#include "game/enemies/VortaEnemyConfig.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/enemies/VortaEnemyGoBackState.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// A game enemy built in code over the test enemy's data: its model "Enemy", animated by the test
// enemy's animator, is its first child; it rests, dies, is pushed back and is avoided by the
// game's states, whose templates sit inactive under it.
class GameEnemy {
  public:
    GameEnemy() : world(std::filesystem::path(VORTA_TEST_DATA) / "enemies") {}

    // Inactive until woken; the controller is of kind T.
    template <class T = VortaEnemyController>
    T* Build(platform::Vector3 at = {6.f, 0.f, 40.f}) {
        root = world.Create("GameEnemy");
        root->SetActive(false);
        root->transform()->SetPosition(at);
        model = world.Create("Enemy", root);
        model->transform()->SetLocalPosition({1.5f, 1.f, 0.f});
        animator = model->AddComponent<platform::Animator>();
        animator->SetRuntimeAnimatorController(
            platform::Resources::Load<platform::AnimatorController>("Animators/TestEnemy"));
        box = root->AddComponent<platform::BoxCollider>();
        box->SetCenter({1.5f, 1.f, 0.f});
        box->SetSize({2.f, 2.f, 2.f});
        config = root->AddComponent<VortaEnemyConfig>();
        config->Health = 2;
        factory = root->AddComponent<PlexaRunnerEngine::EnemyStatesFactory>();
        factory->StateParent = world.Create("States", root);
        using PlexaRunnerEngine::EnemyStateEnum;
        AddTemplate<PlexaRunnerEngine::EnemyReadyState>(EnemyStateEnum::Idle);
        AddTemplate<PlexaRunnerEngine::EnemyDieState>(EnemyStateEnum::Die);
        AddTemplate<VortaEnemyGoBackState>(EnemyStateEnum::GoBack);
        AddTemplate<VortaEnemyAvoidedState>(EnemyStateEnum::Avoided);
        T* built = root->AddComponent<T>();
        built->EnemyConfig = config;
        built->EnemyStatesFactory = factory;
        enemy = built;
        return built;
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

    // A hero standing at `at`, in the lane its x gives.
    PlexaRunnerEngine::PlayerController* AddHero(platform::Vector3 at) {
        auto* hero = world.Create("Hero")->AddComponent<PlexaRunnerEngine::PlayerController>();
        hero->Data.ActualLane = int((at.x - 4.5f) / 3.f + 0.5f);
        hero->transform()->SetPosition(at);
        enemy->Player = hero;
        return hero;
    }

    // The scene's effects player, whose one-shots count the sounds played.
    platform::AudioSource* AddSounds();

    // An effect under the enemy, hidden as templates are.
    platform::ParticleSystem* AddEffect(const std::string& name) {
        platform::GameObject* holder = world.Create(name, root);
        holder->SetActive(false);
        return holder->AddComponent<platform::ParticleSystem>();
    }
    // The effects shown in the world.
    int ShownEffects();

    // The trigger the model's animator took ("" for none) over the next frame.
    std::string FiredTrigger();

    platform::testing::TestWorld world;
    platform::GameObject* root = nullptr;
    platform::GameObject* model = nullptr;
    platform::Animator* animator = nullptr;
    platform::BoxCollider* box = nullptr;
    VortaEnemyConfig* config = nullptr;
    PlexaRunnerEngine::EnemyStatesFactory* factory = nullptr;
    VortaEnemyController* enemy = nullptr;
};

}  // namespace Vorta::testing
