/*
 * Holds the one event shared by all collectibles and raises it with the given id when someone
 * listens.
 */
#include "game/track/VortaCollectible.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaCollectible, "Vorta.VortaCollectible") {}

namespace Vorta {

platform::Event<std::string> VortaCollectible::OnCollect;

void VortaCollectible::RaiseOnCollect(const std::string& id) {
    if (OnCollect.HasListeners()) OnCollect.Raise(id);
}

}  // namespace Vorta
