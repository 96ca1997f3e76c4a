/*
 * Appends a camera after a linear search for an equal reference, so repeated calls with the same
 * camera add at most one entry.
 */
#include "PlexaRunnerEngine/input/RaycastCameras.h"

#include <algorithm>

namespace PlexaRunnerEngine {

void AddCameraOnce(platform::ScreenRaycaster& raycaster, platform::Camera& camera) {
    auto& cameras = raycaster.cameras;
    const platform::Ref<platform::Component> entry(&camera);
    if (std::find(cameras.begin(), cameras.end(), entry) == cameras.end()) cameras.push_back(entry);
}

}  // namespace PlexaRunnerEngine
