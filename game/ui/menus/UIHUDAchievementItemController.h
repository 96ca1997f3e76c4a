#pragma once

#include "game/progression/ArchievementsData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
class GameObject;
}

namespace Vorta {

// One row of the achievements list: title, description (the amount filled in), picture,
// progress bar and "progress / amount", and the completed background when the player record
// lists the achievement. Every widget is optional; a picture the atlas lacks leaves the image.
class UIHUDAchievementItemController : public platform::Behaviour {
    PLATFORM_TYPE(UIHUDAchievementItemController, platform::Behaviour)

  public:
    static constexpr const char* PROGRESS_FORMAT = "{0} / {1}";

    platform::Ref<platform::Text> Title;
    platform::Ref<platform::Text> Description;
    platform::Ref<platform::GameObject> CompletedBG;
    platform::Ref<platform::Image> ImageAchievement;
    platform::Ref<platform::Image> ProgressFillImage;
    platform::Ref<platform::Text> ProgressText;
    bool isCompleted = false;

    virtual void Init(const ArchievementsData& data);

  private:
    void ShowPicture(const ArchievementsData& data);
    void ShowProgress(const ArchievementsData& data);
};

}  // namespace Vorta
