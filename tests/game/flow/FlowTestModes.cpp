/*
 * Doubles that count their starts: the menu one only notes the time, while the run one applies its
 * initial data before raising the started event.
 */
#include "game/flow/FlowTestModes.h"

#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::testing::MenuDouble, "Tests.MenuDouble") {}
PLATFORM_REGISTER(Vorta::testing::RunDouble, "Tests.RunDouble") {}

namespace Vorta::testing {

void MenuDouble::StartGameMode() {
    ++starts;
    startedAt = platform::Time::time();
}

void RunDouble::StartGameMode() {
    ++starts;
    VortaGameManager::Instance()->ApplyInitialData(this);
    RaiseOnGameModeStarted();
}

}  // namespace Vorta::testing
