/*
 * Polls key S every frame and, once every guard has passed, has the game manager's story manager
 * show the configured story.
 */
#include "game/services/TestStory.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/StoryManager.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/loop/Application.h"

PLATFORM_REGISTER(Vorta::TestStory, "Vorta.TestStory") {
    type.Field("IsEnabled", &Vorta::TestStory::IsEnabled);
    type.Field("StoryId", &Vorta::TestStory::StoryId);
}

namespace Vorta {

void TestStory::Update() {
    // The key is read last: a disabled instance, a player build or a release build returns before
    // any input is polled.
    if (!IsEnabled || !platform::Application::isEditor() ||
        !PlexaRunnerEngine::Debug::isDebugBuild() || !platform::Input::GetKeyDown("s"))
        return;
    platform::Require(platform::Require(VortaGameManager::Instance())->StoryManager())
        ->ShowStory(StoryId);
}

}  // namespace Vorta
