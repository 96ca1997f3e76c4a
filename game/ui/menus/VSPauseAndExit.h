#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace Vorta {

// A test scene's pause panel: it pauses the game while shown, and its exit loads the scene
// named EXIT_SCENE_NAME straight through the engine. That scene is not in the build list, so
// the load is logged and nothing changes.
class VSPauseAndExit : public platform::Behaviour {
    PLATFORM_TYPE(VSPauseAndExit, platform::Behaviour)

  public:
    static constexpr const char* EXIT_SCENE_NAME = "SelectHUDScene";

    platform::Ref<platform::GameObject> PauseContainer;
    // Their clicks are set in the scene data.
    platform::Ref<platform::Button> ContinueButton;
    platform::Ref<platform::Button> ExitButton;

    void PauseGame();
    void ContinueGame();
    void ExitGame();
};

}  // namespace Vorta
