#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

// The three-star display of one level. Its count is the current run's completed missions, or,
// without mission controllers, the stars saved for the level; a locked level always shows none
// and hides its stars. Missing images or sprites are skipped. A three-star background adds the
// run's three-star chest, so a display outside a run carries no background.
class UILevelStarsController : public UIBaseController {
    PLATFORM_TYPE(UILevelStarsController, UIBaseController)

  public:
    platform::Ref<platform::Image> Star01;
    platform::Ref<platform::Image> Star02;
    platform::Ref<platform::Image> Star03;
    platform::Ref<platform::Image> Background;
    platform::Ref<platform::Image> InnerImage;
    platform::Ref<platform::Sprite> ZeroStarsBackground;
    platform::Ref<platform::Sprite> OneStarBackground;
    platform::Ref<platform::Sprite> TwoStarsBackground;
    platform::Ref<platform::Sprite> ThreeStarsBackground;
    platform::Ref<platform::Sprite> StarOn;
    platform::Ref<platform::Sprite> StarOff;
    bool UseMissionControllers = true;
    std::string LevelId;
    int StarCount = 0;

    // Counts the stars, then shows them.
    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    virtual void ShowBackground(int starCount);
    virtual void ShowInnerImage(int /*starCount*/) {}
    // Switches the three star images off (or on).
    virtual void HideStars(bool hide);
    virtual void ShowStars(int starCount);
    virtual void ShowStar(platform::Image* image, bool show);
    virtual void LoadStarCount();
};

}  // namespace Vorta
