// Feeds template, scene and data asset files, edited structurally, to the loader. What loads is
// copied (the copy must have the original's objects, in order), walked for the assets live
// objects hold and destroyed; afterwards nothing of the file is left in the world.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "JsonMutator.h"
#include "platform/core/DataAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

using platform::GameObject;

// One engine for the whole run, on the packaged resources the seeds come from (templates name
// other templates, controllers and sprites by path).
platform::Engine& FuzzEngine() {
    static platform::Engine* engine = [] {
        platform::Log::SetEchoEnabled(false);
        auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        return new platform::Engine(platform::Engine::Options{root / "resources", {}});
    }();
    return *engine;
}

std::vector<std::string> Names(GameObject* root) {
    std::vector<std::string> names;
    root->VisitHierarchy(true, [&](const GameObject& go) {
        names.push_back(go.name());
        return true;
    });
    return names;
}

// Copied under an inactive holder, so that nothing of the game wakes.
void CheckCopy(GameObject* original, GameObject* holder) {
    GameObject* copy = platform::Object::Instantiate(original, holder->transform());
    if (!copy) __builtin_trap();
    std::vector<std::string> expected = Names(original);
    expected.front() += "(Clone)";
    if (Names(copy) != expected) __builtin_trap();
}

bool IsScene(const nlohmann::json& document) {
    return document.is_object() && document.contains("objects");
}

bool IsDataAsset(const nlohmann::json& document) {
    return document.is_object() && document.contains("type") && !document.contains("name");
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    return JsonMutator::Mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Engine& engine = FuzzEngine();
    platform::World& world = engine.GetWorld();
    const size_t before = world.ObjectCount();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json shape = nlohmann::json::parse(text, nullptr, false);

    int scene = world.CreateScene("Fuzz", "Scenes/Fuzz", -1);
    world.SetActiveScene(scene);
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    if (IsDataAsset(shape)) {
        platform::DataAsset::FromJson(text, "Fuzz");
    } else if (IsScene(shape)) {
        if (auto roots = platform::TemplateLoader::BuildScene(text, "Scenes/Fuzz", scene))
            for (GameObject* root : *roots) CheckCopy(root, holder);
    } else if (GameObject* root = platform::TemplateLoader::LoadTemplate(text, "Fuzz")) {
        CheckCopy(root, holder);
        platform::Object::DestroyImmediate(root);
    }
    platform::Resources::UnloadUnusedAssets();
    world.UnloadScene(scene);
    platform::Resources::UnloadUnusedAssets();
    // The frame drops what waited for it (the holder's pending Start).
    engine.Step();
    if (world.ObjectCount() != before) __builtin_trap();
    return 0;
}
