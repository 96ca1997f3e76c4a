/*
 * Polls the keyboard in Update and passes a press of A to the achievements manager; the build
 * check comes first, so other builds never read the key.
 */
#include "game/services/TestAchievement.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/progression/ArchievementsManager.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

PLATFORM_REGISTER(Vorta::TestAchievement, "Vorta.TestAchievement") {}

namespace Vorta {

void TestAchievement::Update() {
    if (!PlexaRunnerEngine::Debug::isDebugBuild() || !platform::Input::GetKeyDown("a")) return;
    platform::Require(ArchievementsManager::Instance())->TestAchievement();
}

}  // namespace Vorta
