#include "game/ui/menus/UIAlienAvatar.h"

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIAlienAvatar, "Vorta.UIAlienAvatar") {
    using Vorta::UIAlienAvatar;
    type.Field("Avatar", &UIAlienAvatar::Avatar);
    type.Field("Background", &UIAlienAvatar::Background);
    type.Field("Level", &UIAlienAvatar::Level);
    type.Field("ExperienceBar", &UIAlienAvatar::ExperienceBar);
    type.Field("LastExperienceBar", &UIAlienAvatar::LastExperienceBar);
    type.Field("HitPoints", &UIAlienAvatar::HitPoints);
    type.Field("HealthPoints", &UIAlienAvatar::HealthPoints);
    type.Field("LevelUpImage", &UIAlienAvatar::LevelUpImage);
    type.Field("AlienName", &UIAlienAvatar::AlienName);
    type.Field("ItemImage", &UIAlienAvatar::ItemImage);
    type.Field("FillSpeed", &UIAlienAvatar::FillSpeed);
}

namespace Vorta {

void UIAlienAvatar::InitControllers(bool /*forceLoad*/) {
    if (Avatar && Sprite) Avatar->SetSprite(Sprite.Get());
}

}  // namespace Vorta
