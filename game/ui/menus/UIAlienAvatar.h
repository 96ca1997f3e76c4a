#pragma once

#include <memory>
#include <string>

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

class UILevelCompleteExperienceElementController;

// An alien's portrait with its level, points, item and experience bar. Its owner hands it the
// alien's records and picture; the portrait shows the picture once both the image and a
// picture are set. Without a current level record every step leaves the widgets as they are;
// without a player record the alien counts as holding 1000 experience. At the alien's highest
// level the bar is full and the level-up mark keeps its state. An equipped item the catalogue
// lacks leaves the item image and the points as they are. A gain below the highest level also
// plays the gain pop-in, when it has one, over the portrait. While enabled it follows the team
// selection's item taps and reads its records again when the alien screen closes.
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
    platform::Ref<UILevelCompleteExperienceElementController> ExperienceController;
    float FinalExp = 0.f;

    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    // The bar grows one full bar per second towards EndFill.
    void Update() override;
    virtual void InitCharacterData();
    // Shows the gain `finalExp` as the bar growing from what the alien held before it.
    virtual void FillExperienceBar(float finalExp);
    // The bar without the gain `offset`, and the level-up mark.
    virtual void CheckExperienceCompleted(float offset);
    // No item or alien id: the level's defence. The portrait's alien with a defence item: the
    // defence plus the item's quantity while equipped, green when equipped and white when not.
    void SetAvatarPoints(const std::string& itemID, const std::string& alienID, bool equiped);
    void SetSprite(platform::Sprite* sprite) { Sprite = sprite; }
    void SetExperience(float offset);
    // To the next level with no experience, saved; at the highest level nothing changes.
    void UpgradeAlien(bool showPopup);
    void ShowAlienUpgraded();
    // The gain pop-in moved over the portrait and started with the gain and the picture.
    void ShowExperienceComplete();

  private:
    std::string AlienId() const;
    float Exp() const;
    float Need() const;
    // The alien's number of levels, -1 for an unknown alien.
    int Levels() const;
    bool IsReady() const;
};

}  // namespace Vorta
