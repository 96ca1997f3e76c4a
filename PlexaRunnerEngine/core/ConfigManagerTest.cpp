#include "PlexaRunnerEngine/core/ConfigManagerTest.h"

#include "PlexaRunnerEngine/core/ConfigManagerAux.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ConfigManagerTest, "PlexaRunnerEngine.ConfigManagerTest") {}

namespace PlexaRunnerEngine {

void ConfigManagerTest::Start() {
    // Asked each time: the quiet manager takes the instance over.
    platform::Require(ConfigManager::Instance())->Init(false);
    platform::Require(ConfigManagerAux::Instance())->Init(false);
    platform::Require(ConfigManager::Instance())->Init(false);
}

}  // namespace PlexaRunnerEngine
