/*
 * Maps story ids to resource names and loads a story's prefab only when it is asked for. Init
 * comes first: it fills the map and makes sure there is a StoryController. ShowStory then passes
 * the loaded prefab to that controller, which also calls GetStory when it is given an id.
 */
#include "game/progression/StoryManager.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::StoryManager, "Vorta.StoryManager") {
    type.Field("BasePath", &Vorta::StoryManager::BasePath);
    type.Field("StoryPathList", &Vorta::StoryManager::StoryPathList);
    type.Field("StoryController", &Vorta::StoryManager::StoryController);
}

namespace Vorta {

using PlexaRunnerEngine::Debug;

void StoryManager::Init(bool forceInit) {
    if (IsInitialized && !forceInit) return;
    IsInitialized = true;
    Stories.clear();
    if (!StoryController)
        StoryController = platform::World::Current().FindObjectOfType<Vorta::StoryController>();
    // The last resort after the bound controller and one found in the scene. A controller added
    // here has no page container or sound controller bound.
    if (!StoryController) StoryController = gameObject()->AddComponent<Vorta::StoryController>();
    LoadStories();
    // Not forced even when this Init is, so a controller already initialised keeps its current
    // story.
    StoryController->Init(false);
}

void StoryManager::LoadStories() {
    // The id is the resource name itself, so a name listed twice makes one entry.
    for (const std::string& name : StoryPathList) Stories[name] = name;
}

Story* StoryManager::GetStory(const std::string& storyId) {
    auto found = Stories.find(storyId);
    if (found == Stories.end()) {
        Debug::LogWarning("[StoryManager] Unable to find the story: " + storyId);
        return nullptr;
    }
    // The parts are joined with no separator, so BasePath must bring its own trailing slash.
    return platform::Resources::Load<Story>(BasePath + found->second);
}

bool StoryManager::ShowStory(const std::string& storyId) {
    Story* story = GetStory(storyId);
    if (story && StoryController && StoryController->ShowStory(story)) return true;
    Debug::LogWarning("[StoryManager] Unable to show the story: " + storyId);
    return false;
}

void StoryManager::SkipCurrentStory() {
    if (auto* controller = StoryController.Get())
        controller->SkipCurrentStory();
    else
        Debug::LogWarning("[StoryManager] There is no StoryController set.");
}

void StoryManager::OnDestroy() {
    // GetStory loads prefabs without unloading them, so those no longer in use are released
    // together here.
    platform::Resources::UnloadUnusedAssets();
}

}  // namespace Vorta
