/*
 * Runs the camper scene at the start of the track: placing the hero, showing his second form,
 * opening the door, tinting the renderers and removing the camper. The steps are separate calls
 * that do not start one another, so the order comes from the callers and the animations.
 * PlayerSpawned is the state they share: ShowKadeHigh sets it and AutoDestroy clears it.
 */
#include "game/enemies/Vanhaul.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/aliens/CharacterAmbientColor.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Renderer.h"

PLATFORM_REGISTER(Vorta::Vanhaul, "Vorta.Vanhaul") {
    using Vorta::Vanhaul;
    type.Field("Door", &Vanhaul::Door);
    type.Field("PlayerSpawn", &Vanhaul::PlayerSpawn);
    type.Field("Animator", &Vanhaul::Animator);
    type.Field("DoorSFX", &Vanhaul::DoorSFX);
    type.Field("PositionOffsetToLookAt", &Vanhaul::PositionOffsetToLookAt);
    type.Method("OpenDoor", &Vanhaul::OpenDoor);
    type.Method("RaiseOnDoorOpened", &Vanhaul::RaiseOnDoorOpened);
    type.Method("ApplyAmbientColor", &Vanhaul::ApplyAmbientColor);
}

namespace Vorta {

// Static, so listeners subscribe without having a camper at hand; the argument tells them which
// one opened.
platform::Event<Vanhaul*> Vanhaul::OnDoorOpened;

VortaPlayerController* Vanhaul::FindPlayerController() {
    // Looked up again on each use, so the field holds the hero playing at the latest call, or
    // none.
    PlayerController = VortaPlayerController::Playing();
    return PlayerController.Get();
}

void Vanhaul::OpenDoor() {
    // The trigger goes to the camper's Animator; Door only decides whether it is sent. The sound
    // below does not depend on either.
    if (Door && Animator) Animator->SetTrigger(TRIGGER_OPEN_DOOR);
    if (!DoorSFX) return;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(DoorSFX.Get());
}

void Vanhaul::ShowKadeHigh() {
    VortaPlayerController* hero = FindPlayerController();
    if (!hero || PlayerSpawned) return;
    // Set first: the new form restarts the idle state, which asks again.
    PlayerSpawned = true;
    if (auto* device = hero->GetComponent<TransformationManager>())
        device->InstantiateCharacter(KADE_HIGH);
}

void Vanhaul::RepositionPlayer() {
    VortaPlayerController* hero = FindPlayerController();
    if (!hero || !PlayerSpawn) return;
    const platform::Vector3 spawn = PlayerSpawn->position();
    hero->transform()->SetPosition(spawn);
    // LookAt takes a point in the world, not a direction, so the offset is added to the spawn
    // position: from z 20 the default offset gives a point at z 10.
    hero->transform()->LookAt(spawn + PositionOffsetToLookAt);
}

void Vanhaul::RaiseOnDoorOpened() {
    if (OnDoorOpened.HasListeners()) OnDoorOpened.Raise(this);
}

void Vanhaul::AutoDestroy() {
    // The flag is cleared at once, while the camper itself stays until the routine's 5 seconds are
    // over.
    PlayerSpawned = false;
    StartRoutine(DestroySelf(DESTROY_DELAY));
}

void Vanhaul::ApplyAmbientColor() {
    const auto renderers =
        PlexaRunnerEngine::GameObjectUtils::GetComponentsInHierarchy<platform::Renderer>(
            gameObject(), true, true);
    // Leaves before the game manager is required, so a camper with nothing to tint does not need
    // one.
    if (renderers.empty()) return;
    const auto color = CharacterAmbientColor::ForLevel(
        platform::Require(VortaGameManager::Instance())->GetNextLevelIdToPlay());
    // A level without a colour of its own leaves the renderers as they are.
    if (color) CharacterAmbientColor::Apply(renderers, *color);
}

platform::Routine Vanhaul::DestroySelf(float seconds) {
    // Suspends just this routine; the game runs on and the object is destroyed when the wait is
    // over.
    co_await platform::WaitForSeconds{double(seconds)};
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
