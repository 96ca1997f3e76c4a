#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/testing/TempDataFolder.h"

namespace platform::testing {

// A headless engine for one test: a fresh world on the virtual clock, the packaged
// resources (or a folder of the test's own), a temporary data folder removed afterwards,
// and the log on, captured (and kept off the console).
class TestWorld {
  public:
    explicit TestWorld(std::filesystem::path resources = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Engine& engine() { return *engine_; }
    World& world() { return engine_->GetWorld(); }
    LogCapture& log() { return log_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_.Path(); }

    GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // The objects of a scene file (its JSON text, or the resource path of one), built into the
    // active scene and woken; empty when the file is malformed.
    std::vector<GameObject*> LoadScene(const std::string& jsonOrPath);
    // A template from JSON text, asleep in scene 0 as a loaded one is; null when malformed.
    GameObject* LoadTemplate(const std::string& json);
    // A woken copy, in the active scene, of a template given as JSON text.
    GameObject* Instantiate(const std::string& json);
    void StepFrames(int frames = 1) { engine_->StepFrames(frames); }
    void StepSeconds(double seconds) { engine_->StepSeconds(seconds); }
    void Pause() { engine_->SetApplicationPaused(true); }
    void Resume() { engine_->SetApplicationPaused(false); }
    void Quit() { engine_->RaiseApplicationQuit(); }

  private:
    bool previousEnabled_;
    bool previousEcho_;
    LogCapture log_;
    TempDataFolder dataFolder_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform::testing
