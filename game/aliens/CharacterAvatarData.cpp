/*
 * Registers the record's id and its four pictures, and maps a picture type to the field that holds
 * it. `GetSprite` keeps no result of its own: each call asks the chosen `LoadableSprite` again.
 */
#include "game/aliens/CharacterAvatarData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::CharacterAvatarData, "Vorta.CharacterAvatarData") {
    using Vorta::CharacterAvatarData;
    type.Field("CharacterId", &CharacterAvatarData::CharacterId);
    type.Field("TeamSelectionAvatar", &CharacterAvatarData::TeamSelectionAvatar);
    type.Field("TeamSelectionAvatarLittle", &CharacterAvatarData::TeamSelectionAvatarLittle);
    type.Field("TransformationAvatar", &CharacterAvatarData::TransformationAvatar);
    type.Field("HUDAvatar", &CharacterAvatarData::HUDAvatar);
}

namespace Vorta {

platform::Sprite* CharacterAvatarData::GetSprite(CharacterAvatarType type) {
    switch (type) {
        case CharacterAvatarType::TeamSelection:
            return TeamSelectionAvatar.GetSprite();
        case CharacterAvatarType::TeamSelectionLittle:
            return TeamSelectionAvatarLittle.GetSprite();
        case CharacterAvatarType::Transformation:
            return TransformationAvatar.GetSprite();
        case CharacterAvatarType::HUD:
            return HUDAvatar.GetSprite();
    }
    // Reached only by a value outside the four enumerators, such as an integer 4 cast to the type;
    // each named type returns from its own case.
    return nullptr;
}

}  // namespace Vorta
