#include "platform/testing/TestWorld.h"

#include <atomic>
#include <unistd.h>

#include "platform/core/Transform.h"

namespace platform::testing {
namespace {

std::filesystem::path MakeDataFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("vorta-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TestWorld::TestWorld(std::filesystem::path resources)
    : previousEcho_(Log::IsEchoEnabled()), dataFolder_(MakeDataFolder()) {
    Log::SetEchoEnabled(false);
#ifdef VORTA_TEST_RESOURCES
    if (resources.empty()) resources = VORTA_TEST_RESOURCES;
#endif
    engine_ = std::make_unique<Engine>(Engine::Options{resources, dataFolder_});
}

TestWorld::~TestWorld() {
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
    Log::SetEchoEnabled(previousEcho_);
}

GameObject* TestWorld::Create(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace platform::testing
