#pragma once

#include "PlexaRunnerEngine/core/GameModeType.h"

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

// Records and saved data carry these numbers, and the framework reads them as its own kinds: a
// shared member that drifts from the framework's number breaks the build here, not the data.
static_assert(static_cast<int>(VortaGameModeType::None) ==
              static_cast<int>(PlexaRunnerEngine::GameModeType::None));
static_assert(static_cast<int>(VortaGameModeType::Splash) ==
              static_cast<int>(PlexaRunnerEngine::GameModeType::Splash));
static_assert(static_cast<int>(VortaGameModeType::Menu) ==
              static_cast<int>(PlexaRunnerEngine::GameModeType::Menu));
static_assert(static_cast<int>(VortaGameModeType::Gameplay) ==
              static_cast<int>(PlexaRunnerEngine::GameModeType::Gameplay));
static_assert(static_cast<int>(VortaGameModeType::GameplayInfinite) ==
              static_cast<int>(PlexaRunnerEngine::GameModeType::GameplayInfinite));

}  // namespace Vorta
