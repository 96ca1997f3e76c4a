#include "game/ui/hud/UITutorialBooster.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialBooster, "Vorta.UITutorialBooster") {}

namespace Vorta {

platform::Event<> UITutorialBooster::OnBoosterTutorialStart;
platform::Event<> UITutorialBooster::OnOpenBoosterTutorial;
platform::Event<std::string> UITutorialBooster::OnSelectBoosterTutorial;
platform::Event<> UITutorialBooster::OnSelectRunTutorial;

}  // namespace Vorta
