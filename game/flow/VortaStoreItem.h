#pragma once

#include "PlexaRunnerEngine/data/StoreItem.h"

namespace Vorta {

// The game's authored store item.
class VortaStoreItem : public PlexaRunnerEngine::StoreItem {
    PLATFORM_TYPE(VortaStoreItem, PlexaRunnerEngine::StoreItem)
};

}  // namespace Vorta
