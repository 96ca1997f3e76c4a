/*
 * Loads the tutorial set from the data manager and opens, advances and closes the tutorial window.
 * Init must come before the lookups, since GetTutorial only searches the set already held and
 * never loads one. LoadTutorial keeps the chosen record and the window it opened as shared state,
 * and NextTutorialStep and EndTutorial act on that window through its reference.
 */
#include "game/progression/TutorialManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/progression/GameTutorialEvent.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(Vorta::TutorialManager, "Vorta.TutorialManager") {}

namespace Vorta {

void TutorialManager::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    // Only a null set, given by text without a usable array, leaves this false, so the next
    // unforced call tries again. An empty set counts as loaded.
    IsInitialized = LoadAllTutorials(forceLoad) != nullptr;
}

std::shared_ptr<TutorialListData> TutorialManager::LoadAllTutorials(bool forceLoad) {
    if (Tutorials && !forceLoad) return Tutorials;
    // The empty set put here first is what callers get when there is no data manager, no
    // controller or no text.
    Tutorials = std::make_shared<TutorialListData>();
    PlexaRunnerEngine::DataManager* data = DataManager.Get();
    if (!data) return Tutorials;
    data->Init(false);
    auto* controller = data->GetDataController(VortaDataControllerType::Tutorials);
    const std::string text = controller ? controller->Data().value_or("") : std::string();
    if (!text.empty()) Tutorials = TutorialListData().Deserialize(text);
    return Tutorials;
}

std::shared_ptr<TutorialData> TutorialManager::GetTutorial(const std::string& id) {
    if (!Tutorials || id.empty()) return nullptr;
    return Tutorials->Tutorials.Find(id);
}

// A record is looked up before the hero's gestures are touched: a window without one would
// wait for a step that never comes.
void TutorialManager::LoadTutorial(const std::string& id) {
    if (IsTutorialPassed(id)) return;
    // Stored before the pop-up is shown, so the record is already in place while Show runs.
    ActualTutorialData = GetTutorial(id);
    if (!ActualTutorialData) {
        platform::Log::Warning("[TutorialManager] No tutorial record for id '" + id + "'");
        return;
    }
    if (VortaPlayerController* hero = VortaPlayerController::Playing()) hero->DisableListenEvent();
    VortaPopUpManager* popUps = VortaPopUpManager::Instance();
    // A dynamic_cast of null gives null, so a missing pop-up manager, or a pop-up of another type,
    // ends with no window instead of a failed cast.
    auto* window = dynamic_cast<UIWindowManager*>(
        popUps ? popUps->Show(static_cast<int>(VortaPopUpType::Tutorial), true) : nullptr);
    ActualTutorial =
        window ? dynamic_cast<GameTutorialEvent*>(window->MainController.Get()) : nullptr;
}

void TutorialManager::NextTutorialStep() {
    if (GameTutorialEvent* window = ActualTutorial.Get()) window->NextStep();
}

void TutorialManager::EndTutorial() {
    if (GameTutorialEvent* window = ActualTutorial.Get()) window->ClosePopUp(false);
    // Not tied to the window: the game is unpaused even when the window is already gone.
    if (VortaGameManager* game = VortaGameManager::Instance()) game->PauseGame(false);
}

bool TutorialManager::IsTutorialPassed(const std::string& id) {
    std::shared_ptr<TutorialData> record = GetTutorial(id);
    return record && record->IsPassed;
}

}  // namespace Vorta
