#include "PlexaRunnerEngine/characters/GameCharacter.h"

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::GameCharacter, "PlexaRunnerEngine.GameCharacter") {
    using PlexaRunnerEngine::GameCharacter;
    type.Field("Id", &GameCharacter::Id);
    type.Field("Shadow", &GameCharacter::Shadow);
    type.Field("SpecialSkill", &GameCharacter::SpecialSkill);
    type.Field("Config", &GameCharacter::Config);
}

namespace PlexaRunnerEngine {

void GameCharacter::Init() {
    if (auto* manager = CharacterManager::Instance()) Level = manager->GetActualLevelData(Id);
    if (Shadow) Shadow->SetActive(false);
}

void GameCharacter::DoSpecialSkill() {
    if (SpecialSkill && SpecialSkill->IsReady) SpecialSkill->Use();
}

}  // namespace PlexaRunnerEngine
