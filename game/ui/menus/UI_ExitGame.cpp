/*
 * Closes the window on the back key and on both buttons, with the quit button asking the
 * application to stop first.
 */
#include "game/ui/menus/UI_ExitGame.h"

#include "platform/core/TypeBuilder.h"
#include "platform/loop/Application.h"

PLATFORM_REGISTER(Vorta::UI_ExitGame, "Vorta.UI_ExitGame") {
    type.Method("ContinueOnGame", &Vorta::UI_ExitGame::ContinueOnGame);
    type.Method("ExitGame", &Vorta::UI_ExitGame::ExitGame);
}

namespace Vorta {

void UI_ExitGame::BackButtonPressed(bool /*thereArePopUpsInQueue*/) {
    ClosePopUp(false);
}

void UI_ExitGame::ContinueOnGame() {
    ClosePopUp(false);
}

void UI_ExitGame::ExitGame() {
    // Only asks for the stop, so the close below still runs.
    platform::Application::Quit();
    ClosePopUp(false);
}

}  // namespace Vorta
