#pragma once

#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"

namespace Vorta {

class UICoinsController;
class UIKadeSkinController;

// The hero's skin list with the coin counter. It shows the skins only: leaving it keeps the
// skin the hero wears, and Quit just closes the window.
class UIKadeSkinsController : public UIWindowController {
    PLATFORM_TYPE(UIKadeSkinsController, UIWindowController)

  public:
    platform::Ref<UICoinsController> CoinsController;
    std::vector<platform::Ref<UIKadeSkinController>> Skins;

    void InitControllers(bool forceLoad) override;
    virtual void Quit();
    virtual void ReturnToPreviousSkin() {}
};

}  // namespace Vorta
