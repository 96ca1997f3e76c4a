#pragma once

#include "PlexaRunnerEngine/data/ConditionComponent.h"
#include "PlexaRunnerEngine/data/WinConditionData.h"

namespace PlexaRunnerEngine {

// A level's win condition as authored on a level template.
class WinCondition : public ConditionComponent<WinConditionData> {
    PLATFORM_TYPE(WinCondition, ConditionComponent<WinConditionData>)
};

}  // namespace PlexaRunnerEngine
