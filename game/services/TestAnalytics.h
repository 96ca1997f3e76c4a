#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace Vorta {

// Sends the level-start event 5 s after it starts; only in a debug build.
class TestAnalytics : public platform::Behaviour {
    PLATFORM_TYPE(TestAnalytics, platform::Behaviour)

  public:
    static constexpr float DELAY = 5.f;

    // Kept for the scene's authoring; the event carries no parameters.
    std::string keyTestEventParameter;
    std::string valueTestEventParamenter;

    void Start() override;
    void TrackEventAction();
};

}  // namespace Vorta
