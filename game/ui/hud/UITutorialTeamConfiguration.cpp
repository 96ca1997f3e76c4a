/*
 * Turns the tutorial's current step into one action, then advances. The picks go out as static
 * events, so this code needs no pointer to the selection screen. The last action empties the
 * pop-up manager and opens the map.
 */
#include "game/ui/hud/UITutorialTeamConfiguration.h"

#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialTeamConfiguration, "Vorta.UITutorialTeamConfiguration") {}

namespace Vorta {
namespace {

constexpr int kAlienStep = 3;
constexpr int kItemStep = 4;
constexpr int kMapStep = 5;

}  // namespace

platform::Event<std::string> UITutorialTeamConfiguration::OnSelectAlienTutorial;
platform::Event<std::string> UITutorialTeamConfiguration::OnSelectItemTutorial;

void UITutorialTeamConfiguration::TutorialAction() {
    if (ActualStep == kAlienStep)
        OnSelectAlienTutorial.Raise(TUTORIAL_ALIEN_ID);
    else if (ActualStep == kItemStep)
        OnSelectItemTutorial.Raise(TUTORIAL_ITEM_ID);
    else if (ActualStep == kMapStep)
        GoToMap();
    // Steps other than 3, 4 and 5 have no action of their own and only advance.
    NextStep();
}

void UITutorialTeamConfiguration::GoToMap() {
    auto* popUps = platform::Require(VortaPopUpManager::Instance());
    // Queue and cache are emptied even when there is no menu to open the map in.
    popUps->ClearQueue();
    popUps->ClearCache();
    if (UIHUDMenuController* menu = MainMenuController()) menu->OpenMap();
}

}  // namespace Vorta
