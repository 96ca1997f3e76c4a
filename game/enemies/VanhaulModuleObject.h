#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// A trigger on the track that drives the camper in beside the hero as he passes.
class VanhaulModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(VanhaulModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    static constexpr const char* TRIGGER_IN = "In";

    platform::Ref<platform::Animator> VanhaulAnimator;
    platform::Ref<platform::GameObject> Dust;
    platform::Ref<platform::AudioClip> VanhaulAudio;

    void LaunchTrigger() override;
    // The camper's arrival animation calls it when the dust has settled.
    virtual void StopParticles();
};

}  // namespace Vorta
