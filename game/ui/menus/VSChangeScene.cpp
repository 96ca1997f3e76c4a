/*
 * Loads one of two fixed scenes, each through its own registered method that takes no argument.
 */
#include "game/ui/menus/VSChangeScene.h"

#include "game/flow/SceneEnum.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VSChangeScene, "Vorta.VSChangeScene") {
    type.Method("ChangeScene1", &Vorta::VSChangeScene::ChangeScene1);
    type.Method("ChangeScene2", &Vorta::VSChangeScene::ChangeScene2);
}

namespace Vorta {

void VSChangeScene::ChangeScene1() {
    // The enum value is passed as the scene number, so SceneEnum must match the numbers
    // SceneManager uses.
    platform::SceneManager::LoadScene(static_cast<int>(SceneEnum::PreSplash));
}

void VSChangeScene::ChangeScene2() {
    platform::SceneManager::LoadScene(static_cast<int>(SceneEnum::Splash));
}

}  // namespace Vorta
