/*
 * Turns static calls into requests to the running engine's SceneSystem and lookups in its World;
 * it holds no state itself. Each load goes through one of the two Request helpers, which find the
 * scene in the build list and queue it with a number of loading frames. Nothing changes during the
 * call: the system activates the scene at the end of a frame.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/SceneSystem.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {
namespace {

SceneSystem& System() {
    return *Engine::Current().GetSystem<SceneSystem>();
}

std::shared_ptr<SceneLoadOperation> Request(int buildIndex, int loadingFrames) {
    int count = int(System().BuildList().size());
    if (buildIndex < 0 || buildIndex >= count) {
        Log::Error("[SceneManager] no scene at build index " + std::to_string(buildIndex) +
                   " (the build list has " + std::to_string(count) + ")");
        return nullptr;
    }
    // An empty entry keeps the later scenes at their indices; nothing is built there.
    if (System().BuildList()[size_t(buildIndex)].empty()) {
        Log::Error("[SceneManager] the build list holds no scene at index " +
                   std::to_string(buildIndex));
        return nullptr;
    }
    return System().RequestLoad(buildIndex, loadingFrames);
}

// The name is resolved to its position in the list, so if two entries share a name the first is
// loaded.
std::shared_ptr<SceneLoadOperation> Request(const std::string& name, int loadingFrames) {
    const auto& list = System().BuildList();
    auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end()) {
        Log::Error("[SceneManager] no scene named \"" + name + "\" in the build list");
        return nullptr;
    }
    return System().RequestLoad(int(it - list.begin()), loadingFrames);
}

}  // namespace

// Without an active record this gives a default Scene, with handle 0 and build index -1.
Scene SceneManager::GetActiveScene() {
    const World& world = World::Current();
    const SceneRecord* record = world.FindScene(world.activeScene());
    return record ? Scene(*record) : Scene();
}

int SceneManager::sceneCount() {
    return int(World::Current().LoadedScenes().size());
}

int SceneManager::sceneCountInBuildSettings() {
    return int(System().BuildList().size());
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const auto& list = System().BuildList();
    return buildIndex >= 0 && buildIndex < int(list.size()) ? list[size_t(buildIndex)]
                                                            : std::string();
}

void SceneManager::LoadScene(int buildIndex) {
    // With 0 loading frames the load is ready at the next end of frame. The returned operation can
    // be dropped because the system holds its own reference to the pending load.
    Request(buildIndex, 0);
}
void SceneManager::LoadScene(const std::string& name) {
    Request(name, 0);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    // The third end of frame makes this ready, or a later one if the caller holds back activation.
    return Request(buildIndex, SceneLoadOperation::kLoadingFrames);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Request(name, SceneLoadOperation::kLoadingFrames);
}

Event<Scene>& SceneManager::sceneLoaded() {
    return System().sceneLoaded;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return System().sceneUnloaded;
}
Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    return System().activeSceneChanged;
}

}  // namespace platform
