#include "game/ui/hud/UITutorialImproveAlien.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialImproveAlien, "Vorta.UITutorialImproveAlien") {}

namespace Vorta {

platform::Event<> UITutorialImproveAlien::OnImproveAlienTutorial;

// The step stays: the level-up rebuilds the screen under it.
void UITutorialImproveAlien::TutorialAction() {
    OnImproveAlienTutorial.Raise();
}

}  // namespace Vorta
