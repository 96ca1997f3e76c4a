/*
 * Sets the process-wide log switches and random state, then builds an engine over a temporary data
 * folder; destruction drops the engine and restores the switches. The scene and template helpers
 * pass a loader's failure on as an empty list or null.
 */
#include "platform/testing/TestWorld.h"

#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"

namespace platform::testing {

TestWorld::TestWorld(std::filesystem::path resources)
    : previousEnabled_(Log::IsEnabled()), previousEcho_(Log::IsEchoEnabled()) {
    Log::SetEnabled(true);
    Log::SetEchoEnabled(false);
    // Each test draws the sequence a fresh process would, whatever tests ran before it.
    Random::InitState(0);
#ifdef VORTA_TEST_RESOURCES
    // A folder given by the test wins over the built-in one.
    if (resources.empty()) resources = VORTA_TEST_RESOURCES;
#endif
    engine_ = std::make_unique<Engine>(Engine::Options{resources, dataFolder_.Path()});
}

TestWorld::~TestWorld() {
    // The engine goes first, while dataFolder_ still exists for its last writes and the test's log
    // settings still hold.
    engine_.reset();
    Log::SetEchoEnabled(previousEcho_);
    Log::SetEnabled(previousEnabled_);
}

GameObject* TestWorld::Create(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

std::vector<GameObject*> TestWorld::LoadScene(const std::string& jsonOrPath) {
    auto start = jsonOrPath.find_first_not_of(" \t\r\n");
    // Text whose first non-blank character is '{' is the scene itself; everything else, blank text
    // included, is taken as a resource path.
    bool isText = start != std::string::npos && jsonOrPath[start] == '{';
    auto text = isText ? std::optional(jsonOrPath) : Resources::LoadText(jsonOrPath);
    if (!text) return {};
    auto roots = TemplateLoader::BuildScene(*text, isText ? "(inline scene)" : jsonOrPath,
                                            world().activeScene());
    if (!roots) return {};
    // Waking waits until BuildScene has finished the whole scene.
    TemplateLoader::Wake(*roots);
    return *roots;
}

GameObject* TestWorld::LoadTemplate(const std::string& json) {
    return TemplateLoader::LoadTemplate(json, "(inline template)");
}

// Each call loads its own template, which is left in place beside the copy.
GameObject* TestWorld::Instantiate(const std::string& json) {
    GameObject* original = LoadTemplate(json);
    return original ? Object::Instantiate(original) : nullptr;
}

}  // namespace platform::testing
