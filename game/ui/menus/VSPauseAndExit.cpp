/*
 * Ties a pause panel's visibility to the game manager's pause state: pausing shows the component's
 * own object and pauses, continuing undoes both, and the exit hides it and loads a scene by name.
 */
#include "game/ui/menus/VSPauseAndExit.h"

#include "game/flow/VortaGameManager.h"
#include "platform/core/Require.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VSPauseAndExit, "Vorta.VSPauseAndExit") {
    using Vorta::VSPauseAndExit;
    type.Field("PauseContainer", &VSPauseAndExit::PauseContainer);
    type.Field("ContinueButton", &VSPauseAndExit::ContinueButton);
    type.Field("ExitButton", &VSPauseAndExit::ExitButton);
    // The buttons' clicks are set in the scene data, so a renamed method needs the data changed
    // along with these strings.
    type.Method("PauseGame", &VSPauseAndExit::PauseGame);
    type.Method("ContinueGame", &VSPauseAndExit::ContinueGame);
    type.Method("ExitGame", &VSPauseAndExit::ExitGame);
}

namespace Vorta {

void VSPauseAndExit::PauseGame() {
    gameObject()->SetActive(true);
    platform::Require(VortaGameManager::Instance())->PauseGame(true);
}

void VSPauseAndExit::ContinueGame() {
    gameObject()->SetActive(false);
    platform::Require(VortaGameManager::Instance())->PauseGame(false);
}

void VSPauseAndExit::ExitGame() {
    gameObject()->SetActive(false);
    platform::SceneManager::LoadScene(EXIT_SCENE_NAME);
}

}  // namespace Vorta
