/*
 * Initialises a controller once unless forced, offers its tutorial afterwards, and binds events on
 * enable and unbinds them on disable.
 */
#include "game/ui/base/UIBaseController.h"

#include "PlexaRunnerEngine/core/UIUtils.h"
#include "game/ui/hud/UITutorial.h"
#include "game/ui/hud/UITutorialManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::UIBaseController, "Vorta.UIBaseController") {
    type.Field("UITutorialsID", &Vorta::UIBaseController::UITutorialsID);
}

namespace Vorta {

void UIBaseController::Init(bool forceLoad) {
    if (isInitialized_ && !forceLoad) return;
    // Set before the work below, so an unforced Init reached from InitControllers returns at once
    // instead of recursing.
    isInitialized_ = true;
    InitControllers(forceLoad);
    CheckForTutorials();
}

void UIBaseController::OnEnable() {
    BindEvents();
}

void UIBaseController::OnDisable() {
    UnBindEvents();
}

void UIBaseController::PlaySoundEffect(platform::AudioClip* clip) {
    PlexaRunnerEngine::UIUtils::PlaySoundEffect(clip);
}

bool UIBaseController::CheckForTutorials() {
    // An empty id means there is no tutorial to offer.
    if (UITutorialsID.empty() || platform::Prefs::GetInt(UITutorialsID) != 0) return false;
    auto* tutorials = UITutorialManager::Instance();
    UITutorial* tutorial = tutorials ? tutorials->InstantiateTutorial(UITutorialsID) : nullptr;
    if (tutorial) {
        tutorial->Init(true);
        // Remembered only when a tutorial was created, so a missing manager or a failed creation
        // leaves it to be tried at the next initialisation.
        platform::Prefs::SetInt(UITutorialsID, 1);
    }
    return false;
}

}  // namespace Vorta
