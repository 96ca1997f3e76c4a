#pragma once

#include "PlexaRunnerEngine/data/ScriptableEnum.h"

namespace PlexaRunnerEngine {

// The enemy types as a data asset, the same list as EnemyType.
class EnemyTypeEnum : public ScriptableEnum<EnemyTypeEnum> {
    PLATFORM_TYPE(EnemyTypeEnum, ScriptableEnum<EnemyTypeEnum>)

    static constexpr int Base = 0;
    static constexpr int Flyer = 1;
    static constexpr int BaseShooter = 2;
    static constexpr int FlyerShooter = 3;
};

}  // namespace PlexaRunnerEngine
