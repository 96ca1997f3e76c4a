#pragma once

#include "game/progression/MissionController.h"
#include "game/progression/VortaWinConditionType.h"
#include "platform/core/Ref.h"

namespace Vorta {

// One row of the tracker factory: the template that tracks a kind of win condition.
struct MissionControllerData {
    VortaWinConditionType MissionType = VortaWinConditionType::None;
    platform::Ref<MissionController> ControllerPrefab;
};

}  // namespace Vorta
