#pragma once

#include <string>

#include "PlexaRunnerEngine/track/Collectible.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The game's collectibles (chests, daily-challenge pieces) announce what was collected.
class VortaCollectible : public PlexaRunnerEngine::Collectible {
    PLATFORM_TYPE(VortaCollectible, PlexaRunnerEngine::Collectible)

    static platform::Event<std::string> OnCollect;

    void RaiseOnCollect(const std::string& id);
};

}  // namespace Vorta
