/*
 * Turns the player's clicks on certain steps into events for the booster selection, then moves on
 * as the base does. Alongside, a routine started by Init announces the tutorial and pauses the
 * game after a short wait.
 */
#include "game/ui/hud/UITutorialBooster.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialBooster, "Vorta.UITutorialBooster") {}

namespace Vorta {
namespace {

constexpr float kPauseDelay = 1.f;
// These are positions in TutorialsSteps, so reordering a template's panels means changing them
// too.
constexpr int kOpenStep = 0;
constexpr int kSelectStep = 4;
constexpr int kRunStep = 5;

}  // namespace

platform::Event<> UITutorialBooster::OnBoosterTutorialStart;
platform::Event<> UITutorialBooster::OnOpenBoosterTutorial;
platform::Event<std::string> UITutorialBooster::OnSelectBoosterTutorial;
platform::Event<> UITutorialBooster::OnSelectRunTutorial;

void UITutorialBooster::Init(bool forceLoad) {
    UITutorial::Init(forceLoad);
    // The base sets InCourse when there are steps, so an empty tutorial does not pause the game.
    if (InCourse) StartRoutine(PauseAfterStart());
}

void UITutorialBooster::TutorialAction() {
    if (ActualStep == kOpenStep)
        OnOpenBoosterTutorial.Raise();
    else if (ActualStep == kSelectStep)
        OnSelectBoosterTutorial.Raise(TUTORIAL_BOOSTER_ID);
    else if (ActualStep == kRunStep)
        OnSelectRunTutorial.Raise();
    // Comes last because it changes ActualStep, which the tests above read. Steps 1 to 3 raise
    // nothing and just advance.
    NextStep();
}

platform::Routine UITutorialBooster::PauseAfterStart() {
    co_await platform::WaitForSeconds{kPauseDelay};
    OnBoosterTutorialStart.Raise();
    PlexaRunnerEngine::Debug::Log("[TUTORIALBOOSTER] PAUSING");
    platform::Require(VortaGameManager::Instance())->PauseGame(true);
}

}  // namespace Vorta
