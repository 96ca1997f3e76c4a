/*
 * Hands this object's camera to the pop-up manager on Awake; without a manager it does nothing,
 * and PopUpManager::SetCamera searches for the camera later.
 */
#include "PlexaRunnerEngine/ui/UICamera.h"

#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(PlexaRunnerEngine::UICamera, "PlexaRunnerEngine.UICamera") {}

namespace PlexaRunnerEngine {

void UICamera::Awake() {
    if (auto* manager = PopUpManager::Instance())
        manager->UiCamera = GetComponent<platform::Camera>();
}

}  // namespace PlexaRunnerEngine
