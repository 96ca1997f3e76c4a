#pragma once

#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/UIScoreMultiplierController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Text.h"

namespace PlexaRunnerEngine {
class UIManager;
}

namespace Vorta {

// The player's coins as a whole number (1234.7 shows "1234"), 0 without a player record.
// Written only when the value changes; refreshed when the shop's success pop-up is dismissed.
// Tapping it asks for the store.
class UICoinsController : public UIBaseController {
    PLATFORM_TYPE(UICoinsController, UIBaseController)

  public:
    static platform::Event<UICoinsController*> OnStoreCalled;

    platform::Ref<platform::Text> CoinsText;
    platform::Ref<UIScoreMultiplierController> Multiplier;
    float CurrentValue = -1.f;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void UpdateValue();
    virtual void OpenStore();
    virtual float GetInitialValue();
    virtual float CheckCurrentValue();

  private:
    void HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window);
};

}  // namespace Vorta
