/*
 * Starts the level with the hero already transformed. The HUD is opened first if it is not there
 * yet, then the device gets its team, the buttons are rebuilt from it, and the transformation
 * starts with its time and options. Gestures go off last.
 */
#include "game/track/SpecialActionsInitLevel002.h"

#include "game/aliens/TransformationContainerOptions.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/ui/base/UIWindowController.h"
#include "game/ui/hud/UIHUDTransformContainerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel002, "Vorta.SpecialActionsInitLevel002") {
    using Vorta::SpecialActionsInitLevel002;
    type.Field("AlienToTansform", &SpecialActionsInitLevel002::AlienToTansform);
    type.Field("AditionalTransformationTime",
               &SpecialActionsInitLevel002::AditionalTransformationTime);
}

namespace Vorta {

void SpecialActionsInitLevel002::StartLevelAction() {
    // The type needs its namespace here because the method of the same name hides it.
    Vorta::TransformationManager* device = TransformationManager();
    VortaGameManager* game = VortaGameManager::Instance();
    if (auto* mode = game ? game->CurrentGameplayGameMode() : nullptr; mode && !mode->UIHUDGameplay)
        mode->ShowGameplayHUD();
    // The HUD stays open on this exit, but team and gestures are left untouched.
    if (!device || AlienToTansform.empty()) return;
    // The team must be in place before the buttons read the device.
    device->CharactersTeam = {AlienToTansform, SECOND_ALIEN, THIRD_ALIEN};
    // The buttons were set up for the team the level replaced; the device is still hidden then.
    if (auto* buttons =
            platform::World::Current().FindObjectOfType<UIHUDTransformContainerController>(true))
        buttons->Init(device, true);
    device->StartTransformed(AlienToTansform);
    device->SetCurrentTransformationTime(AditionalTransformationTime);
    device->SetOptions(static_cast<int>(TransformationContainerOptions::ShowCenter), true, false);
    DisableHeroGestures();
}

}  // namespace Vorta
