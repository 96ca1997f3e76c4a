#pragma once

#include <functional>
#include <initializer_list>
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
    // Copies of this mode on its object that have not woken yet go first: one mode per object.
    void OnEnable() override;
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
    // One step of the mode's start. A manager it cannot do without that is missing (a Require
    // that answered none) ends only this step, with one line naming the manager and the mode;
    // the start goes on with its next step.
    void StartStep(const std::function<void()>& step);
    // Each in order, as StartStep runs it.
    void StartSteps(std::initializer_list<std::function<void()>> steps);

    // References set on the scene object win over the search.
    template <class M>
    static void FindWhenEmpty(platform::Ref<M>& field) {
        if (!field) field = platform::World::Current().FindObjectOfType<M>();
    }

  private:
    // Each copy would run the whole start and hear every other copy's loads.
    void RemoveCopiesNotYetAwake();
};

}  // namespace PlexaRunnerEngine
