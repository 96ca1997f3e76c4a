/*
 * Loads an alien's level records and picture and passes them to a child avatar. Init first
 * resolves the managers, then reads the records, then fills the avatar, because each step uses
 * what the one before it stored; the base Init comes last. CharacterDataId selects the records,
 * the picture and the team entry alike. Little team-selection portraits are also dimmed when their
 * alien is already in the team.
 */
#include "game/ui/menus/UIHUDAlien.h"

#include <algorithm>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDAlien, "Vorta.UIHUDAlien") {
    using Vorta::UIHUDAlien;
    type.Field("Avatar", &UIHUDAlien::Avatar);
    type.Field("CharacterDataId", &UIHUDAlien::CharacterDataId);
    type.Field("AlienLockImage", &UIHUDAlien::AlienLockImage);
    type.Field("AlienButton", &UIHUDAlien::AlienButton);
    type.Field("AvatarType", &UIHUDAlien::AvatarType);
}

namespace Vorta {

namespace {

constexpr float kInTeamAlpha = 0.4f;

// Without a configuration no alien counts as switched off.
bool IsSwitchedOff(const std::string& alienId) {
    VortaConfigManager* config = VortaConfigManager::Instance();
    if (!config || !config->AliensConfig) return false;
    const std::vector<std::string> switchedOff = config->AliensConfig->AliensNotAllowed();
    return std::find(switchedOff.begin(), switchedOff.end(), alienId) != switchedOff.end();
}

}  // namespace

void UIHUDAlien::Init(bool forceLoad) {
    auto* game = VortaGameManager::Instance();
    CharacterManager = game ? game->CharacterManager() : nullptr;
    // The Vorta qualifier is needed because the member of the same name hides the class inside
    // this scope.
    CharacterAvatarManager = Vorta::CharacterAvatarManager::Instance();
    LoadCharacterData(forceLoad);
    LoadAvatarData(forceLoad);
    UIBaseController::Init(forceLoad);
}

void UIHUDAlien::InitControllers(bool forceLoad) {
    if (!Avatar) return;
    Avatar->Init(forceLoad);
    // Repeated after the avatar's own Init, so the team dimming is the last colour written here.
    if (AvatarType == CharacterAvatarType::TeamSelectionLittle) CheckAlienSelected();
}

void UIHUDAlien::LoadCharacterData(bool /*forceLoad*/) {
    // Without a manager the records from an earlier load stay as they are.
    if (!CharacterManager) return;
    PlayerCharacterLevelData = CharacterManager->GetPlayerCharacterLevelData(CharacterDataId);
    CharacterLevelData = CharacterManager->GetActualLevelData(CharacterDataId);
}

platform::Sprite* UIHUDAlien::LoadAvatarSprite() {
    return CharacterAvatarManager ? CharacterAvatarManager->GetAvatar(CharacterDataId, AvatarType)
                                  : nullptr;
}

void UIHUDAlien::LoadAvatarData(bool /*forceLoad*/) {
    // An avatar found once is kept in the field, so later loads do not search the children again.
    if (!Avatar) Avatar = gameObject()->GetComponentInChildren<UIAlienAvatar>(true);
    if (!Avatar) return;
    if (AvatarType == CharacterAvatarType::TeamSelectionLittle) CheckAlienSelected();
    Avatar->CharacterLevelData = CharacterLevelData;
    Avatar->PlayerCharacterLevelData = PlayerCharacterLevelData;
    // A switched-off alien gets the lock picture and a button that cannot be pressed; its own
    // portrait is not requested.
    if (!IsSwitchedOff(CharacterDataId)) {
        Avatar->SetSprite(LoadAvatarSprite());
        return;
    }
    Avatar->SetSprite(AlienLockImage.Get());
    if (AlienButton) AlienButton->SetInteractable(false);
}

void UIHUDAlien::CheckAlienSelected() {
    auto* game = VortaGameManager::Instance();
    Vorta::TransformationManager* device = game ? game->TransformationManager() : nullptr;
    if (!device || !Avatar || !Avatar->Avatar) return;
    // An empty team is initialised before the search, so that a portrait shown early is compared
    // with the loaded team.
    if (device->CharactersTeam.empty()) device->Init(true);
    const std::vector<std::string>& team = device->CharactersTeam;
    const bool inTeam = std::find(team.begin(), team.end(), CharacterDataId) != team.end();
    // Starts from the present colour so that only the opacity changes. Writing 1 for an alien
    // outside the team also undoes an earlier dimming.
    platform::Color colour = Avatar->Avatar->color();
    colour.a = inTeam ? kInTeamAlpha : 1.f;
    Avatar->Avatar->SetColor(colour);
}

}  // namespace Vorta
