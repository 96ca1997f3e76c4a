#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace PlexaRunnerEngine {

// One distance band of a level-of-detail element: below `MaxDistance` its child object shows.
class LODConfig : public platform::Behaviour {
    PLATFORM_TYPE(LODConfig, platform::Behaviour)

    float MaxDistance = 0.f;
    platform::Ref<platform::Transform> LODTransform;

    // By distance, nearest band first; 1 for no other band.
    virtual int CompareTo(const LODConfig* other) const;
    virtual void EnableLOD();
    virtual void DisableLOD();
};

}  // namespace PlexaRunnerEngine
