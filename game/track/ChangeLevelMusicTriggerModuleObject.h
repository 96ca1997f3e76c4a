#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace Vorta {

// Changes the level's music as the hero passes, fading the old one out.
class ChangeLevelMusicTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(ChangeLevelMusicTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    platform::Ref<platform::AudioClip> MusicClip;

    void LaunchTrigger() override;
};

}  // namespace Vorta
