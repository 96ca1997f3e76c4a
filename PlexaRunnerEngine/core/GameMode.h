#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

class DataManager;

// Runs one phase of the application in its scene (splash, menu, a run). A mode becomes current
// through the registry's `ChangeGameMode`, which finishes the previous one first; starting it
// loads and initialises the managers its phase needs.
class GameMode : public platform::Behaviour {
    PLATFORM_TYPE(GameMode, platform::Behaviour)

    // Raised by each concrete mode once its start-up is complete, not by this base.
    static platform::Event<GameMode*> OnGameModeStarted;
    static platform::Event<GameMode*> OnGameModeFinished;

    // The mode's kind (a game mode kind number), set on the scene object.
    int GameModeType = 0;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;
    bool ForceDataManagerInit = true;
    // Width of one lane, read through the current mode by the track, hero and enemy code.
    float TrackWidth = 3.f;
    std::vector<std::string> AtlasToLoad;

    virtual void Init();
    // A scene's mode becomes current as soon as the scene has loaded.
    void Awake() override { Init(); }
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    virtual void StartGameMode();
    virtual void FinishGameMode();
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    virtual void LoadControllers();
    virtual void InitControllers();
    virtual void RaiseOnGameModeStarted();
    virtual void RaiseOnGameModeFinished();

  protected:
    // References set on the scene object win over the search.
    template <class M>
    static void FindWhenEmpty(platform::Ref<M>& field) {
        if (!field) field = platform::World::Current().FindObjectOfType<M>();
    }
};

}  // namespace PlexaRunnerEngine
