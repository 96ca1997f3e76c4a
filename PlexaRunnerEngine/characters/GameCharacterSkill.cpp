#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

namespace {

[[maybe_unused]] const bool skillStateRegistered =
    platform::RegisterEnum<PlexaRunnerEngine::CharacterSkillState>(
        "PlexaRunnerEngine.CharacterSkillState",
        {{"NotReady", 0}, {"Ready", 1}, {"Using", 2}, {"Freeze", 3}});

}  // namespace

PLATFORM_REGISTER(PlexaRunnerEngine::GameCharacterSkill, "PlexaRunnerEngine.GameCharacterSkill") {
    type.Field("FreezeTime", &PlexaRunnerEngine::GameCharacterSkill::FreezeTime);
}

namespace PlexaRunnerEngine {

void GameCharacterSkill::Init() {
    GameManager* game = GameManager::Instance();
    PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlayerController = players ? players->PlayerController() : nullptr;
    CurrentState = CharacterSkillState::NotReady;
    const GameCharacter* character =
        PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    if (character && character->Level) SetFreezeTimeByLevel(character->Level->SkillRechargeTime);
    IsActive = true;
    // The gauge reads full.
    CurrentFreezeTime = FreezeTime;
    CurrentSkillTime = 0.f;
    SetReady(true);
}

void GameCharacterSkill::SetReady(bool ready) {
    IsReady = ready;
    ChangeState(ready ? CharacterSkillState::Ready : CharacterSkillState::NotReady);
}

void GameCharacterSkill::ChangeState(CharacterSkillState newState) {
    if (newState != CurrentState) StartState(newState);
}

void GameCharacterSkill::StartState(CharacterSkillState state) {
    CurrentState = state;
    if (state != CharacterSkillState::Ready && state != CharacterSkillState::NotReady) return;
    if (ControllerConfig* config = PlayerController ? PlayerController->Config.Get() : nullptr)
        config->AttackConfig.IsSkillAvailable = state == CharacterSkillState::Ready;
}

}  // namespace PlexaRunnerEngine
