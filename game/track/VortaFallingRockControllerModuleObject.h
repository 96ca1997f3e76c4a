#pragma once

#include "game/track/VortaModuleObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// A rock that falls once the hero comes within FallDistance of it, raising dust and shaking
// the camera.
class VortaFallingRockControllerModuleObject : public VortaModuleObject {
    PLATFORM_TYPE(VortaFallingRockControllerModuleObject, VortaModuleObject)

  public:
    platform::Ref<platform::Animator> RockAnimator;
    platform::Ref<platform::ParticleSystem> Smoke;
    platform::Ref<platform::AudioClip> SFX;
    float FallDistance = 40.f;
    bool IsFalling = false;

    void Update() override;
    // The landing: dust, the camera's shake and the sound.
    void PlaySmoke();
};

}  // namespace Vorta
