#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace Vorta {

// A test scene's button that loads a scene by name straight through the engine and shows that
// name on its first text. An unknown name is logged and nothing changes.
class ChangeScene : public platform::Behaviour {
    PLATFORM_TYPE(ChangeScene, platform::Behaviour)

  public:
    std::string TargetScene;

    void Start() override;
    void SwitchScene();
};

}  // namespace Vorta
