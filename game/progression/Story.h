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
    static platform::Event<Story*> OnStorySkipped;
    static platform::Event<Story*> OnStoryFinished;
    static platform::Event<Story*> OnStoryHidden;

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
    // The page on show finishes and the next one appears; after the last the story finishes.
    virtual void GoToNextPage();
    virtual void SkipPage();
    virtual void SkipCurrentCell();
    // The page on show is skipped, then the story finishes.
    virtual void Skip();
    virtual void Finish();
    virtual void Hide();
};

}  // namespace Vorta
