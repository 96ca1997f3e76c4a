#pragma once

#include <memory>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace PlexaRunnerEngine {
class CharacterLevelData;
class PlayerCharacterLevelData;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// An alien's portrait with its level, points, item and experience bar. Its owner hands it the
// alien's records and picture; the portrait shows the picture once both the image and a
// picture are set.
class UIAlienAvatar : public UIBaseController {
    PLATFORM_TYPE(UIAlienAvatar, UIBaseController)

  public:
    platform::Ref<platform::Image> Avatar;
    platform::Ref<platform::Image> Background;
    platform::Ref<platform::Text> Level;
    platform::Ref<platform::Image> ExperienceBar;
    // The bar's fill before this run.
    platform::Ref<platform::Image> LastExperienceBar;
    // Attack points.
    platform::Ref<platform::Text> HitPoints;
    // Defence points.
    platform::Ref<platform::Text> HealthPoints;
    platform::Ref<platform::Image> LevelUpImage;
    platform::Ref<platform::Text> AlienName;
    platform::Ref<platform::Image> ItemImage;
    float FillSpeed = 0.01f;
    // The alien's current level record and the player's record of it, set by the owner.
    std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> CharacterLevelData;
    std::shared_ptr<PlexaRunnerEngine::PlayerCharacterLevelData> PlayerCharacterLevelData;
    bool StartToFill = false;
    float StartFill = 0.f;
    float EndFill = 0.f;
    platform::Ref<platform::Sprite> Sprite;
    bool StopFill = false;
    bool ReadyToUpgrade = false;
    float FinalExp = 0.f;

    void InitControllers(bool forceLoad) override;
    void SetSprite(platform::Sprite* sprite) { Sprite = sprite; }
};

}  // namespace Vorta
