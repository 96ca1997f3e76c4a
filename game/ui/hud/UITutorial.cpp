/*
 * Steps through a list of panels with two counters that move together: ActualStep is the panel on
 * show, TutorialStepsCount the number still to leave. Init shows the first panel, NextStep swaps
 * panels, and FinishTutorial runs when the count reaches zero. NextStep and FinishTutorial are
 * virtual, so a skip or a back press also goes through a subclass's own ending.
 */
#include "game/ui/hud/UITutorial.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/ui/hud/UITutorialManager.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::UITutorial, "Vorta.UITutorial") {
    using Vorta::UITutorial;
    type.Field("TutorialText", &UITutorial::TutorialText);
    type.Field("TutorialsSteps", &UITutorial::TutorialsSteps);
    type.Method("NextStep", &UITutorial::NextStep);
    type.Method("FinishStepTutorial", &UITutorial::FinishStepTutorial);
    type.Method("TutorialAction", &UITutorial::TutorialAction);
}

namespace Vorta {
namespace {

// Leaving one of the team walkthroughs leaves the ones that follow it too.
constexpr std::array<std::string_view, 3> kTeamTutorials{"UI_Menu_OpenTeam", "UI_Menu_TeamSection",
                                                         "UI_Menu_TeamSelection"};
// Set all together, not paired by position with the prefixes above.
constexpr std::array<const char*, 3> kTeamTutorialKeys{
    "Team_Section_Tutorial", "Team_Configuration", "Map_Section_Tutorial"};

}  // namespace

void UITutorial::Init(bool /*forceLoad*/) {
    // InCourse stays false here, which subclasses can test to see whether the tutorial started.
    if (TutorialsSteps.empty()) return;
    TutorialStepsCount = static_cast<int>(TutorialsSteps.size());
    ActualStep = 0;
    ShowStep(ActualStep, true);
    InCourse = true;
}

// With three steps the count and index go 3/0, 2/1, 1/2; the next call makes the count 0 and
// finishes without showing a panel.
void UITutorial::NextStep() {
    TutorialStepsCount = std::max(0, TutorialStepsCount - 1);
    ShowStep(ActualStep, false);
    ++ActualStep;
    if (TutorialStepsCount == 0)
        FinishTutorial();
    else
        ShowStep(ActualStep, true);
}

void UITutorial::FinishTutorial() {
    InCourse = false;
    platform::Object::Destroy(this);
}

void UITutorial::FinishStepTutorial() {
    // Lowers the count to 1 so that NextStep takes its finishing branch. Skipping from the first
    // of three steps hides panels 2 and 1 here, then NextStep hides panel 0.
    for (; TutorialStepsCount > 1; --TutorialStepsCount) ShowStep(TutorialStepsCount - 1, false);
    NextStep();
}

void UITutorial::BackButtonTutorial() {
    const std::string& name = gameObject()->name();
    // Matched by prefix, so a suffix on the object's name makes no difference.
    const bool teamTutorial =
        std::any_of(kTeamTutorials.begin(), kTeamTutorials.end(),
                    [&](std::string_view prefix) { return name.starts_with(prefix); });
    if (teamTutorial)
        for (const char* key : kTeamTutorialKeys) platform::Prefs::SetInt(key, 1);
    // The manager lets go of the tutorial before finishing destroys the component.
    if (auto* tutorials = UITutorialManager::Instance()) tutorials->ActualTutorial = nullptr;
    FinishStepTutorial();
}

UIHUDMenuController* UITutorial::MainMenuController() {
    VortaGameManager* game = VortaGameManager::Instance();
    VortaMenuGameMode* menu = game ? game->CurrentMenuGameMode() : nullptr;
    // The cast gives null when the menu's HUD is of another type, which callers see as no pager.
    auto* mainMenu = menu ? dynamic_cast<UIHUDMenu*>(menu->UIHUDMainMenu.Get()) : nullptr;
    return mainMenu ? mainMenu->MenuController.Get() : nullptr;
}

// An index outside the list is ignored. An empty slot shows nothing but still counts as a step to
// leave.
void UITutorial::ShowStep(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(TutorialsSteps.size())) return;
    if (auto* step = TutorialsSteps[static_cast<std::size_t>(index)].Get()) step->SetActive(shown);
}

}  // namespace Vorta
