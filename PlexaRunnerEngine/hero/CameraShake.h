#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

// Shakes the camera for a moment each time it is enabled, then puts it back and switches
// itself off.
class CameraShake : public platform::Behaviour {
    PLATFORM_TYPE(CameraShake, platform::Behaviour)

  public:
    // Its own transform when not set.
    platform::Ref<platform::Transform> camTransform;
    float shakeDuration = 0.1f;
    float shakeAmount = 0.7f;
    platform::Vector3 originalPos{0.f};
    float TimeCounter = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace PlexaRunnerEngine
