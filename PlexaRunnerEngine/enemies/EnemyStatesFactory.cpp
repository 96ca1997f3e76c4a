/*
 * Finds a state template by id and returns an active clone bound to the enemy that asked. Clones
 * go under a parent object that is found by name or created when needed, so several factories can
 * share it. The factory keeps no record of its clones and does not start them; that is left to the
 * caller.
 */
#include "PlexaRunnerEngine/enemies/EnemyStatesFactory.h"

#include <string>

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyStatesFactory, "PlexaRunnerEngine.EnemyStatesFactory") {
    using PlexaRunnerEngine::EnemyStatesFactory;
    type.Field("EnemyStatesList", &EnemyStatesFactory::EnemyStatesList);
    type.Field("StateParent", &EnemyStatesFactory::StateParent);
}

namespace PlexaRunnerEngine {

EnemyState* EnemyStatesFactory::Create(int stateId, EnemyController* enemyController) {
    for (const auto& stateTemplate : EnemyStatesList) {
        // Empty slots are skipped and the first match wins, so a later template with the same id
        // is not used.
        if (!stateTemplate || stateTemplate->Id != stateId) continue;
        // Repeated although Awake does it, as the parent may have been destroyed since.
        CheckStateParent();
        auto* state = platform::Object::Instantiate(stateTemplate.Get(), StateParent->transform());
        if (!state) return nullptr;
        // Set before activation, so steps that run once the clone is active already find their
        // owner.
        state->EnemyController = enemyController;
        // Templates inside an enemy stay inactive so their per-frame steps never run.
        state->gameObject()->SetActive(true);
        return state;
    }
    const std::string enemy = enemyController ? enemyController->gameObject()->name() : "none";
    platform::Log::Warning("No enemy state template for id " + std::to_string(stateId) +
                           " on enemy " + enemy);
    return nullptr;
}

void EnemyStatesFactory::CheckStateParent() {
    if (StateParent) return;
    const std::string name(DEFAULT_PARENT_NAME);
    // An existing object of that name is taken first, which avoids a second parent.
    StateParent = platform::GameObject::Find(name);
    if (!StateParent) StateParent = platform::GameObject::Create(name);
}

}  // namespace PlexaRunnerEngine
