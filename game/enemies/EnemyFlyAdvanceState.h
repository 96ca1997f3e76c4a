#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// A flyer dropping in from above: down at its advance speed until 4 above where the hero stood
// as it started, then resting.
class EnemyFlyAdvanceState : public PlexaRunnerEngine::EnemyState {
    PLATFORM_TYPE(EnemyFlyAdvanceState, PlexaRunnerEngine::EnemyState)

  public:
    float FlySpeed = 0.f;
    // Carried by the templates; the drop ends by the hero's height instead.
    float FlyHeight = 100.f;
    platform::Vector3 FinalPosition{0.f};

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
