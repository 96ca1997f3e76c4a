#pragma once

#include "platform/core/DataAsset.h"

namespace PlexaRunnerEngine {

// A data asset without fields.
class EmptyAssetObject : public platform::DataAsset {
    PLATFORM_TYPE(EmptyAssetObject, platform::DataAsset)
};

}  // namespace PlexaRunnerEngine
