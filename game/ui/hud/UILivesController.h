#pragma once

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

// The player's spare lives as "x 3" ("x 0" without a player record), refreshed when enabled,
// when the menu restores lives and when a store purchase has finished.
class UILivesController : public UIBaseController {
    PLATFORM_TYPE(UILivesController, UIBaseController)

  public:
    platform::Ref<platform::Text> LivesText;
    float CurrentValue = 0.f;

    void Init(bool forceLoad) override;
    void InitControllers(bool /*forceLoad*/) override {}
    void OnEnable() override;
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void UpdateValue();
    virtual float GetInitialValue();
    virtual float CheckCurrentValue();
};

}  // namespace Vorta
