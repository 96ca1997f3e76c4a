#pragma once

#include "PlexaRunnerEngine/data/ScriptableEnum.h"

namespace PlexaRunnerEngine {

// The mode kinds as a data asset; value 2 is named for the map here.
class GameModeTypeEnum : public ScriptableEnum<GameModeTypeEnum> {
    PLATFORM_TYPE(GameModeTypeEnum, ScriptableEnum<GameModeTypeEnum>)

    static constexpr int None = 0;
    static constexpr int Splash = 1;
    static constexpr int Map = 2;
    static constexpr int Gameplay = 3;
    static constexpr int GameplayInfinite = 4;
};

}  // namespace PlexaRunnerEngine
