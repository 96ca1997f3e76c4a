#include "PlexaRunnerEngine/characters/CharacterManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CharacterManager, "PlexaRunnerEngine.CharacterManager") {}

namespace PlexaRunnerEngine {

void CharacterManager::Init(bool /*forceLoad*/) {}

std::shared_ptr<CharacterLevelData> CharacterManager::GetActualLevelData(const std::string& /*id*/) {
    return nullptr;
}

}  // namespace PlexaRunnerEngine
