#include "game/progression/StoryController.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/UIUtils.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/StoryManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StoryController, "Vorta.StoryController") {
    type.Field("PageContainer", &Vorta::StoryController::PageContainer);
    type.Field("StorySoundController", &Vorta::StoryController::StorySoundController);
}

namespace Vorta {

using PlexaRunnerEngine::Debug;

void StoryController::Init(bool forceLoad) {
    if (IsInitialized() && !forceLoad) return;
    CurrentStory = nullptr;
    UIBaseController::Init(forceLoad);
}

void StoryController::InitControllers(bool forceLoad) {
    if (auto* sounds = StorySoundController.Get()) sounds->Init(forceLoad);
}

bool StoryController::ShowStory(const std::string& storyId) {
    Vorta::StoryManager* stories = VortaGameManager::Instance()->StoryManager();
    Story* prefab = stories ? stories->GetStory(storyId) : nullptr;
    if (!prefab) {
        Debug::LogWarning("[StoryController] Unable to show story: " + storyId);
        return false;
    }
    return ShowStory(prefab);
}

bool StoryController::ShowStory(Story* prefab) {
    if (!prefab) {
        Debug::LogWarning("[StoryController] Unable to show story");
        return false;
    }
    Story* story = platform::Object::Instantiate(prefab);
    CurrentStory = story;
    PlexaRunnerEngine::UIUtils::PlaceStretched(story->transform(),
                                               PageContainer ? PageContainer.Get() : transform());
    story->StoryController = this;
    story->Init(false);
    story->Show();
    return story->CurrentPage != nullptr;
}

}  // namespace Vorta
