#pragma once

#include <memory>

#include "PlexaRunnerEngine/track/LevelData.h"
#include "game/flow/GameModeInitialData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"

namespace PlexaRunnerEngine {
class GameMode;
class PlayerController;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class Vanhaul;

// Turns the run request into the switch to the gameplay mode, once per request, then starts
// the level and, when its first modules stand, the hero's run.
class TapToRunController : public platform::Behaviour {
    PLATFORM_TYPE(TapToRunController, platform::Behaviour)

  public:
    platform::Ref<PlexaRunnerEngine::PlayerController> PlayerController;
    // The camper the hero leaves; found in the scene when not set.
    platform::Ref<Vorta::Vanhaul> Vanhaul;
    // Guards against a second request before the hero runs.
    bool TapToRunEnabled = false;
    bool IsInitialized = false;

    virtual void Init();
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    virtual void BindEvents();
    virtual void UnBindEvents();
    virtual void TapToRun(std::shared_ptr<GameModeInitialData> initialData);
    virtual void HandleOnGameModeStarted(PlexaRunnerEngine::GameMode* mode);
    virtual void HandleOnLevelInitFinished(std::shared_ptr<PlexaRunnerEngine::LevelData> level);
    virtual void StartRunning();

  private:
    platform::Routine CameraFollowCoroutine();
};

}  // namespace Vorta
