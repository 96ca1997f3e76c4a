/*
 * Stands in for framework managers, the hero controller and game modes, and appends the calls they
 * receive to the list behind Calls(). InitRecorder and ModeRecorder note a call and then run the
 * real method, so calls nested in it come later in the list. PlainInitRecorder, GeneratorRecorder
 * and ControllerRecorder stop after the note, so the real work does not run.
 */
#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "platform/core/TypeRegistry.h"

namespace PlexaRunnerEngine::testing {

// What the doubles below were asked, in order, as "<framework type>.<call>".
std::vector<std::string>& Calls();

// Uses the framework type's name, not the recorder's: Label<DataManager>("Init(true)") gives
// "PlexaRunnerEngine.DataManager.Init(true)".
template <class Manager>
std::string Label(const std::string& call) {
    return platform::TypeOf<Manager>().Name() + "." + call;
}

// A manager of the framework that only notes its initialisations.
template <class Manager>
class InitRecorder : public Manager {
    PLATFORM_TYPE(InitRecorder, Manager)

    void Init(bool forceLoad) override {
        Calls().push_back(Label<Manager>(forceLoad ? "Init(true)" : "Init(false)"));
        Manager::Init(forceLoad);
    }
};

// For managers whose Init takes no flag. The real Init is skipped, so a test must not rely on its
// results.
template <class Manager>
class PlainInitRecorder : public Manager {
    PLATFORM_TYPE(PlainInitRecorder, Manager)

    void Init() override { Calls().push_back(Label<Manager>("Init()")); }
};

class GeneratorRecorder : public ModuleGenerator {
    PLATFORM_TYPE(GeneratorRecorder, ModuleGenerator)

    void Init(bool forceLoad) override {
        Calls().push_back(Label<ModuleGenerator>(forceLoad ? "Init(true)" : "Init(false)"));
    }
    void InitLevel(const std::string& levelId) override {
        Calls().push_back(Label<ModuleGenerator>("InitLevel(" + levelId + ")"));
    }
};

class ControllerRecorder : public PlayerController {
    PLATFORM_TYPE(ControllerRecorder, PlayerController)

    void PauseGame(bool pause) override {
        Calls().push_back(Label<PlayerController>(pause ? "PauseGame(true)" : "PauseGame(false)"));
    }
};

// A mode that notes when it is started and finished, by its object's name.
class ModeRecorder : public GameMode {
    PLATFORM_TYPE(ModeRecorder, GameMode)

    void StartGameMode() override {
        Calls().push_back(name() + ".start");
        GameMode::StartGameMode();
    }
    void FinishGameMode() override {
        Calls().push_back(name() + ".finish");
        GameMode::FinishGameMode();
    }
};

}  // namespace PlexaRunnerEngine::testing
