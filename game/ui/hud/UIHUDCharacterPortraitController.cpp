/*
 * Finds a character's authored record and lays the matching avatar sprite over the portrait. The
 * record supplies only the avatar type; the picture itself is asked of the avatar manager by
 * character id and type.
 */
#include "game/ui/hud/UIHUDCharacterPortraitController.h"

#include <algorithm>

#include "game/aliens/CharacterAvatarManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDCharacterPortraitController,
                  "Vorta.UIHUDCharacterPortraitController") {
    using Vorta::UIHUDCharacterPortraitController;
    type.Field("Portrait", &UIHUDCharacterPortraitController::Portrait);
    type.Field("CharacterPortraits", &UIHUDCharacterPortraitController::CharacterPortraits);
}

namespace Vorta {

void UIHUDCharacterPortraitController::ShowPortrait(const std::string& characterId) {
    if (!Portrait || CharacterPortraits.empty() || characterId.empty()) return;
    // The search stops at the first match, so a second record of the same id with another avatar
    // type has no effect.
    auto record = std::find_if(
        CharacterPortraits.begin(), CharacterPortraits.end(),
        [&](const PortraitData& portrait) { return portrait.CharacterId == characterId; });
    if (record == CharacterPortraits.end()) return;
    auto* avatars = CharacterAvatarManager::Instance();
    // The sprite is set only once it is found, so a failed lookup does not blank the image.
    if (platform::Sprite* sprite =
            avatars ? avatars->GetAvatar(characterId, record->AvatarType) : nullptr)
        Portrait->SetOverrideSprite(sprite);
}

}  // namespace Vorta
