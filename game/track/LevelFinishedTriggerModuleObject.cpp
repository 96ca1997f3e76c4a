/*
 * Stops the main camera's follow component, then reports the level as completed. A missing camera
 * or follower is skipped, while the game manager is demanded through Require.
 */
#include "game/track/LevelFinishedTriggerModuleObject.h"

#include <optional>

#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(Vorta::LevelFinishedTriggerModuleObject,
                  "Vorta.LevelFinishedTriggerModuleObject") {}

namespace Vorta {

void LevelFinishedTriggerModuleObject::LaunchTrigger() {
    // The follower is switched off first, so it is already disabled when LevelCompleted runs.
    if (platform::Camera* camera = platform::Camera::main())
        if (auto* follow = camera->gameObject()->GetComponent<PlexaRunnerEngine::FollowTarget>())
            follow->SetEnabled(false);
    platform::Require(VortaGameManager::Instance())->LevelCompleted(std::nullopt);
}

}  // namespace Vorta
