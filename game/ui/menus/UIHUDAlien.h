#pragma once

#include <memory>
#include <string>

#include "game/aliens/CharacterAvatarType.h"
#include "game/ui/base/UIBaseController.h"
#include "game/ui/menus/UIAlienAvatar.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace PlexaRunnerEngine {
class CharacterLevelData;
class CharacterManager;
class PlayerCharacterLevelData;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class CharacterAvatarManager;

// One alien's portrait on a team screen or a transformation button: it loads the alien's
// records and hands them, with the alien's picture of AvatarType, to its avatar. Without an
// avatar among its children, or without the managers, the steps that need them are skipped;
// an id without a picture leaves the avatar's picture as it is.
class UIHUDAlien : public UIBaseController {
    PLATFORM_TYPE(UIHUDAlien, UIBaseController)

  public:
    // Found among the children when not set.
    platform::Ref<UIAlienAvatar> Avatar;
    std::string CharacterDataId;
    // The picture of a disabled alien.
    platform::Ref<platform::Sprite> AlienLockImage;
    platform::Ref<platform::Button> AlienButton;
    CharacterAvatarType AvatarType = CharacterAvatarType::TeamSelectionLittle;
    std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> CharacterLevelData;
    std::shared_ptr<PlexaRunnerEngine::PlayerCharacterLevelData> PlayerCharacterLevelData;
    platform::Ref<PlexaRunnerEngine::CharacterManager> CharacterManager;
    platform::Ref<Vorta::CharacterAvatarManager> CharacterAvatarManager;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    virtual void LoadCharacterData(bool forceLoad);
    // None without the avatar manager or a picture of the id.
    virtual platform::Sprite* LoadAvatarSprite();
    virtual void LoadAvatarData(bool forceLoad);
    // Dims the portrait of an alien already in the team.
    virtual void CheckAlienSelected();
};

}  // namespace Vorta
