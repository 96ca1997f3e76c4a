#pragma once

#include <memory>
#include <string>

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

class UIAlienCharacterInfo;
class UIHardCoinsController;
class UIHUDTeamMember;

// The alien upgrade screen: the alien the team screens selected, what its next level brings,
// and either a free level-up (its experience suffices) or a buy button with the hard-coin
// price of the missing experience, which opens the purchase pop-up over this window. At the
// highest level both buttons are hidden and the screen says so. Each showing, and each
// level-up, rebuilds it from the player record. Without the slot widget nothing is filled.
class UIImproveAlienController : public UIWindowController {
    PLATFORM_TYPE(UIImproveAlienController, UIWindowController)

  public:
    static constexpr const char* ALIEN_MAX_UPGRADED_KEY = "UPGRADE_ALIEN_MAX";
    static constexpr const char* TITLE_TEXT_KEY = "UPGRADE_ALIEN_DESCRIPTION_TITLE";
    static constexpr const char* DEFENSE_TEXT_KEY = "UPGRADE_ALIEN_DEFENSE";
    static constexpr const char* ATTACK_TEXT_KEY = "UPGRADE_ALIEN_ATTACK";
    static constexpr const char* SKILL_RECHARGE_TEXT_KEY = "UPGRADE_ALIEN_SKILL";
    static constexpr const char* ALIEN_LEVEL_KEY = "MAIN_MENU_LEVEL";
    static constexpr const char* INFO_SET_PATH = "Characters/CharactersInfoData";

    // Left with the back button: the screens showing the alien refresh themselves.
    static platform::Event<> OnImproveAlienClosed;

    std::string ImproveTriggerName = "improve";
    platform::Ref<UIHUDTeamMember> Alien;
    platform::Ref<UIHardCoinsController> HardCoins;
    platform::Ref<platform::Button> ImproveButton;
    platform::Ref<platform::Button> BuyImprovement;
    platform::Ref<platform::Text> ButtonText;
    platform::Ref<platform::Text> UpgradeLevelText;
    platform::Ref<platform::Text> UpgradeDefenseInfoText;
    platform::Ref<platform::Text> UpgradeSkillInfoText;
    platform::Ref<platform::Image> SkillImage;
    // None at the highest level.
    std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> NextLevelData;
    bool IsShowed = false;
    platform::Ref<UIAlienCharacterInfo> AlienInfo;

    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    bool CheckForTutorials() override;
    // Shown as the pop-up manager activates it, without an opening animation.
    void Open(bool, WindowCallback) override {}
    virtual void ShowAlienConfiguration();
    virtual void InitImprovementButton();
    // The free level-up; the button offering it shows only when the experience suffices.
    virtual void ImproveAlien();
    virtual void BuyImprove();
    virtual void LaunchImproveAnimation();
    virtual void GoBack();
    // The store pop-up during a run; in the menu the menu's store section, closing this window.
    virtual void OpenStore();
    virtual void OnUpgradePurchase();

  private:
    std::string AlienId() const;
    void ShowButtons(bool improve, bool buy);
};

}  // namespace Vorta
