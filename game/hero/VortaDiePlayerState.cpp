#include "game/hero/VortaDiePlayerState.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaDiePlayerState, "Vorta.VortaDiePlayerState") {}

namespace Vorta {

platform::Event<> VortaDiePlayerState::OnPlayerDied;

}  // namespace Vorta
