/*
 * Ties the item badge to the two transformation events. The start handler goes from the
 * character's id to its player record, takes the first id in that record's inventory, shows the
 * container and then sets the picture. The end handler hides the container without looking at the
 * record. Both go through ShowContainer, which sets the animator's trigger and the image's active
 * state together. BindEvents and UnBindEvents name the same two handlers, so a handler added to
 * one belongs in the other too.
 */
#include "game/ui/hud/UIHUDCollectibleItemController.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/ItemData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/services/SpriteProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDCollectibleItemController, "Vorta.UIHUDCollectibleItemController") {
    type.Field("ItemImage", &Vorta::UIHUDCollectibleItemController::ItemImage);
}

namespace Vorta {

void UIHUDCollectibleItemController::BindEvents() {
    TransformationManager::OnTransformationStart.Subscribe(
        this, &UIHUDCollectibleItemController::HandleOnTransformationStart);
    TransformationManager::OnTransformationEnds.Subscribe(
        this, &UIHUDCollectibleItemController::HandleOnTransformationEnds);
}

void UIHUDCollectibleItemController::UnBindEvents() {
    TransformationManager::OnTransformationStart.Unsubscribe(
        this, &UIHUDCollectibleItemController::HandleOnTransformationStart);
    TransformationManager::OnTransformationEnds.Unsubscribe(
        this, &UIHUDCollectibleItemController::HandleOnTransformationEnds);
}

void UIHUDCollectibleItemController::HandleOnTransformationStart(
    PlexaRunnerEngine::GameCharacter* character) {
    auto* players = VortaPlayerManager::Instance();
    if (!character || !players) return;
    auto record = players->GetPlayerCharacter(character->Id);
    // Leaving here touches nothing, so the badge keeps the state it already had.
    if (!record || !record->Inventory || record->Inventory->empty()) return;
    ShowContainer(true);
    auto* items = PlexaRunnerEngine::ItemsManager::Instance();
    // Without an items manager a null item is passed; SetItemEquipableImage then returns early and
    // the container, already shown, keeps its last picture.
    SetItemEquipableImage(items ? items->GetItem(record->Inventory->front()) : nullptr);
}

void UIHUDCollectibleItemController::HandleOnTransformationEnds(
    PlexaRunnerEngine::GameCharacter* character) {
    if (character) ShowContainer(false);
}

void UIHUDCollectibleItemController::SetItemEquipableImage(
    const std::shared_ptr<PlexaRunnerEngine::ItemData>& item) {
    auto* sprites = SpriteProvider::Instance();
    if (!item || !ItemImage || !sprites) return;
    if (platform::Sprite* sprite = sprites->GetAtlasSprite(SpriteAtlas::Items, item->ImagePath))
        ItemImage->SetOverrideSprite(sprite);
}

void UIHUDCollectibleItemController::ShowContainer(bool show) {
    if (Animator) {
        // Enabled before the trigger is set, so an animator that was switched off can play it.
        Animator->SetEnabled(true);
        Animator->SetTrigger(show ? ANIM_TRIGGER_IN : ANIM_TRIGGER_OUT);
    }
    if (ItemImage) ItemImage->gameObject()->SetActive(show);
}

}  // namespace Vorta
