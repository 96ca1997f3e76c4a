#pragma once

#include <string>
#include <vector>

#include "game/progression/StoryPage.h"
#include "game/progression/StoryPageData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

class StoryController;

// A story comic: its pages, shown one at a time, and the music it plays.
class Story : public platform::Behaviour {
    PLATFORM_TYPE(Story, platform::Behaviour)

    static platform::Event<Story*> OnStoryShowed;
    static platform::Event<Story*> OnStoryFinished;

    std::string Id;
    bool IsInitialized = false;
    bool IsActive = false;
    std::vector<StoryPageData> PagesList;
    std::string StoryMusicId;
    platform::Ref<Vorta::StoryController> StoryController;
    std::vector<platform::Ref<StoryPage>> PageCache;
    int CurrentPageId = 0;
    platform::Ref<StoryPage> CurrentPage;

    virtual void Init(bool forceInit);
    // A page that does not load is left out.
    virtual void LoadPages();
    virtual void PlayMusicLoop();
    virtual void Show();
    // None when the story has no page at the current index.
    virtual StoryPage* ShowPage();
    virtual void Finish();
};

}  // namespace Vorta
