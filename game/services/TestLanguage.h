#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// In the editor only (and a debug build): key L picks a random language, key R shows the
// reward pop-up.
class TestLanguage : public platform::Behaviour {
    PLATFORM_TYPE(TestLanguage, platform::Behaviour)

  public:
    bool IsEnabled = true;

    void Update() override;
};

}  // namespace Vorta
