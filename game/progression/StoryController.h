#pragma once

#include <string>

#include "game/progression/Story.h"
#include "game/progression/StorySoundController.h"
#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Vorta {

// The story screen: places a story under its page container and shows it.
class StoryController : public UIBaseController {
    PLATFORM_TYPE(StoryController, UIBaseController)

    platform::Ref<platform::Transform> PageContainer;
    platform::Ref<Vorta::StorySoundController> StorySoundController;
    platform::Ref<Story> CurrentStory;
    // A story is skipped once per screen.
    bool StorySkiped = false;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    // False when the id names no story or the story has no page to show.
    virtual bool ShowStory(const std::string& storyId);
    virtual bool ShowStory(Story* prefab);
    // The screen's controls.
    virtual void SkipCurrentStory();
    virtual void FinishCurrentStory();
    virtual void HideCurrentStory();
    virtual void GoToNextPage();
    virtual void SkipCurrentCell();
};

}  // namespace Vorta
