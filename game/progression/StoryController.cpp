/*
 * Turns a story id or prefab into a live story on the screen and passes the screen's controls on
 * to it. Showing by id asks StoryManager for the prefab and continues in the prefab overload,
 * which copies, places, initialises and shows it. CurrentStory links the two halves: showing sets
 * it, and a control used without it only logs a warning. Finishing or hiding a story leaves it
 * set.
 */
#include "game/progression/StoryController.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/UIUtils.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/StoryManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StoryController, "Vorta.StoryController") {
    type.Field("PageContainer", &Vorta::StoryController::PageContainer);
    using Vorta::StoryController;
    type.Field("StorySoundController", &StoryController::StorySoundController);
    // These are looked up by name, so changing a string cuts off whatever calls the method through
    // it.
    type.Method("SkipCurrentStory", &StoryController::SkipCurrentStory);
    type.Method("FinishCurrentStory", &StoryController::FinishCurrentStory);
    type.Method("HideCurrentStory", &StoryController::HideCurrentStory);
    type.Method("GoToNextPage", &StoryController::GoToNextPage);
    type.Method("SkipCurrentCell", &StoryController::SkipCurrentCell);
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
    VortaGameManager* game = VortaGameManager::Instance();
    Vorta::StoryManager* stories = game ? game->StoryManager() : nullptr;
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
    // Set before Init and Show, so a listener of OnStoryShowed that uses the controls reaches this
    // story and not the previous one.
    CurrentStory = story;
    PlexaRunnerEngine::UIUtils::PlaceStretched(story->transform(),
                                               PageContainer ? PageContainer.Get() : transform());
    // Needed before Init, which plays the music through the controller, and before Show, which
    // hands it to the page.
    story->StoryController = this;
    story->Init(false);
    story->Show();
    // False does not undo the showing: if no page loaded, the story is still active and current,
    // and OnStoryShowed has been raised. HideCurrentStory can switch it off.
    return story->CurrentPage != nullptr;
}

void StoryController::SkipCurrentStory() {
    Story* story = CurrentStory.Get();
    // Neither Init nor ShowStory clears the flag, so after one skip a second story on the same
    // screen gets the warning instead.
    if (!story || StorySkiped) {
        Debug::LogWarning("[StoryController] There is no story to skip");
        return;
    }
    // Set before the call because Skip raises events, and a listener may call back into this
    // method.
    StorySkiped = true;
    story->Skip();
}

void StoryController::FinishCurrentStory() {
    if (Story* story = CurrentStory.Get())
        story->Finish();
    else
        Debug::LogWarning("[StoryController] There is no story to finish");
}

void StoryController::HideCurrentStory() {
    if (Story* story = CurrentStory.Get())
        story->Hide();
    else
        Debug::LogWarning("[StoryController] There is no story to hide");
}

void StoryController::GoToNextPage() {
    // The story finishes by itself when this moves past its last page, so no separate finish call
    // is needed.
    if (Story* story = CurrentStory.Get())
        story->GoToNextPage();
    else
        Debug::LogWarning("[StoryController] There is no story.");
}

void StoryController::SkipCurrentCell() {
    if (Story* story = CurrentStory.Get())
        story->SkipCurrentCell();
    else
        Debug::LogWarning("[StoryController] There is no story.");
}

}  // namespace Vorta
