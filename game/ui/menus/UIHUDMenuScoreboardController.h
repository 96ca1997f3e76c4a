#pragma once

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"

namespace Vorta {

class UICoinsController;
class UIHardCoinsController;
class UILivesController;
class UIScoreController;

// The main menu's counters: best score, coins, lives and hard coins, refreshed after an
// upgrade or a store purchase. A missing counter is skipped.
class UIHUDMenuScoreboardController : public UIBaseController {
    PLATFORM_TYPE(UIHUDMenuScoreboardController, UIBaseController)

  public:
    platform::Ref<UIScoreController> HighScore;
    platform::Ref<UICoinsController> Coins;
    platform::Ref<UILivesController> Lives;
    platform::Ref<UIHardCoinsController> ExpCoins;

    // Every counter with the same flag.
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;

  private:
    void Refresh();
};

}  // namespace Vorta
