/*
 * Jitters a transform around a remembered rest position for a counted time. Enabling the component
 * records the position and refills the counter, and each frame spends some of it. The first frame
 * that finds it spent restores the position and disables the component, so another shake needs
 * another enable.
 */
#include "PlexaRunnerEngine/hero/CameraShake.h"

#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CameraShake, "PlexaRunnerEngine.CameraShake") {
    using PlexaRunnerEngine::CameraShake;
    type.Field("camTransform", &CameraShake::camTransform);
    type.Field("shakeDuration", &CameraShake::shakeDuration);
    type.Field("shakeAmount", &CameraShake::shakeAmount);
    type.Field("originalPos", &CameraShake::originalPos);
    type.Field("TimeCounter", &CameraShake::TimeCounter);
}

namespace PlexaRunnerEngine {

void CameraShake::Awake() {
    if (!camTransform) camTransform = transform();
}

void CameraShake::OnEnable() {
    if (!camTransform) return;
    originalPos = camTransform->localPosition();
    TimeCounter = shakeDuration;
}

void CameraShake::Update() {
    if (!camTransform) return;
    if (TimeCounter > 0.f) {
        // Each jolt starts from the stored position, not the current one, so the offsets never add
        // up to a drift; with shakeAmount at 0.7 the camera stays within 0.7 of its rest position.
        camTransform->SetLocalPosition(originalPos + jitter_.InsideUnitSphere() * shakeAmount);
        TimeCounter -= platform::Time::deltaTime();
        return;
    }
    TimeCounter = 0.f;
    camTransform->SetLocalPosition(originalPos);
    SetEnabled(false);
}

}  // namespace PlexaRunnerEngine
