#pragma once

#include "PlexaRunnerEngine/data/ConditionComponent.h"
#include "PlexaRunnerEngine/data/LoseConditionData.h"

namespace PlexaRunnerEngine {

// A level's lose condition as authored on a level template.
class LoseCondition : public ConditionComponent<LoseConditionData> {
    PLATFORM_TYPE(LoseCondition, ConditionComponent<LoseConditionData>)
};

}  // namespace PlexaRunnerEngine
