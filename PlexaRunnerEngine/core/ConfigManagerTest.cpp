#include "PlexaRunnerEngine/core/ConfigManagerTest.h"

#include "PlexaRunnerEngine/core/ConfigManagerAux.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ConfigManagerTest, "PlexaRunnerEngine.ConfigManagerTest") {}

namespace PlexaRunnerEngine {

void ConfigManagerTest::Start() {
    ConfigManager::Instance()->Init(false);
    ConfigManagerAux::Instance()->Init(false);
    ConfigManager::Instance()->Init(false);
}

}  // namespace PlexaRunnerEngine
