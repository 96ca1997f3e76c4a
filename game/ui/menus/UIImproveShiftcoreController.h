#pragma once

#include <memory>
#include <string>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Vorta {

class ShiftcoreLevelData;
class UIHardCoinsController;
class UIShiftcoreController;
class UIShiftcoreLevelBarController;

// The wrist-device upgrade screen: the current level's stat bars and, below the highest
// level, the next level's bars beside them, what the next level adds, and either a free
// level-up or the hard-coin button of the missing experience (which opens the purchase
// pop-up over this window). At the highest level: the level, the highest-level message, no
// buttons and no comparison bars. Each showing and each level-up rebuilds it. Without a player
// device record the screen stays as it was; missing description lines are left alone.
class UIImproveShiftcoreController : public UIWindowController {
    PLATFORM_TYPE(UIImproveShiftcoreController, UIWindowController)

  public:
    static constexpr const char* SHIFTCORE_FULLY_UPGRADED_KEY = "UPGRADE_SHIFTCORE_MAX";
    static constexpr const char* SHIFTCORE_LEVEL_KEY = "UPGRADE_SHIFTCORE_LEVEL";
    static constexpr const char* TITLE_TEXT_KEY = "UPGRADE_SHIFTCORE_DESCRIPTION_TITLE";
    static constexpr const char* TRANSFORMATION_TIME_KEY =
        "UPGRADE_SHIFTCORE_DESCRIPTION_EXTRA_TIME_TRANSFORMATION";
    static constexpr const char* RANDOM_KEY = "UPGRADE_SHIFTCORE_DESCRIPTION_RANDOM";
    static constexpr const char* RECHARGE_TIME_KEY =
        "UPGRADE_SHIFTCORE_DESCRIPTION_RECHARGE_VELOCITY";
    static constexpr const char* IMPROVE_TRIGGER = "improve";

    // Left with the back button.
    static platform::Event<> OnImproveShiftcoreClosed;

    platform::Ref<UIShiftcoreController> Shiftcore;
    platform::Ref<UIHardCoinsController> HardCoins;
    platform::Ref<UIShiftcoreLevelBarController> ActualLevelBar;
    platform::Ref<UIShiftcoreLevelBarController> NextLevelBar;
    // None at the highest level.
    std::shared_ptr<ShiftcoreLevelData> NextLevelData;
    platform::Ref<platform::Text> TittleText;
    platform::Ref<platform::Text> DescriptionText;
    platform::Ref<platform::Text> RechargeTimeText;
    platform::Ref<platform::Text> RandomText;
    platform::Ref<platform::Text> VelocityText;
    platform::Ref<platform::Button> Improve;
    platform::Ref<platform::Button> ImpoveHardCoin;
    platform::Ref<platform::Text> PriceText;
    bool IsShowed = false;

    // The randomness line: the share the next level adds, in whole percent, rounded up in
    // single precision (0.5 to 0.6 reads 11).
    static int RandomIncrease(float current, float next);

    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    bool CheckForTutorials() override;
    // Shown as the pop-up manager activates it.
    void Open(bool, WindowCallback) override {}
    virtual void ShowShiftcoreConfiguration(const std::string& shiftcoreId);
    virtual void ImproveShiftcore();
    virtual void BuyImproveShiftcore();
    virtual void LaunchImproveAnimation();
    virtual void GoBack();
    // The store pop-up during a run; in the menu the menu's store section, closing this window.
    virtual void OpenStore();
    virtual void OnUpgradePurchase();

  private:
    void ShowNextLevel(const ShiftcoreLevelData& current, const ShiftcoreLevelData& next);
    void ShowHighestLevel(int level);
    void ShowLines(bool shown);
};

}  // namespace Vorta
