#pragma once

#include <string>

#include "game/ui/hud/MissionEventType.h"
#include "platform/core/Ref.h"

namespace Vorta {

class UIMissionController;

// One row of the HUD's notice list: the id it is shown by, its kind and the toast it places.
struct MissionTypeData {
    std::string MissionId;
    MissionEventType Type = MissionEventType::None;
    platform::Ref<UIMissionController> Prefab;
};

}  // namespace Vorta
