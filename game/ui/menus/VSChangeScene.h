#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// A test scene's buttons back to the start-up scenes, by build index.
class VSChangeScene : public platform::Behaviour {
    PLATFORM_TYPE(VSChangeScene, platform::Behaviour)

  public:
    // The pre-splash.
    void ChangeScene1();
    // The splash.
    void ChangeScene2();
};

}  // namespace Vorta
