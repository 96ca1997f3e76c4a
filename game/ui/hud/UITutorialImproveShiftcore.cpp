#include "game/ui/hud/UITutorialImproveShiftcore.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialImproveShiftcore, "Vorta.UITutorialImproveShiftcore") {
    type.Method("TutorialAction", &Vorta::UITutorialImproveShiftcore::TutorialAction);
}

namespace Vorta {

platform::Event<> UITutorialImproveShiftcore::OnImproveShiftcoreTutorial;

void UITutorialImproveShiftcore::TutorialAction() {
    OnImproveShiftcoreTutorial.Raise();
    NextStep();
}

}  // namespace Vorta
