#pragma once

#include "platform/input/ScreenRaycaster.h"
#include "platform/render/Camera.h"

namespace PlexaRunnerEngine {

// Puts `camera` last in the ray caster's list unless it is in it already: cameras are only
// ever added, and each is tried once.
void AddCameraOnce(platform::ScreenRaycaster& raycaster, platform::Camera& camera);

}  // namespace PlexaRunnerEngine
