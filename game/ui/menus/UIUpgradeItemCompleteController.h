#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PlexaRunnerEngine {
class CharacterLevelData;
class PlayerCharacterLevelData;
}  // namespace PlexaRunnerEngine

namespace platform {
class GameObject;
}

namespace Vorta {

struct CharactersDataInfo;
class PlayerShiftcoreData;
class ShiftcoreLevelData;
class UIShiftcoreLevelBarController;

// The upgrade complete pop-up: one card per id that went up a level, in the list's order (the
// device is the id "Shiftcore"). Continue sends a card out with "AlienOut" and, once the
// window's animation-finished callback reports its end, brings the next in with "AlienIn";
// without an animator the next card comes at once. After the last card continue raises
// OnUpgradePurchase, then goes on to the next level's info (or the map when there is none)
// when the opener asked for it, else only closes. An id without an info record keeps the
// previous picture; a card without its level records keeps its texts.
class UIUpgradeItemCompleteController : public UIWindowController {
    PLATFORM_TYPE(UIUpgradeItemCompleteController, UIWindowController)

  public:
    static constexpr const char* INFO_SET_PATH = "Characters/CharactersInfoData";
    static constexpr const char* LEVEL_TEXT_KEY = "MAIN_MENU_LEVEL";
    static constexpr const char* DEFENSE_TEXT_KEY = "UPGRADE_ALIEN_DEFENSE";
    static constexpr const char* SKILL_TEXT_KEY = "UPGRADE_ALIEN_SKILL";
    static constexpr const char* ANIM_ALIEN_IN_TRIGGER = "AlienIn";
    static constexpr const char* ANIM_ALIEN_OUT_TRIGGER = "AlienOut";

    // The pop-up was left after its last card.
    static platform::Event<> OnUpgradePurchase;
    static std::shared_ptr<PlexaRunnerEngine::PlayerCharacterLevelData> Alien;
    static std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> NextCharacterData;
    static std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> CharacterData;
    static std::vector<std::string> CharactersToUpgradeList;
    // A card is on show and the next may not start.
    static bool UpgradeList;
    static bool ShowLevelInfo;

    platform::Ref<platform::Image> ItemImage;
    platform::Ref<platform::Text> LevelText;
    platform::Ref<platform::GameObject> AlienSkillContent;
    platform::Ref<platform::Text> AlienSkillDescription01;
    platform::Ref<platform::Image> AlienSkillImage01;
    platform::Ref<platform::Text> AlienSkillDescription02;
    platform::Ref<platform::Image> AlienSkillImage02;
    platform::Ref<platform::GameObject> ShiftcoreSkillContent;
    platform::Ref<UIShiftcoreLevelBarController> ShiftcoreLevelBarController;
    std::shared_ptr<PlayerShiftcoreData> PlayerShiftcore;
    std::shared_ptr<Vorta::ShiftcoreLevelData> NextShiftcoreData;
    std::shared_ptr<Vorta::ShiftcoreLevelData> ShiftcoreData;
    // The card's info record; none for an id without one.
    CharactersDataInfo* ItemData = nullptr;
    // The last card is on show.
    bool FinishToUpgrade = false;

    static void SetCharactersUpgradeList(std::vector<std::string> ids, bool showLevelInfo);

    void InitControllers(bool forceLoad) override;
    // Continue: the next card, or leaving after the last.
    virtual void Exit();
    virtual void ShowLevelInfoPopUp();
    // The index of the card on show.
    int CurrentCard() const { return card_; }

  private:
    void ShowCard(int index);
    void NextCard();
    void FillShiftcoreCard();
    void FillAlienCard(const std::string& id);
    void FireTrigger(const char* trigger);

    int card_ = 0;
};

}  // namespace Vorta
