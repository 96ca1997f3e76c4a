#pragma once

#include <string>

#include "PlexaRunnerEngine/core/GameMode.h"

namespace PlexaRunnerEngine {

class ModuleGenerator;
class RunnerInstantiateManager;
class RunnerPerformanceChecker;
class ScoreManager;
class SoundManager;

// A run: starts the run's managers in one pass, optionally initialises a level, and reports
// the start before `ChangeGameMode` returns. While it is current, the registry's run-scoped
// accessors read its manager fields.
class GameplayGameMode : public GameMode {
    PLATFORM_TYPE(GameplayGameMode, GameMode)

    platform::Ref<PlexaRunnerEngine::ScoreManager> ScoreManager;
    platform::Ref<PlexaRunnerEngine::ModuleGenerator> ModuleGenerator;
    platform::Ref<RunnerInstantiateManager> InstantiateManager;
    platform::Ref<PlexaRunnerEngine::SoundManager> SoundManager;
    platform::Ref<RunnerPerformanceChecker> PerformanceChecker;
    bool AutoInitLevel = false;
    // The level initialised when the mode is given none.
    std::string DefaultLevelId = "L_Test";
    std::string LevelIdToInit;

    void StartGameMode() override;
    void FinishGameMode() override;
    void LoadControllers() override;
    void InitControllers() override;
    virtual void InitModuleGenerator();

  private:
    void InitSceneManagers();
    static void InitRegistryManagers();
};

}  // namespace PlexaRunnerEngine
