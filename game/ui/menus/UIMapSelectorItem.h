#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace platform {
class GameObject;
}

namespace Vorta {

class VortaLevelManager;

// One adventure's card in the selector: its number and title, a banner and cinematic button
// that follow the map's lock, the stars won out of those the adventure offers, and no card at
// all when the adventure starts above the configuration's top level. A Chapter that is not a
// number hides the stars counter (logged). Every widget is optional.
class UIMapSelectorItem : public UIBaseController {
    PLATFORM_TYPE(UIMapSelectorItem, UIBaseController)

  public:
    static constexpr const char* kChapterNumberPrefix = "Adventure ";
    static constexpr const char* kStarsFormat = "{0}/{1}";

    platform::Ref<platform::Text> ChapterNumber;
    platform::Ref<platform::Text> ChapterTitle;
    platform::Ref<platform::Image> ChapterBanner;
    platform::Ref<platform::Sprite> DisableSprite;
    platform::Ref<platform::Sprite> EnabledSprite;
    platform::Ref<platform::Text> StarsCounter;
    platform::Ref<platform::GameObject> CinematicButton;
    // The adventure's number in decimal, also its map's id.
    std::string Chapter;
    std::string ChapterTitleKey;
    std::string FirstLevelId;
    platform::Ref<VortaLevelManager> LevelManager;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    // Whether the adventure's map is unlocked.
    virtual bool Select();
    virtual void InitBanner();
    virtual void InitStarsCounter() {}
    virtual void InitCinematic(std::string cinematicId);
    virtual void CheckIfAdventureIsPublished();

  private:
    void ShowStars();
};

}  // namespace Vorta
