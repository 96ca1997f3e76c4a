#include "game/progression/VortaStoryGameMode.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaStoryGameMode, "Vorta.VortaStoryGameMode") {}

namespace Vorta {

void VortaStoryGameMode::ShowStoryScene(const std::string&, int, const std::string&) {}

}  // namespace Vorta
