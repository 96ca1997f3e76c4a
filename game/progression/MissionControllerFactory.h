#pragma once

#include <vector>

#include "game/progression/MissionController.h"
#include "game/progression/MissionControllerData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Vorta {

// Makes the tracker of a kind of win condition from its template.
class MissionControllerFactory : public platform::Behaviour {
    PLATFORM_TYPE(MissionControllerFactory, platform::Behaviour)

    std::vector<MissionControllerData> MissionControllersData;
    // The factory's own transform when unset.
    platform::Ref<platform::Transform> ControllerContainer;
    bool IsInitialized = false;

    virtual void Init(bool forceInit);
    // None, logged, for a kind without a row.
    virtual MissionController* InstantiateController(int missionType);
    virtual MissionController* GetControllerPrefab(int missionType);
    virtual void ClearControllers();
};

}  // namespace Vorta
