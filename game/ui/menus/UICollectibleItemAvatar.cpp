#include "game/ui/menus/UICollectibleItemAvatar.h"

#include <string>

#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"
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

void UICollectibleItemAvatar::InitControllers(bool /*forceLoad*/) {
    InitItemsData();
    if (Avatar && Sprite) Avatar->SetSprite(Sprite.Get());
}

void UICollectibleItemAvatar::InitItemsData() {
    if (!CollectibleItemData) return;
    if (Image && (CollectibleItemData->MaxUsages > 0 || CollectibleItemData->IsEquipped)) {
        platform::Color colour = Image->color();
        colour.a = 1.f;
        Image->SetColor(colour);
    }
    if (AmountCounter) {
        AmountCounter->gameObject()->SetActive(true);
        AmountCounter->SetText("x" + std::to_string(CollectibleItemData->MaxUsages));
    }
}

}  // namespace Vorta
