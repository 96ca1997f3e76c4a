#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"
#include "platform/math/RandomSource.h"

namespace PlexaRunnerEngine {

// One shake of the camera: switching it on jolts the camera around where it stands for a short
// time, then puts it back and switches itself off.
class CameraShake : public platform::Behaviour {
    PLATFORM_TYPE(CameraShake, platform::Behaviour)

  public:
    // The component's own object's when unset.
    platform::Ref<platform::Transform> camTransform;
    float shakeDuration = 0.1f;
    float shakeAmount = 0.7f;
    platform::Vector3 originalPos = platform::Vector3(0.f);
    float TimeCounter = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    // Its own draws: a shake on screen must not change what the game's seeded source deals next
    // (the track's module order).
    platform::RandomSource jitter_;
};

}  // namespace PlexaRunnerEngine
