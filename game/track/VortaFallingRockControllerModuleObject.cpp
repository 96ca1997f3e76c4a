/*
 * Watches the hero's distance each frame and starts the rock's fall once. Update sets IsFalling,
 * triggers the animation and schedules PlaySmoke by name, which then raises the dust, shakes the
 * camera and plays the sound. Each of these effects is skipped on its own when its object is
 * missing.
 */
#include "game/track/VortaFallingRockControllerModuleObject.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(Vorta::VortaFallingRockControllerModuleObject,
                  "Vorta.VortaFallingRockControllerModuleObject") {
    using Vorta::VortaFallingRockControllerModuleObject;
    type.Field("RockAnimator", &VortaFallingRockControllerModuleObject::RockAnimator);
    type.Field("Smoke", &VortaFallingRockControllerModuleObject::Smoke);
    type.Field("SFX", &VortaFallingRockControllerModuleObject::SFX);
    type.Field("FallDistance", &VortaFallingRockControllerModuleObject::FallDistance);
    type.Field("IsFalling", &VortaFallingRockControllerModuleObject::IsFalling);
    type.Method("PlaySmoke", &VortaFallingRockControllerModuleObject::PlaySmoke);
}

namespace Vorta {

namespace {

// Seconds between the fall trigger and the landing effects; it has to be kept in step with the
// animation by hand.
constexpr float kSmokeDelay = 0.5f;

}  // namespace

void VortaFallingRockControllerModuleObject::Update() {
    if (IsFalling) return;
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    // The difference is signed and along z alone. With a FallDistance of 40, a rock at z 100 falls
    // when the hero reaches 60, and a hero already past the rock sets it off too.
    if (!hero || transform()->position().z - hero->transform()->position().z > FallDistance) return;
    // Set before the animator check, so a rock without an animator is also done after one pass,
    // with no landing effects.
    IsFalling = true;
    if (!RockAnimator) return;
    RockAnimator->SetTrigger("Fall");
    Invoke("PlaySmoke", kSmokeDelay);
}

void VortaFallingRockControllerModuleObject::PlaySmoke() {
    if (Smoke) Smoke->Play(true);
    if (platform::Camera* camera = platform::Camera::main())
        if (auto* shake = camera->gameObject()->GetComponent<PlexaRunnerEngine::CameraShake>())
            shake->SetEnabled(true);
    if (SFX) {
        VortaGameManager* game = VortaGameManager::Instance();
        if (auto* sound = game ? game->SoundManager() : nullptr) sound->PlaySound(SFX.Get());
    }
}

}  // namespace Vorta
