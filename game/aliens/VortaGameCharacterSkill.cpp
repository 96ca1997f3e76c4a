/*
 * Adds pausing and a voice to the base skill. While enabled, the skill listens to the game's pause
 * event and keeps the last value in Paused, which decides whether UpdateAction passes time on to
 * the base.
 */
#include "game/aliens/VortaGameCharacterSkill.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaGameCharacterSkill, "Vorta.VortaGameCharacterSkill") {
    type.Field("TimePenalization", &Vorta::VortaGameCharacterSkill::TimePenalization);
}

namespace Vorta {

void VortaGameCharacterSkill::UseAction() {
    GameCharacterSkill::UseAction();
    // The sound belongs to whoever the hero is at this moment, looked up after the base use has
    // run.
    auto* character =
        PlayerController
            ? dynamic_cast<VortaGameCharacter*>(PlayerController->CurrentCharacter.Get())
            : nullptr;
    if (character) character->PlaySkillSFX();
}

void VortaGameCharacterSkill::UpdateAction(float deltaTime) {
    // Paused time is dropped, not saved up, so the base resumes where it stopped.
    if (!Paused) GameCharacterSkill::UpdateAction(deltaTime);
}

void VortaGameCharacterSkill::OnEnable() {
    BindEvents();
}

void VortaGameCharacterSkill::OnDisable() {
    UnBindEvents();
}

void VortaGameCharacterSkill::BindEvents() {
    VortaGameManager::OnGamePause.Subscribe(this, &VortaGameCharacterSkill::HandleGamePause);
}

void VortaGameCharacterSkill::UnBindEvents() {
    VortaGameManager::OnGamePause.Unsubscribe(this, &VortaGameCharacterSkill::HandleGamePause);
}

void VortaGameCharacterSkill::HandleGamePause(bool pause) {
    Paused = pause;
}

}  // namespace Vorta
