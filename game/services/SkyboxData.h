#pragma once

#include <string>

#include "game/services/SkyboxType.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// One environment of the skybox list: its template below the base path and the offset the
// created skybox keeps from the hero.
struct SkyboxData {
    SkyboxType Type = SkyboxType::Main;
    std::string Path;
    platform::Vector3 Offset{0.f, 0.f, 0.f};
};

}  // namespace Vorta
