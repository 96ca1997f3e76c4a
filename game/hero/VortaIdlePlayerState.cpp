#include "game/hero/VortaIdlePlayerState.h"

#include "game/enemies/Vanhaul.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::VortaIdlePlayerState, "Vorta.VortaIdlePlayerState") {}

namespace Vorta {

void VortaIdlePlayerState::StartActions() {
    PlayerState::StartActions();
    Vanhaul = platform::World::Current().FindObjectOfType<Vorta::Vanhaul>();
    if (Vanhaul) Vanhaul->RepositionPlayer();
}

}  // namespace Vorta
