#pragma once

namespace Vorta {

// The pictures of a character the screens show.
enum class CharacterAvatarType : int {
    TeamSelection = 0,
    TeamSelectionLittle = 1,
    Transformation = 2,
    HUD = 3,
};

}  // namespace Vorta
