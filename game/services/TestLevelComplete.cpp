/*
 * Offers level shortcuts in two ways: keys that call the actions directly, and a triple tap that
 * shows Canvas. CheckTouches times the current touch and starts Check, which decides after a short
 * wait; touch1 carries the tap from one to the other.
 */
#include "game/services/TestLevelComplete.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/flow/VortaGameManager.h"
#include "game/ui/menus/UI_DebugMagic.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::TestLevelComplete, "Vorta.TestLevelComplete") {
    using Vorta::TestLevelComplete;
    type.Field("Canvas", &TestLevelComplete::Canvas);
    type.Method("CompleteLevel", &TestLevelComplete::CompleteLevel);
    type.Method("UnlockAllLevels", &TestLevelComplete::UnlockAllLevels);
    type.Method("Quit", &TestLevelComplete::Quit);
}

namespace Vorta {

void TestLevelComplete::Update() {
    if (!PlexaRunnerEngine::Debug::isDebugBuild()) return;
    CheckTouches();
    if (platform::Input::GetKeyUp("e")) CompleteLevel();
    if (platform::Input::GetKeyUp("a")) UnlockAllLevels();
    if (platform::Input::GetKeyUp("[1]"))
        UI_DebugMagic::UnLockLevelsUntilLevelId(FIRST_CHAPTER_LAST_LEVEL);
}

void TestLevelComplete::CheckTouches() {
    if (platform::Input::touchCount() == 0) {
        touchDuration = 0.f;
        return;
    }
    // Adds up frame times while a finger is down and restarts from 0 once none is, so a long hold
    // exceeds TAP_TIME and is not taken as a tap.
    touchDuration += platform::Time::deltaTime();
    touch1 = platform::Input::GetTouch(0);
    if (platform::IsTouchOver(touch1.phase) && touchDuration < TAP_TIME) StartRoutine(Check());
}

platform::Routine TestLevelComplete::Check() {
    co_await platform::WaitForSeconds{CHECK_DELAY};
    // touch1 is read after the wait, so a newer tap made meanwhile supplies the count. It must be
    // exactly 3.
    if (touch1.tapCount == 3 && Canvas) Canvas->SetActive(true);
}

void TestLevelComplete::CompleteLevel() {
    HideCanvas();
    platform::Require(VortaGameManager::Instance())->LevelCompleted(std::nullopt);
}

void TestLevelComplete::UnlockAllLevels() {
    HideCanvas();
    UI_DebugMagic::UnLockAllLevels();
}

// Only closes the canvas; the application keeps running.
void TestLevelComplete::Quit() {
    HideCanvas();
}

void TestLevelComplete::HideCanvas() {
    // Canvas may be unset, and the key shortcuts still work without it.
    if (Canvas) Canvas->SetActive(false);
}

}  // namespace Vorta
