#include "platform/testing/TestWorld.h"

#include "platform/core/Transform.h"

namespace platform::testing {

TestWorld::TestWorld(std::filesystem::path resources)
    : previousEcho_(Log::IsEchoEnabled()) {
    Log::SetEchoEnabled(false);
#ifdef VORTA_TEST_RESOURCES
    if (resources.empty()) resources = VORTA_TEST_RESOURCES;
#endif
    engine_ = std::make_unique<Engine>(Engine::Options{resources, dataFolder_.Path()});
}

TestWorld::~TestWorld() {
    engine_.reset();
    Log::SetEchoEnabled(previousEcho_);
}

GameObject* TestWorld::Create(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace platform::testing
