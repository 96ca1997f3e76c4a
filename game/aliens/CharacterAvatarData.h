#pragma once

#include <string>

#include "game/aliens/CharacterAvatarType.h"
#include "game/services/LoadableSprite.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

// One character's pictures, set on the avatar manager's object.
class CharacterAvatarData : public platform::Behaviour {
    PLATFORM_TYPE(CharacterAvatarData, platform::Behaviour)

  public:
    std::string CharacterId;
    LoadableSprite TeamSelectionAvatar;
    LoadableSprite TeamSelectionAvatarLittle;
    LoadableSprite TransformationAvatar;
    LoadableSprite HUDAvatar;

    // None for a type without a picture field or a picture that does not resolve.
    platform::Sprite* GetSprite(CharacterAvatarType type);
};

}  // namespace Vorta
