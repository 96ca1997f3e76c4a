#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class PlayerController;

// Owns the player record for the whole application and knows the scene's hero controller.
class PlayerManager : public Singleton<PlayerManager> {
    PLATFORM_TYPE(PlayerManager, Singleton<PlayerManager>)

    virtual void Init(bool forceLoad);

    // The cached hero controller; until one is cached, the scene is searched on every read.
    PlexaRunnerEngine::PlayerController* PlayerController();
    void SetPlayerController(PlexaRunnerEngine::PlayerController* controller);

  private:
    platform::Ref<PlexaRunnerEngine::PlayerController> playerController;
};

}  // namespace PlexaRunnerEngine
