/*
 * Indexes the tutorial rows by id and turns an id into a live tutorial. A forced Init rebuilds
 * Tutorials from UITutorialList. InstantiateTutorial then looks the id up, tests the row against
 * the player's progress, loads the template and keeps the copy in ActualTutorial.
 */
#include "game/ui/hud/UITutorialManager.h"

#include "game/flow/VortaGameManager.h"
#include "game/ui/hud/UITutorial.h"
#include "platform/core/Require.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(Vorta::UITutorialManager, "Vorta.UITutorialManager") {
    type.Field("UITutorialList", &Vorta::UITutorialManager::UITutorialList);
}

namespace Vorta {

using platform::Log;

namespace {

constexpr int kNeverShown = -1;

}  // namespace

void UITutorialManager::Init(bool forceInit) {
    if (!forceInit) return;
    // Cleared first because LoadTutorials only adds or overwrites, so rows no longer in the list
    // would otherwise stay.
    Tutorials.clear();
    LoadTutorials();
}

void UITutorialManager::LoadTutorials() {
    if (UITutorialList.empty()) {
        Log::Info("[UITutorialManager] UITutorial List is null or empty.");
        return;
    }
    // Of two rows with the same id, the later one wins.
    for (const UITutorialData& row : UITutorialList) Tutorials[row.TutorialId] = row;
}

const UITutorialData* UITutorialManager::GetTutorialById(const std::string& id) {
    auto found = Tutorials.find(id);
    // The pointer leads into Tutorials and is dead once a forced Init clears the map.
    if (found != Tutorials.end()) return &found->second;
    Log::Warning("[UITutorialManager] It is not possible to find this Tutorial: " + id);
    return nullptr;
}

UITutorial* UITutorialManager::InstantiateTutorial(const std::string& id) {
    const UITutorialData* row = GetTutorialById(id);
    if (!row || !CheckTutorial(*row)) {
        Log::Warning("[UITutorialManager] This UITutorial is not valid. " + id);
        return nullptr;
    }
    if (row->TutorialPath.empty()) {
        Log::Warning("[UITutorialManager] This UITutorial does not exist: " + row->TutorialId);
        return nullptr;
    }
    auto* original =
        platform::Resources::Load<UITutorial>(DEFAULT_UI_TUTORIALS_PATH + row->TutorialPath);
    if (!original) {
        Log::Warning("[UITutorialManager] This UItutorial does not exist: " + row->TutorialId);
        return nullptr;
    }
    UITutorial* tutorial = platform::Object::Instantiate(original);
    ActualTutorial = tutorial;
    return tutorial;
}

bool UITutorialManager::CheckTutorial(const UITutorialData& tutorial) {
    // Tested before the window, since a lower bound of -1 would otherwise let level 0 through.
    if (tutorial.MinLevelToShow == kNeverShown || tutorial.MaxLevelToShow == kNeverShown)
        return false;
    const int level = platform::Require(VortaGameManager::Instance())->GetLastUnlockedLevel();
    // Both bounds are excluded: a window of 2 to 5 covers levels 3 and 4, and one of 2 to 3 covers
    // none.
    return tutorial.MinLevelToShow < level && level < tutorial.MaxLevelToShow;
}

}  // namespace Vorta
