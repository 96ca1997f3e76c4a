/*
 * Registers the scene name and the switch method under string names, writes the target scene's
 * name on the first child text at start and loads that scene when asked.
 */
#include "game/ui/menus/ChangeScene.h"

#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

PLATFORM_REGISTER(Vorta::ChangeScene, "Vorta.ChangeScene") {
    type.Field("TargetScene", &Vorta::ChangeScene::TargetScene);
    type.Method("SwitchScene", &Vorta::ChangeScene::SwitchScene);
}

namespace Vorta {

void ChangeScene::Start() {
    if (auto* label = GetComponentInChildren<platform::Text>()) label->SetText(TargetScene);
}

void ChangeScene::SwitchScene() {
    platform::SceneManager::LoadScene(TargetScene);
}

}  // namespace Vorta
