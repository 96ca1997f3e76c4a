#pragma once

#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

namespace Vorta {

class UIMapSelectorItem;

// The adventure selector (pop-up 9): one card per adventure, rebuilt at each showing. Choosing
// an unlocked adventure makes its first level the last played one and reloads the menu on the
// Map page; a locked one does nothing. The coming-soon card goes once the configuration's top
// level is the game's last.
class UIMapSelector : public UIWindowController {
    PLATFORM_TYPE(UIMapSelector, UIWindowController)

  public:
    static constexpr int TOP_GAME_LEVEL = 120;

    std::vector<platform::Ref<UIMapSelectorItem>> Maps;
    platform::Ref<platform::GameObject> ComingSoonCard;
    int CurrentMapIndex = 0;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    // The animator may have been switched off by the window's last hiding.
    void ClosePopUp(bool clearQueue) override;
    // An index out of range is clamped; nothing without cards.
    virtual void SelectMap(int mapIndex);
    virtual void NextMap() {}
    virtual void PreviousMap() {}
    virtual void CheckIfGameCompleted();
    // A development shortcut no packaged button reaches: records "LVL_0060" with three stars
    // and reloads the menu on the Map page.
    void UnLockAllLevels();
};

}  // namespace Vorta
