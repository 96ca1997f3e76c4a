#pragma once

namespace Vorta {

// The game's mode kinds, as a mode object carries them in its GameModeType.
enum class VortaGameModeType : int {
    None = 0,
    Splash = 1,
    Menu = 2,
    Gameplay = 3,
    GameplayInfinite = 4,
    Story = 5,
};

}  // namespace Vorta
