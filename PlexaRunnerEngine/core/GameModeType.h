#pragma once

namespace PlexaRunnerEngine {

// The kind of a game mode as the framework knows it; the game's own list repeats these values.
enum class GameModeType : int {
    None = 0,
    Splash = 1,
    Menu = 2,
    Gameplay = 3,
    GameplayInfinite = 4
};

}  // namespace PlexaRunnerEngine
