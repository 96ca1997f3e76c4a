#include "platform/core/SceneSystem.h"

#include <nlohmann/json.hpp>

#include "platform/core/ResourceFiles.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoadOperation.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateLoader.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(SceneSystem, 500);

namespace {

// Who the log names when a listener of a scene notice throws.
constexpr const char* kSender = "SceneManager";

std::vector<std::string> ReadBuildList() {
    const std::string path = SceneSystem::kBuildListPath;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("[SceneSystem] no build list at " + path);
        return {};
    }
    try {
        return nlohmann::json::parse(*text).at("scenes").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception&) {
        Log::Error("[SceneSystem] " + path + R"(: expected {"scenes": ["Name", ...]})");
        return {};
    }
}

}  // namespace

const std::vector<std::string>& SceneSystem::BuildList() {
    if (!buildList_) buildList_ = ReadBuildList();
    return *buildList_;
}

std::shared_ptr<SceneLoadOperation> SceneSystem::RequestLoad(int buildIndex, int loadingFrames) {
    pending_ = std::make_shared<SceneLoadOperation>(buildIndex, loadingFrames);
    return pending_;
}

void SceneSystem::OnEndOfFrame() {
    if (!pending_) return;
    pending_->AdvanceFrame();
    if (!pending_->ReadyToActivate()) return;
    // Taken first: a load asked for while this one activates waits for the next frame.
    auto load = std::move(pending_);
    pending_.reset();
    Activate(load->buildIndex());
    load->MarkDone();
}

// The new scene is built asleep first, so a malformed file leaves the current scenes alone.
void SceneSystem::Activate(int buildIndex) {
    std::string name = BuildList()[size_t(buildIndex)];
    std::string path = "Scenes/" + name;
    // Parsed once while the file stands unchanged; one that does not parse is read as text, so
    // the loader says what is wrong.
    auto document = ResourceFiles::DocumentAt(path);
    auto text = document ? std::nullopt : Resources::LoadText(path);
    if (!document && !text) {
        Log::Error("[SceneSystem] no scene file at " + path);
        return;
    }
    World& world = World::Current();
    int handle = world.CreateScene(name, path, buildIndex);
    auto roots = document ? TemplateLoader::BuildParsedScene(*document, path, handle)
                          : TemplateLoader::BuildScene(*text, path, handle);
    if (!roots) {
        world.UnloadScene(handle);
        return;
    }
    Scene previous = SceneManager::GetActiveScene();
    UnloadAllBut(handle);
    world.SetActiveScene(handle);
    Scene loaded = SceneManager::GetActiveScene();
    TemplateLoader::Wake(*roots);
    // The game's listeners run here, outside every component's message: caught the same way.
    Engine::SafeCall(kSender, "activeSceneChanged",
                     [&] { activeSceneChanged.Raise(previous, loaded); });
    Engine::SafeCall(kSender, "sceneLoaded", [&] { sceneLoaded.Raise(loaded); });
}

void SceneSystem::UnloadAllBut(int handle) {
    World& world = World::Current();
    std::vector<Scene> old;
    for (const SceneRecord* record : world.LoadedScenes())
        if (record->handle != handle) old.emplace_back(*record);
    for (const Scene& scene : old) {
        world.UnloadScene(scene.handle());
        Engine::SafeCall(kSender, "sceneUnloaded", [&] { sceneUnloaded.Raise(scene); });
    }
}

}  // namespace platform
