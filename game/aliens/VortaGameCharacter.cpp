/*
 * Ties a playable character to its equipped item, effects, sounds and level tint. State sounds go
 * straight to SoundFxList, while callouts and skill voices must first pass IsVOAvailable, which
 * weighs the hero's English-only flag against the player's language. An effect or sound list that
 * isn't set is skipped quietly.
 */
#include "game/aliens/VortaGameCharacter.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/aliens/CharacterAmbientColor.h"
#include "game/aliens/VortaCharactersSounds.h"
#include "game/hero/VortaPlayerController.h"
#include "game/services/VortaLanguageManager.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Renderer.h"

PLATFORM_REGISTER(Vorta::VortaGameCharacter, "Vorta.VortaGameCharacter") {
    using Vorta::VortaGameCharacter;
    type.Field("DropAttackEffect", &VortaGameCharacter::DropAttackEffect);
    type.Field("SoundFxList", &VortaGameCharacter::SoundFxList);
    type.Field("Shiftcore", &VortaGameCharacter::Shiftcore);
}

namespace Vorta {

void VortaGameCharacter::Init() {
    // The base set-up runs first, so the item is used on a character that is already initialised.
    GameCharacter::Init();
    CheckItemEquiped();
}

void VortaGameCharacter::CheckItemEquiped() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    const auto entry = players ? players->GetPlayerCharacter(Id) : nullptr;
    // The emptiness test guards front() below; a character without an entry or an inventory simply
    // goes without an item.
    if (!entry || !entry->Inventory || entry->Inventory->empty()) return;
    if (auto* items = PlexaRunnerEngine::ItemsManager::Instance())
        items->UseItem(entry->Inventory->front());
}

void VortaGameCharacter::ActiveDropAttackEffect(bool active) {
    if (DropAttackEffect) DropAttackEffect->SetActive(active);
}

void VortaGameCharacter::PlaySFXForState(int state) {
    if (SoundFxList) SoundFxList->PlaySFXForState(state);
}

void VortaGameCharacter::PlayCalloutSFX(bool isPositiveSFX) {
    if (SoundFxList && IsVOAvailable()) SoundFxList->PlayCalloutSFX(isPositiveSFX);
}

void VortaGameCharacter::PlaySkillSFX() {
    if (SoundFxList && IsVOAvailable()) SoundFxList->PlaySkillSFX();
}

bool VortaGameCharacter::IsVOAvailable() {
    const VortaPlayerController* hero = VortaPlayerController::Playing();
    // The flag lives on the hero, so with no hero playing the voices stay silent.
    if (!hero) return false;
    if (!hero->OnlyEnglishVO) return true;
    VortaLanguageManager* languages = platform::Require(VortaLanguageManager::Instance());
    switch (languages->CurrentLanguage) {
        case Language::En:
            return true;
        case Language::Default:
            // Default defers to the system language: a system set to "en" hears the voices, one
            // set to "de" doesn't.
            return languages->GetSystemLanguageIsoCode() == "en";
        default:
            return false;
    }
}

void VortaGameCharacter::ApplyAmbientColor() {
    const auto color = CharacterAmbientColor::ForLevel(VortaPlayerController::CurrentLevelId());
    // A level without a colour leaves the materials as they are.
    if (color)
        CharacterAmbientColor::Apply(GetComponentsInChildren<platform::Renderer>(true), *color);
}

}  // namespace Vorta
