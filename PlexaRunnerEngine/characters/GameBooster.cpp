/*
 * Runs a booster on the playing character: Init finds its record and starts the effect, and
 * DisableBooster ends the effect and destroys the object. Both ends ask CharacterManager for the
 * current character at the time of the call.
 */
#include "PlexaRunnerEngine/characters/GameBooster.h"

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(PlexaRunnerEngine::GameBooster, "PlexaRunnerEngine.GameBooster") {
    type.Field("Id", &PlexaRunnerEngine::GameBooster::Id);
}

namespace PlexaRunnerEngine {

void GameBooster::Init() {
    auto* boosters = BoosterManager::Instance();
    // Looked up before UseBooster so that an override can already read Data, which may still be
    // none.
    Data = boosters ? boosters->GetBooster(Id) : nullptr;
    UseBooster();
}

void GameBooster::UseBooster() {
    CharacterManager* characters = CharacterManager::Instance();
    if (auto* character = characters ? characters->GameCharacterInstance() : nullptr)
        character->StartBoosterEffect(this);
}

void GameBooster::DisableBooster() {
    CharacterManager* characters = CharacterManager::Instance();
    if (auto* character = characters ? characters->GameCharacterInstance() : nullptr)
        character->EndBoosterEffect(this);
    // Comes last, so that the character drops its entry before the object goes.
    platform::Object::Destroy(gameObject());
}

void GameBooster::PlaceUnderHero() {
    GameManager* game = GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    PlayerController* hero = players ? players->PlayerController() : nullptr;
    if (!hero) return;
    transform()->SetParent(hero->transform(), false);
    // Set after the parent, so that zero means the hero's origin.
    transform()->SetLocalPosition(platform::Vector3(0.f));
}

bool GameBooster::HasRecord() {
    if (Data) return true;
    if (!missingLogged_) platform::Log::Warning("No booster record for \"" + Id + "\"");
    // Remembered per booster, so an effect that asks repeatedly does not fill the log.
    missingLogged_ = true;
    return false;
}

}  // namespace PlexaRunnerEngine
