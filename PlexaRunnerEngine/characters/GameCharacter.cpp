/*
 * Sets a character up for play and tracks the boosters and items acting on it. Init takes its
 * level record and the player's entry from CharacterManager, then fills in a configuration and a
 * skill where none is assigned. The Start and End methods keep the lists of active effects.
 */
#include "PlexaRunnerEngine/characters/GameCharacter.h"

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameBooster.h"
#include "PlexaRunnerEngine/characters/GameItem.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::GameCharacter, "PlexaRunnerEngine.GameCharacter") {
    using PlexaRunnerEngine::GameCharacter;
    type.Field("Id", &GameCharacter::Id);
    type.Field("ParticleEmitter", &GameCharacter::ParticleEmitter);
    type.Field("Shadow", &GameCharacter::Shadow);
    type.Field("SpecialSkill", &GameCharacter::SpecialSkill);
    type.Field("Config", &GameCharacter::Config);
    type.Field("Inventory", &GameCharacter::Inventory);
    type.Field("ParticlesController", &GameCharacter::ParticlesController);
}

namespace PlexaRunnerEngine {

void GameCharacter::Init() {
    auto* manager = CharacterManager::Instance();
    if (!manager) return;
    const auto record = manager->GetActualLevelData(Id);
    // A copy, so that CharacterManager's Set methods do not alter the shared catalogue record.
    Level = record ? std::make_shared<CharacterLevelData>(*record) : nullptr;
    PlayerCharacterLevelData = manager->GetPlayerCharacterLevelData(Id);
    // Needs Level set first, because the manager reads the template's name from it.
    if (!Config) Config = manager->InstantiateCharacterConfig();
    // A skill already assigned is kept and not initialised here, so a second Init makes no second
    // clone.
    if (!SpecialSkill && Level && !Level->SkillId.empty()) {
        SpecialSkill = manager->InstatiateGameCharacterSkill();
        if (SpecialSkill) SpecialSkill->Init();
    }
    if (Shadow) Shadow->SetActive(false);
}

void GameCharacter::DoSpecialSkill() {
    if (SpecialSkill && SpecialSkill->IsReady) SpecialSkill->Use();
}

void GameCharacter::StartBoosterEffect(GameBooster* booster) {
    ActiveBoosters.emplace_back(booster);
}

void GameCharacter::StartItemEffect(GameItem* item) {
    ActiveItems.emplace_back(item);
}

void GameCharacter::EndBoosterEffect(GameBooster* booster) {
    // Removes every entry for this booster, so one end undoes repeated starts, and an unlisted
    // booster changes nothing.
    std::erase_if(ActiveBoosters,
                  [booster](const auto& active) { return active.Get() == booster; });
}

void GameCharacter::EndItemEffect(GameItem* item) {
    std::erase_if(ActiveItems, [item](const auto& active) { return active.Get() == item; });
}

}  // namespace PlexaRunnerEngine
