/*
 * Turns a state id into a live hero state: the templates carrying the id are gathered in list
 * order, one is selected, and its clone is placed under a shared parent object and given its
 * controller. Selection and cloning are separate virtual steps, so a subclass can change either
 * alone. The parent is found or created on demand, and cleaning empties it without removing it.
 */
#include "PlexaRunnerEngine/hero/PlayerStatesFactory.h"

#include <string>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerStatesFactory, "PlexaRunnerEngine.PlayerStatesFactory") {
    using PlexaRunnerEngine::PlayerStatesFactory;
    type.Field("PlayerStateList", &PlayerStatesFactory::PlayerStateList);
    type.Field("StateParent", &PlayerStatesFactory::StateParent);
}

namespace PlexaRunnerEngine {

bool PlayerStatesFactory::HasState(int stateId) const {
    for (const auto& stateTemplate : PlayerStateList)
        if (stateTemplate && stateTemplate->Id == stateId) return true;
    return false;
}

PlayerState* PlayerStatesFactory::CreateState(int stateId, PlayerController* controller) {
    PlayerState* state = GetPlayerState(stateId, controller);
    if (!state)
        platform::Log::Warning("No player state template for id " + std::to_string(stateId));
    return state;
}

PlayerState* PlayerStatesFactory::GetPlayerState(int stateId, PlayerController* controller) {
    std::vector<PlayerState*> candidates;
    for (const auto& stateTemplate : PlayerStateList)
        if (stateTemplate && stateTemplate->Id == stateId)
            candidates.push_back(stateTemplate.Get());
    PlayerState* chosen = SelectCorrectState(candidates, controller);
    return chosen ? InstantiatePlayerState(chosen, controller) : nullptr;
}

PlayerState* PlayerStatesFactory::SelectCorrectState(const std::vector<PlayerState*>& candidates,
                                                     PlayerController* /*controller*/) {
    // When several templates share an id, the earliest in the list wins; the controller plays no
    // part in this default choice.
    return candidates.empty() ? nullptr : candidates.front();
}

PlayerState* PlayerStatesFactory::InstantiatePlayerState(PlayerState* stateTemplate,
                                                         PlayerController* controller) {
    // The next line dereferences the parent, so it must exist by now, even if Awake has not run.
    CheckStateParent();
    auto* state = platform::Object::Instantiate(stateTemplate, StateParent->transform());
    // The controller is assigned once Instantiate has returned, so nothing that runs during the
    // cloning can count on it.
    if (state) state->PlayerController = controller;
    return state;
}

void PlayerStatesFactory::CheckStateParent() {
    if (StateParent) return;
    const std::string name(DEFAULT_PARENT_NAME);
    // An object already bearing the default name is adopted before a new one is created.
    StateParent = platform::GameObject::Find(name);
    if (!StateParent) StateParent = platform::GameObject::Create(name);
}

void PlayerStatesFactory::CleanStates() {
    if (!StateParent) return;
    auto* parent = StateParent->transform();
    // The count is read again on each pass, so the loop ends only because DestroyImmediate
    // detaches the child at once; a deferred destroy would keep it spinning.
    while (parent->childCount() > 0)
        platform::Object::DestroyImmediate(
            parent->GetChild(parent->childCount() - 1)->gameObject());
}

}  // namespace PlexaRunnerEngine
