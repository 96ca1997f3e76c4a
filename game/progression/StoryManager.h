#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/progression/Story.h"
#include "game/progression/StoryController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The story scene's catalogue of story templates, shown through its story screen.
class StoryManager : public platform::Behaviour {
    PLATFORM_TYPE(StoryManager, platform::Behaviour)

    std::string BasePath = "Cinematics/";
    bool IsInitialized = false;
    std::vector<std::string> StoryPathList;
    // Story id to template name; each name is its own id.
    std::map<std::string, std::string> Stories;
    platform::Ref<Vorta::StoryController> StoryController;

    virtual void Init(bool forceInit);
    virtual void LoadStories();
    // The template of a known id, else none.
    virtual Story* GetStory(const std::string& storyId);
    // False, logged, when nothing could be shown.
    virtual bool ShowStory(const std::string& storyId);
    virtual void SkipCurrentStory();
    // What the story scene loaded goes with it.
    void OnDestroy() override;
};

}  // namespace Vorta
