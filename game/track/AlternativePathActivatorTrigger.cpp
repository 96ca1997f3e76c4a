/*
 * Works in two stages: a collision stores the character and the active module, and the launch asks
 * the generator for the path only if a module was stored. Both Collide overloads end in the same
 * check and then switch the trigger's collider off; they differ in how they find the player
 * controller. CurrentModule is the link between the stages, so a launch before an accepted
 * collision does nothing.
 */
#include "game/track/AlternativePathActivatorTrigger.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::AlternativePathActivatorTrigger, "Vorta.AlternativePathActivatorTrigger") {
    using Vorta::AlternativePathActivatorTrigger;
    type.Field("AlternativePathIndexToActivate",
               &AlternativePathActivatorTrigger::AlternativePathIndexToActivate);
    type.Field("ValidCharacters", &AlternativePathActivatorTrigger::ValidCharacters);
    type.Field("CurrentCharacter", &AlternativePathActivatorTrigger::CurrentCharacter);
    type.Field("CurrentModule", &AlternativePathActivatorTrigger::CurrentModule);
}

namespace Vorta {

void AlternativePathActivatorTrigger::Awake() {
    TriggerModuleObject::Awake();
    // Both are registered fields, so a value loaded with the object could otherwise pass for an
    // accepted collision.
    CurrentCharacter = nullptr;
    CurrentModule = nullptr;
}

void AlternativePathActivatorTrigger::Collide(const platform::ControllerColliderHit& hit) {
    if (!hit.gameObject() || !hit.controller) return;
    // The PlayerController may sit on another object of the hierarchy than the controller that
    // hit, hence the search.
    auto* controller = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<
        PlexaRunnerEngine::PlayerController>(hit.controller->gameObject(), true, true);
    if (!controller) return;
    CheckAlternativePathActivation(controller);
    // Reached even when the character was refused, so a touch by the wrong character also switches
    // the collider off if DisableColliderOnCollide is set.
    DisableOwnCollider();
}

void AlternativePathActivatorTrigger::Collide(platform::Collider* collider) {
    if (!collider || !collider->gameObject()) return;
    // The collider serves only as a sign that something entered; the player is taken from the game
    // manager.
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlexaRunnerEngine::PlayerController* controller =
        players ? players->PlayerController() : nullptr;
    if (!controller) return;
    CheckAlternativePathActivation(controller);
    DisableOwnCollider();
}

void AlternativePathActivatorTrigger::LaunchTrigger() {
    if (CurrentModule) ActivateAlternativePath();
}

void AlternativePathActivatorTrigger::CheckAlternativePathActivation(
    PlexaRunnerEngine::PlayerController* controller) {
    PlexaRunnerEngine::GameCharacter* character = controller->CurrentCharacter.Get();
    if (IsCorrectCharacter(character)) LoadAlternativePathConfig(character);
}

bool AlternativePathActivatorTrigger::IsCorrectCharacter(
    PlexaRunnerEngine::GameCharacter* character) {
    // A character without an id is refused even when the list is empty.
    if (!character || character->Id.empty()) return false;
    if (ValidCharacters.empty()) return true;
    return std::find(ValidCharacters.begin(), ValidCharacters.end(), character->Id) !=
           ValidCharacters.end();
}

PlexaRunnerEngine::Module* AlternativePathActivatorTrigger::GetCurrentModule() {
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::ModuleGenerator* generator = game ? game->ModuleGenerator() : nullptr;
    return generator ? generator->GetCurrentActiveModule() : nullptr;
}

void AlternativePathActivatorTrigger::LoadAlternativePathConfig(
    PlexaRunnerEngine::GameCharacter* character) {
    CurrentCharacter = character;
    // Null when there is no game manager, generator or active module; LaunchTrigger then stays
    // idle.
    CurrentModule = GetCurrentModule();
}

void AlternativePathActivatorTrigger::ActivateAlternativePath() {
    VortaGameManager* game = VortaGameManager::Instance();
    if (PlexaRunnerEngine::ModuleGenerator* generator = game ? game->ModuleGenerator() : nullptr)
        generator->GenerateAlternativePath(AlternativePathIndexToActivate);
}

void AlternativePathActivatorTrigger::DisableOwnCollider() {
    if (DisableColliderOnCollide && Collider) Collider->SetEnabled(false);
}

}  // namespace Vorta
