#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/loop/EngineSystem.h"
#include "platform/loop/Event.h"

namespace platform {

class SceneLoadOperation;

// The per-engine state behind SceneManager: the build list, the one pending load and the scene
// events. Scenes change at the end of the frame, in single mode: every loaded scene goes except
// the kept objects.
class SceneSystem : public EngineSystem {
  public:
    static constexpr const char* kBuildListPath = "Scenes/BuildList";

    // Scene names by build index, read from the build list on first use.
    const std::vector<std::string>& BuildList();
    // Queues a load of a valid build index, dropping whatever load was still pending.
    std::shared_ptr<SceneLoadOperation> RequestLoad(int buildIndex, int loadingFrames);
    void OnEndOfFrame() override;

    Event<Scene> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

  private:
    void Activate(int buildIndex);
    void UnloadAllBut(int handle);

    std::optional<std::vector<std::string>> buildList_;
    std::shared_ptr<SceneLoadOperation> pending_;
};

}  // namespace platform
