#pragma once

#include <vector>

#include "PlexaRunnerEngine/data/StoreItem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The store catalogue as authored on a template under "Store/".
class Store : public platform::Behaviour {
    PLATFORM_TYPE(Store, platform::Behaviour)

  public:
    std::vector<platform::Ref<StoreItem>> StoreItems;
};

}  // namespace PlexaRunnerEngine
