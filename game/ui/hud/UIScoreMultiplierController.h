#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

// The run's score multiplier as a percentage ("150%" for 1.5), written after every frame from
// the current run's score manager. Without a text or a score manager the text stays as it is.
class UIScoreMultiplierController : public UIBaseController {
    PLATFORM_TYPE(UIScoreMultiplierController, UIBaseController)

  public:
    platform::Ref<platform::Text> MultiplierText;

    // A multiplier as the HUD writes it: 1.5 -> "150%".
    static std::string PercentText(float multiplier);

    void InitControllers(bool /*forceLoad*/) override {}
    void LateUpdate() override;
    virtual void UpdateAction(float deltaTime);
};

}  // namespace Vorta
