#pragma once

#include <memory>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PlexaRunnerEngine {
class CharacterLevelData;
}

namespace Vorta {

class ShiftcoreLevelData;
class UIHUDTeamMember;
class UIShiftcoreController;

// The upgrade purchase pop-up: sells an alien or the wrist device the experience still missing
// to its next level, at one hard coin per full 100 points, then moves it up a level and shows
// the upgrade complete pop-up. The opener hands it its subject first; a device subject takes
// precedence over an alien one. The player buys only with strictly more hard coins than the
// price. Without a subject (or its level records) nothing is filled and buying does nothing; a
// refused payment stops the purchase.
class UIUpgradeItemDetailsController : public UIWindowController {
    PLATFORM_TYPE(UIUpgradeItemDetailsController, UIWindowController)

  public:
    static constexpr const char* TITLE_UPGRADE_SHIFTCORE_KEY = "UPGRADE_SHIFTCORE_TITLE";
    static constexpr const char* TITLE_UPGRADE_ALIEN_KEY = "UPGRADE_ALIEN_TITLE";
    static constexpr const char* DESCRIPTION_UPGRADE_SHIFTCORE_KEY =
        "UPGRADE_SHIFTCORE_DESCRIPTION_TITLE";
    static constexpr const char* DESCRIPTION_UPGRADE_ALIEN_KEY = "UPGRADE_ALIEN_DESCRIPTION_TITLE";

    // The go-to-store button was pressed: the upgrade screen underneath opens the store.
    static platform::Event<> OnStoreOpen;
    // The subject, kept until Exit.
    static platform::Ref<UIShiftcoreController> Shiftcore;
    static std::shared_ptr<ShiftcoreLevelData> NextShiftcoreLevelData;
    static platform::Ref<UIHUDTeamMember> Alien;
    static std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> NextCharacterLevelData;

    platform::Ref<platform::Text> TitleText;
    platform::Ref<platform::Text> CardPriceText;
    platform::Ref<platform::Text> ButtonPriceText;
    platform::Ref<platform::Text> ItemDescriptionText;
    platform::Ref<platform::Image> ItemImage;
    platform::Ref<platform::Button> ButtonBuy;
    platform::Ref<platform::Button> ButtonGoToStore;
    // The price as shown.
    float ExpNeeded = 0.f;

    static void SetShiftcoreUpgrade(UIShiftcoreController* shiftcore,
                                    std::shared_ptr<ShiftcoreLevelData> next);
    static void SetAlienUpgrade(UIHUDTeamMember* alien,
                                std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> next);
    // The hard coins of the experience missing to `need`: whole points, whole hundreds.
    static int HardCoinPrice(float need, float exp);

    void InitControllers(bool forceLoad) override;
    virtual void FillScreenToUpgradeShiftcore();
    virtual void FillScreenToUpgradeAlien();
    virtual void SetButtons(bool canPurchase);
    virtual void BuyUpgrade();
    virtual void BuyShiftcoreUpgrade();
    virtual void BuyAlienUpgrade();
    // Forgets the subject and closes the pop-up.
    virtual void Exit();
    void OpenStore();

  private:
    // Strictly more hard coins than the price.
    static bool CanPay(int price);
    void FillScreen(int price, const char* titleKey, const char* descriptionKey, int nextLevel,
                    platform::Sprite* picture);
    // Pays the price; false when refused.
    static bool Pay(int price);
    void ShowCompleted(const std::string& id);
};

}  // namespace Vorta
