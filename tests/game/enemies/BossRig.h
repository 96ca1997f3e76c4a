/*
 * Puts a boss together from components in a test world, so a test can pick its controller class,
 * its states and its hero. Build comes first: it makes the factory and the holder that AddTemplate
 * writes to, and sets the boss that ActiveId reads. Templates are registered by id in the
 * factory's list, while the states made from them are counted under StateParent.
 */
#pragma once

#include <string>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/BossStatesFactory.h"
#include "game/enemies/VortaBossCollisionManager.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// A boss built in code in the middle lane: a kinematic box body that hears trigger volumes, an
// animator, and a factory whose inactive templates sit under the boss, apart from the states
// it makes.
class BossRig {
  public:
    // T must be VortaBossEnemyController or derive from it, since the result is also kept in
    // `boss`. A second call overwrites the pointers while the first boss stays in the world.
    template <class T = VortaBossEnemyController>
    T* Build(platform::Vector3 at = {7.5f, 0.f, 40.f}) {
        root = world.Create("Boss");
        root->transform()->SetPosition(at);
        body = root->AddComponent<platform::BoxCollider>();
        body->SetCenter({0.f, 1.f, 0.f});
        body->SetSize({2.f, 2.f, 2.f});
        auto* rigidbody = root->AddComponent<platform::Rigidbody>();
        rigidbody->SetIsKinematic(true);
        rigidbody->SetUseGravity(false);
        root->AddComponent<VortaBossCollisionManager>();
        animator = root->AddComponent<platform::Animator>();
        animator->SetRuntimeAnimatorController(
            platform::Resources::Load<platform::AnimatorController>("Animators/Boss_Jestrik"));
        factory = root->AddComponent<BossStatesFactory>();
        factory->StateParent = world.Create("States", root);
        templates = world.Create("Templates", root);
        // Turned off before AddTemplate hangs states below it, so those states are inactive from
        // the moment they are added.
        templates->SetActive(false);
        T* built = root->AddComponent<T>();
        built->Animator = animator;
        built->BossStatesFactory = factory;
        built->BossData.Lives = 3;
        boss = built;
        return built;
    }

    // Needs Build first, because `templates` and `factory` are null until then.
    template <class State = BossEnemyState>
    State* AddTemplate(BossStateEnum id) {
        platform::GameObject* holder =
            world.Create("Template" + std::to_string(int(id)), templates);
        auto* state = holder->AddComponent<State>();
        state->Id = id;
        factory->BossStatesList.push_back(state);
        return state;
    }

    // A hero standing at `at`, found by the player manager.
    PlexaRunnerEngine::PlayerController* AddHero(platform::Vector3 at) {
        hero = world.Create("Hero")->AddComponent<PlexaRunnerEngine::PlayerController>();
        hero->transform()->SetPosition(at);
        return hero;
    }

    // -1 stands for no active state, so a test can compare ids without a null check.
    int ActiveId() const { return boss->ActiveStates ? int(boss->ActiveStates->Id) : -1; }
    int StateObjects() const { return factory->StateParent->transform()->childCount(); }

    // Declared first and so destroyed last; the pointers below refer to objects in it and own
    // nothing.
    platform::testing::TestWorld world;
    platform::GameObject* root = nullptr;
    platform::GameObject* templates = nullptr;
    platform::BoxCollider* body = nullptr;
    platform::Animator* animator = nullptr;
    BossStatesFactory* factory = nullptr;
    VortaBossEnemyController* boss = nullptr;
    PlexaRunnerEngine::PlayerController* hero = nullptr;
};

}  // namespace Vorta::testing
