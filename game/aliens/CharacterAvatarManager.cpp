/*
 * Builds an index from character id to picture record and answers picture requests from it. `Init`
 * fills the index; before that every lookup gives null, and after it changes to `AvatarsData` show
 * only through `Init(true)`.
 */
#include "game/aliens/CharacterAvatarManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::CharacterAvatarManager, "Vorta.CharacterAvatarManager") {
    type.Field("AvatarsData", &Vorta::CharacterAvatarManager::AvatarsData);
}

namespace Vorta {

void CharacterAvatarManager::Init(bool forceInit) {
    if (isInitialized_ && !forceInit) return;
    isInitialized_ = true;
    LoadAvatars();
}

void CharacterAvatarManager::LoadAvatars() {
    if (!Avatars) Avatars.emplace();
    // A forced reload starts empty, so ids no longer in the list do not linger.
    Avatars->clear();
    for (const auto& record : AvatarsData)
        if (record && !record->CharacterId.empty()) (*Avatars)[record->CharacterId] = record;
}

CharacterAvatarData* CharacterAvatarManager::GetAvatarsData(const std::string& characterId) const {
    if (characterId.empty() || !Avatars) return nullptr;
    auto found = Avatars->find(characterId);
    return found != Avatars->end() ? found->second.Get() : nullptr;
}

platform::Sprite* CharacterAvatarManager::GetAvatar(const std::string& characterId,
                                                    CharacterAvatarType avatarType) {
    CharacterAvatarData* record = GetAvatarsData(characterId);
    // Null stands both for an unknown id and for a picture that does not resolve.
    return record ? record->GetSprite(avatarType) : nullptr;
}

}  // namespace Vorta
