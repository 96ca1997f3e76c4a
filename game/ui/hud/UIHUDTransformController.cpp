/*
 * Turns a tap on a button into a request to the stored transformation manager, so Init has to run
 * before a tap can do anything. Init also gives the avatar its character id, and the base Init
 * then leads to InitControllers, which loads the avatar and puts the arrow away.
 */
#include "game/ui/hud/UIHUDTransformController.h"

#include "game/flow/VortaPlayerManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::UIHUDTransformController, "Vorta.UIHUDTransformController") {
    using Vorta::UIHUDTransformController;
    type.Field("AlienPosition", &UIHUDTransformController::AlienPosition);
    type.Field("PortraitController", &UIHUDTransformController::PortraitController);
    type.Field("RandomTransform", &UIHUDTransformController::RandomTransform);
    type.Field("Avatar", &UIHUDTransformController::Avatar);
    type.Field("Arrow", &UIHUDTransformController::Arrow);
    type.Method("TransformIntoAlien", &UIHUDTransformController::TransformIntoAlien);
}

namespace Vorta {

UIHUDTransformController::AlienSelectionPosition UIHUDTransformController::RandomPosition() {
    // The upper bound is exclusive: the draw gives 0, 1 or 2, one value for each team position.
    return static_cast<AlienSelectionPosition>(platform::Random::Range(0, 3));
}

void UIHUDTransformController::Init(Vorta::TransformationManager* transformationManager,
                                    bool forceLoad) {
    TransformationManager = transformationManager;
    // The id has to be in place before the base Init, because InitControllers then initialises the
    // avatar from it.
    if (Avatar && transformationManager)
        Avatar->CharacterDataId = transformationManager->GetCharacterAtPosition(AlienPosition);
    UIBaseController::Init(forceLoad);
}

void UIHUDTransformController::InitControllers(bool forceLoad) {
    if (Avatar) Avatar->Init(forceLoad);
    SetArrow(false);
}

void UIHUDTransformController::SetShowed(bool showed) {
    gameObject()->SetActive(showed);
}

void UIHUDTransformController::SetArrow(bool showed) {
    if (Arrow) Arrow->SetActive(showed);
}

void UIHUDTransformController::TransformIntoAlien() {
    Vorta::TransformationManager* device = TransformationManager.Get();
    if (!device) return;
    // Drawn once per tap and kept, so the portrait and the transformation request name the same
    // position.
    const AlienSelectionPosition position = RandomTransform ? RandomPosition() : AlienPosition;
    auto* players = VortaPlayerManager::Instance();
    // Without a player manager the hero counts as alive and the portrait is updated. A dead hero
    // only skips the portrait; the request below still goes to the manager.
    if (PortraitController && !(players && players->IsDied()))
        PortraitController->ShowPortrait(device->GetCharacterAtPosition(position));
    device->TransformIntoAlien(position, RandomTransform);
}

}  // namespace Vorta
