/*
 * Requests the free level-up through an event and then advances the tutorial.
 */
#include "game/ui/hud/UITutorialImproveShiftcore.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialImproveShiftcore, "Vorta.UITutorialImproveShiftcore") {}

namespace Vorta {

platform::Event<> UITutorialImproveShiftcore::OnImproveShiftcoreTutorial;

void UITutorialImproveShiftcore::TutorialAction() {
    OnImproveShiftcoreTutorial.Raise();
    // Follows the event because leaving the last step destroys this component.
    NextStep();
}

}  // namespace Vorta
