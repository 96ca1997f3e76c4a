#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ItemData.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace platform {
class GameObject;
}

namespace Vorta {

// The chest reward screen: the chest manager's rewards, one chest at a time. A tap opens the
// chest, and the end of the screen's opening animation reveals its item; a tap on the item
// goes on to the next chest, and after the last the rewards are cleared and the screen leaves
// by "PREVIOUS_POPUP": down the post-run chain, or back to the level complete window, or to a
// restart of the level when so configured. The chest ids "Chest_LVL1", "Chest_LVL2" and
// "chest_dailyChallenge" choose models 0, 1 and 2; any other id keeps the last model. A model
// without an animator does not open and its item button stays hidden; an entry without an
// item, or an item picture index that is not a whole number inside Sprites, leaves the
// labels or the picture as they are. Every widget, clip and effect is optional.
class UI_RewardScreenController : public UIWindowController {
    PLATFORM_TYPE(UI_RewardScreenController, UIWindowController)

  public:
    using Item = std::shared_ptr<PlexaRunnerEngine::StoreItemData>;

    static constexpr int kNoPopUp = -1;
    static constexpr const char* OPEN_CHEST_ANIMATION_TRIGGER = "open";
    static constexpr const char* ANIM_OPEN_CHEST_BACKGROUND_TRIGGER = "Openchest";
    static constexpr const char* ANIM_HIDE_REWARD_TRIGGER = "OutReward";
    static constexpr const char* ANIM_SHOW_REWARD_TRIGGER = "Showreward";
    static constexpr const char* ANIM_REWARD_IDLE = "loop";

    // Raised when a screen has cleared the rewards it showed.
    static platform::Event<> OnRewardCollected;
    // One-shot hand-overs from the screen that opens this one; each PreConfigPopUp sets both.
    static int nextPopUp;
    static bool retryLevel;

    std::vector<platform::Ref<platform::GameObject>> Chests;
    platform::Ref<platform::GameObject> Reward;
    platform::Ref<platform::Text> ItemName;
    platform::Ref<platform::Text> ItemDescription;
    platform::Ref<platform::Image> ItemImage;
    std::vector<platform::Ref<platform::Sprite>> Sprites;
    platform::Ref<platform::Button> ChestButton;
    platform::Ref<platform::GameObject> ItemButton;
    platform::Ref<platform::AudioClip> OpenChestSFX;
    // Seconds from the opening tap to the effect.
    float OpenDelay = 0.8f;
    platform::Ref<platform::ParticleSystem> OpenFX;
    // Chests still to open in this showing.
    int ChestCounter = 0;
    int ActualChestIndex = 0;
    int RewardIndex = 0;

    static void PreConfigPopUp(int popUp, bool retry);

    // Runs at every showing: starts at the first reward.
    void Init(bool forceLoad) override;
    virtual void ShowNextChest();
    virtual void OpenChest();
    virtual void PlayFX();
    virtual void SetItemCollectedInfo();
    // A defence item's quantity; any other item's percentage times 100.
    virtual std::string GetItemAmount(const PlexaRunnerEngine::ItemData& item);
    // Empty without the list or the entry.
    virtual std::string GetRewardChestId(int index);
    // The entry's first item; none without the list, the entry or an item.
    virtual Item GetRewardChestItems(int index);
    virtual void NextStep();
    virtual void NextScreen();
    virtual void RetryLevel();
    virtual void RaiseOnRewardCollected();

  protected:
    // Empties the chest manager's rewards and the run's chests, then tells the listeners.
    void CollectRewards();

  private:
    platform::GameObject* SelectedChest() const;
    // Once the opening animation has ended.
    void RevealItem(platform::Animator* chestAnimator);
};

}  // namespace Vorta
