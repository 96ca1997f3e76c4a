#pragma once

#include <memory>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneLoadOperation.h"
#include "platform/loop/Event.h"

namespace platform {

// Loads the scenes of the build list (resources/Scenes/BuildList.json) by index or name, in
// single mode: at the end of the frame the loaded scenes' objects are destroyed, except those
// kept with DontDestroyOnLoad, and the new scene's objects are created and woken. An unknown
// name or index, or an index whose entry is empty, is logged and changes nothing; a newer
// request drops a pending one.
class SceneManager {
  public:
    static Scene GetActiveScene();
    static int sceneCount();
    // The build list's length, empty entries included.
    static int sceneCountInBuildSettings();
    // "" for an empty entry or an index outside the list.
    static std::string GetSceneNameByBuildIndex(int buildIndex);

    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    // Null for an unknown scene.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    static Event<Scene>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    // (previous, new)
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace platform
