#pragma once

#include <string>

#include "game/aliens/CharacterAvatarType.h"

namespace Vorta {

// Which picture of a character the HUD's portrait shows for it.
struct PortraitData {
    std::string CharacterId;
    CharacterAvatarType AvatarType = CharacterAvatarType::HUD;
};

}  // namespace Vorta
