#pragma once

#include <vector>

#include "game/ui/menus/UILevelCompleteController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The level failed window: the level complete window's widgets and buttons, recording nothing.
// It shows the boss image of the level's chapter (none without an entry for it) and pauses the
// game again after its set-up and once more when it is on top, since the continue pop-up it
// replaces resumes the game as it goes. Next and map clear the run's chests and go to the map;
// retry, also when the buy-success window closes over it, goes through the chests to a restart.
class UILevelLostController : public UILevelCompleteController {
    PLATFORM_TYPE(UILevelLostController, UILevelCompleteController)

  public:
    // Indexed by chapter.
    std::vector<platform::Ref<platform::GameObject>> BossImages;

    void Init(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    void Next() override;
    // Shown for the first time, the window is set up before the pop-up it replaces goes, and
    // that going resumes the game: it pauses once more when it is on top.
    void HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) override;
};

}  // namespace Vorta
