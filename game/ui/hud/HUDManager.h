#pragma once

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

// Writes its score manager's multiplier as a percentage after every frame; the score manager
// is the scene's first when not authored. Without a text or a score manager nothing is written.
class HUDManager : public platform::Behaviour {
    PLATFORM_TYPE(HUDManager, platform::Behaviour)

  public:
    platform::Ref<platform::Text> MultiplierText;
    platform::Ref<PlexaRunnerEngine::ScoreManager> ScoreManager;

    void OnEnable() override;
    void LateUpdate() override;
    // Through the game's sound manager, when there is one.
    void PlayeSoundEffect(platform::AudioClip* clip);
    void PauseButton() {}
};

}  // namespace Vorta
