/*
 * Shows a collectible item's picture, its amount and a mark for being equipped. Three events of
 * the team selection screen keep it current: an item change and a member selection both run
 * through the item change handler, which sets the mark and then refreshes the rest, while a plain
 * item selection only refreshes. The item's data must be set first, since without it the refresh
 * does nothing.
 */
#include "game/ui/menus/UICollectibleItemAvatar.h"

#include <string>

#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"
#include "game/ui/menus/UIHUDTeamSelectionController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UICollectibleItemAvatar, "Vorta.UICollectibleItemAvatar") {
    using Vorta::UICollectibleItemAvatar;
    type.Field("Avatar", &UICollectibleItemAvatar::Avatar);
    type.Field("Background", &UICollectibleItemAvatar::Background);
    type.Field("Image", &UICollectibleItemAvatar::Image);
    type.Field("ImageOn", &UICollectibleItemAvatar::ImageOn);
    type.Field("AmountCounter", &UICollectibleItemAvatar::AmountCounter);
    type.Field("Sprite", &UICollectibleItemAvatar::Sprite);
}

namespace Vorta {

using Selection = UIHUDTeamSelectionController;

void UICollectibleItemAvatar::InitControllers(bool /*forceLoad*/) {
    InitItemsData();
    if (Avatar && Sprite) Avatar->SetSprite(Sprite.Get());
}

void UICollectibleItemAvatar::BindEvents() {
    Selection::OnChangeItemSelected.Subscribe(
        this, &UICollectibleItemAvatar::UIHUDTeamSelectionController_OnChangeItemSelected);
    Selection::OnTeamMemberSelected.Subscribe(
        this, &UICollectibleItemAvatar::UIHUDTeamSelectionController_OnTeamMemberSelected);
    Selection::OnItemSelected.Subscribe(
        this, &UICollectibleItemAvatar::UIHUDTeamSelectionController_OnItemSelected);
}

// Removes exactly the three subscriptions made in BindEvents; the two lists have to change
// together.
void UICollectibleItemAvatar::UnBindEvents() {
    Selection::OnChangeItemSelected.Unsubscribe(
        this, &UICollectibleItemAvatar::UIHUDTeamSelectionController_OnChangeItemSelected);
    Selection::OnTeamMemberSelected.Unsubscribe(
        this, &UICollectibleItemAvatar::UIHUDTeamSelectionController_OnTeamMemberSelected);
    Selection::OnItemSelected.Unsubscribe(
        this, &UICollectibleItemAvatar::UIHUDTeamSelectionController_OnItemSelected);
}

void UICollectibleItemAvatar::InitItemsData() {
    if (!CollectibleItemData) return;
    // An item with usages left or one that is equipped is drawn opaque. Only alpha is replaced, so
    // the image keeps its tint.
    if (Image && (CollectibleItemData->MaxUsages > 0 || CollectibleItemData->IsEquipped)) {
        platform::Color colour = Image->color();
        colour.a = 1.f;
        Image->SetColor(colour);
    }
    if (AmountCounter) {
        AmountCounter->gameObject()->SetActive(true);
        // The count is shown at zero too, as "x0".
        AmountCounter->SetText("x" + std::to_string(CollectibleItemData->MaxUsages));
    }
}

void UICollectibleItemAvatar::UIHUDTeamSelectionController_OnChangeItemSelected(
    const std::string& itemId, const std::string& /*characterId*/, bool equipped) {
    if (CollectibleItemData && ImageOn) {
        // Each subscribed tile hears the same event. For a tile with id "A", equipping "A" lights
        // the mark, while equipping "B" or taking "A" off puts it out.
        const bool mine = CollectibleItemData->Id == itemId;
        if (mine) CollectibleItemData->IsEquipped = equipped;
        ImageOn->gameObject()->SetActive(mine && equipped);
    }
    // Comes after the flag is updated, so an item just equipped with no usages left is already
    // drawn opaque.
    InitItemsData();
}

void UICollectibleItemAvatar::UIHUDTeamSelectionController_OnTeamMemberSelected(
    const std::string& text) {
    // The text is used as an item id: a filled one marks the matching tile as equipped, and an
    // empty one passes false, which turns the mark off on each tile that has data and a mark
    // image.
    UIHUDTeamSelectionController_OnChangeItemSelected(text, "", !text.empty());
}

void UICollectibleItemAvatar::UIHUDTeamSelectionController_OnItemSelected() {
    InitItemsData();
}

}  // namespace Vorta
