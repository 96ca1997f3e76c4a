/*
 * Plays the hero's death and then leaves the scene. StartActions fires the one-time effects, which
 * are sound, particle, camera pull-back and shake, and schedules NotificateDie. Until that loads
 * LEAVE_SCENE, Update gives the mover nothing but zero steps, so this state adds no running.
 */
#include "PlexaRunnerEngine/hero/DieState.h"

#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(PlexaRunnerEngine::DieState, "PlexaRunnerEngine.DieState") {
    using PlexaRunnerEngine::DieState;
    type.Field("NotifDieTimeOffset", &DieState::NotifDieTimeOffset);
    type.Field("HitParticle", &DieState::HitParticle);
    // Invoke in StartActions asks for the method by this name, so the two strings must stay the
    // same.
    type.Method("NotificateDie", &DieState::NotificateDie);
}

namespace PlexaRunnerEngine {

namespace {

// The camera's goal moves this far back while the hero dies.
const platform::Vector3 kDeathCameraOffset(0.f, 0.f, -5.f);

}  // namespace

FollowTarget* DieState::CameraFollow() {
    auto* camera = platform::Camera::main();
    return camera ? camera->GetComponent<FollowTarget>() : nullptr;
}

void DieState::StartActions() {
    PlayerState::StartActions();
    PlayStateSound();
    if (HitParticle && PlayerController)
        platform::Object::Instantiate(
            HitParticle.Get(),
            PlayerController->transform()->position() + platform::Vector3(0, 1, 0),
            platform::Quaternion(1.f, 0.f, 0.f, 0.f));
    // Each camera effect is optional: without a main camera or the component it is skipped, and
    // the death still runs its course.
    if (auto* camera = platform::Camera::main()) {
        if (auto* follow = camera->GetComponent<FollowTarget>())
            follow->ChangeCameraOffset(kDeathCameraOffset, true);
        // Enabling is what starts the shake, as CameraShake sets its counter in OnEnable and later
        // disables itself.
        if (auto* shake = camera->GetComponent<CameraShake>()) shake->SetEnabled(true);
    }
    Invoke("NotificateDie", NotifDieTimeOffset);
}

void DieState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (mover) mover->Move(platform::Vector3(0.f));
}

void DieState::NotificateDie() {
    platform::SceneManager::LoadScene(LEAVE_SCENE);
}

}  // namespace PlexaRunnerEngine
