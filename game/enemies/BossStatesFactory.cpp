/*
 * Turns a state id into a live state object and clears away old ones. Create clones a matching
 * template under StateParent, hands the clone its boss and only then switches it on. CleanStates
 * empties that same parent, so anything else placed under it goes too. The parent is checked again
 * before each clone, not just on Awake.
 */
#include "game/enemies/BossStatesFactory.h"

#include <string>

#include "game/enemies/BossEnemyState.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(Vorta::BossStatesFactory, "Vorta.BossStatesFactory") {
    using Vorta::BossStatesFactory;
    type.Field("BossStatesList", &BossStatesFactory::BossStatesList);
    type.Field("StateParent", &BossStatesFactory::StateParent);
}

namespace Vorta {

BossEnemyState* BossStatesFactory::Create(int stateId, VortaBossEnemyController* bossController) {
    for (const auto& stateTemplate : BossStatesList) {
        // Empty slots are passed over, so a gap in the list does not hide the templates after it.
        if (!stateTemplate || int(stateTemplate->Id) != stateId) continue;
        CheckStateParent();
        auto* state = platform::Object::Instantiate(stateTemplate.Get(), StateParent->transform());
        if (!state) return nullptr;
        // Set before the activation below, so the state knows its boss by its first per-frame
        // step.
        state->BossController = bossController;
        // Templates inside a boss stay inactive so their per-frame steps never run.
        state->gameObject()->SetActive(true);
        return state;
    }
    const std::string boss = bossController ? bossController->gameObject()->name() : "none";
    platform::Log::Warning("No boss state template for id " + std::to_string(stateId) +
                           " on boss " + boss);
    return nullptr;
}

void BossStatesFactory::CleanStates() {
    if (!StateParent) return;
    platform::Transform* parent = StateParent->transform();
    // Removal waits for the end of the frame: switched off now, a removed state neither steps
    // nor pauses in the meantime.
    for (int i = 0; i < parent->childCount(); ++i) {
        // Since the removal is deferred, the child count holds during the loop and counting
        // upwards reaches each child.
        platform::GameObject* state = parent->GetChild(i)->gameObject();
        state->SetActive(false);
        platform::Object::Destroy(state);
    }
}

void BossStatesFactory::CheckStateParent() {
    if (StateParent) return;
    const std::string name(DEFAULT_PARENT_NAME);
    // An object already carrying the default name is taken over before a new one is made, so
    // factories without a parent of their own can end up sharing one.
    StateParent = platform::GameObject::Find(name);
    if (!StateParent) StateParent = platform::GameObject::Create(name);
}

}  // namespace Vorta
