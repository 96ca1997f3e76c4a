#pragma once

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

// The coin multiplier's label; its text is authored and nothing writes it.
class UICoinsMultiplierController : public UIBaseController {
    PLATFORM_TYPE(UICoinsMultiplierController, UIBaseController)

  public:
    platform::Ref<platform::Text> MultiplierText;

    void InitControllers(bool /*forceLoad*/) override {}
};

}  // namespace Vorta
