#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace Vorta {

// Loads a custom native ad onto its parent object's material when it starts; nothing on a
// root object.
class ApplyNativeAd : public platform::Behaviour {
    PLATFORM_TYPE(ApplyNativeAd, platform::Behaviour)

  public:
    std::string AdUnitId;
    std::vector<std::string> TemplateIds;

    void Start() override;
};

}  // namespace Vorta
