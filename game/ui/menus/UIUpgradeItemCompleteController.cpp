/*
 * Steps through a list of upgraded ids, one card at a time. The opener leaves the list and the
 * follow-up choice in static fields through SetCharactersUpgradeList, which has to happen before
 * InitControllers shows the first card. Each Exit then either sends the current card out and moves
 * on through NextCard, or leaves once FinishToUpgrade is set. The cards show upgrades that have
 * already happened, so the level records are looked up backwards from the player's present level.
 */
#include "game/ui/menus/UIUpgradeItemCompleteController.h"

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/aliens/CharactersDataInfo.h"
#include "game/aliens/VortaCharactersDataInfoSet.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/menus/LocalizedText.h"
#include "game/ui/menus/UIShiftcoreLevelBarController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIUpgradeItemCompleteController, "Vorta.UIUpgradeItemCompleteController") {
    using Vorta::UIUpgradeItemCompleteController;
    type.Field("ItemImage", &UIUpgradeItemCompleteController::ItemImage);
    type.Field("LevelText", &UIUpgradeItemCompleteController::LevelText);
    type.Field("AlienSkillContent", &UIUpgradeItemCompleteController::AlienSkillContent);
    type.Field("AlienSkillDescription01",
               &UIUpgradeItemCompleteController::AlienSkillDescription01);
    type.Field("AlienSkillImage01", &UIUpgradeItemCompleteController::AlienSkillImage01);
    type.Field("AlienSkillDescription02",
               &UIUpgradeItemCompleteController::AlienSkillDescription02);
    type.Field("AlienSkillImage02", &UIUpgradeItemCompleteController::AlienSkillImage02);
    type.Field("ShiftcoreSkillContent", &UIUpgradeItemCompleteController::ShiftcoreSkillContent);
    type.Field("ShiftcoreLevelBarController",
               &UIUpgradeItemCompleteController::ShiftcoreLevelBarController);
    type.Method("Exit", &UIUpgradeItemCompleteController::Exit);
}

namespace Vorta {

namespace {

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Gives null both when the set cannot be loaded and when it has no record for the id; the card
// fillers check for this before they touch a picture.
CharactersDataInfo* InfoOf(const std::string& id) {
    auto* set = platform::Resources::Load<VortaCharactersDataInfoSet>(
        UIUpgradeItemCompleteController::INFO_SET_PATH);
    return set ? set->GetCharacterData(id) : nullptr;
}

}  // namespace

platform::Event<> UIUpgradeItemCompleteController::OnUpgradePurchase;
std::shared_ptr<PlexaRunnerEngine::PlayerCharacterLevelData> UIUpgradeItemCompleteController::Alien;
std::shared_ptr<PlexaRunnerEngine::CharacterLevelData>
    UIUpgradeItemCompleteController::NextCharacterData;
std::shared_ptr<PlexaRunnerEngine::CharacterLevelData>
    UIUpgradeItemCompleteController::CharacterData;
std::vector<std::string> UIUpgradeItemCompleteController::CharactersToUpgradeList;
bool UIUpgradeItemCompleteController::UpgradeList = false;
bool UIUpgradeItemCompleteController::ShowLevelInfo = false;

void UIUpgradeItemCompleteController::SetCharactersUpgradeList(std::vector<std::string> ids,
                                                               bool showLevelInfo) {
    // Replaces the whole list, so ids left from an earlier upgrade are not shown again.
    CharactersToUpgradeList = std::move(ids);
    UpgradeList = true;
    ShowLevelInfo = showLevelInfo;
}

// An empty list has no card to wait for: continue leaves at once.
void UIUpgradeItemCompleteController::InitControllers(bool forceLoad) {
    UIWindowController::InitControllers(forceLoad);
    FinishToUpgrade = CharactersToUpgradeList.empty();
    if (!FinishToUpgrade) ShowCard(0);
}

void UIUpgradeItemCompleteController::FireTrigger(const char* trigger) {
    if (!Animator) return;
    // Enabled first, so that the trigger reaches a running animator.
    Animator->SetEnabled(true);
    Animator->SetTrigger(trigger);
}

void UIUpgradeItemCompleteController::ShowCard(int index) {
    card_ = index;
    // The first card has no card before it to replace, so it gets no entry trigger.
    if (index > 0) FireTrigger(ANIM_ALIEN_IN_TRIGGER);
    UpgradeList = true;
    // The index must lie inside the list. InitControllers checks for an empty list and NextCard
    // checks the upper end before calling.
    const std::string& id = CharactersToUpgradeList[static_cast<size_t>(index)];
    ItemData = InfoOf(id);
    if (id == ShiftcoreManager::SHIFTCORE_ID)
        FillShiftcoreCard();
    else
        FillAlienCard(id);
    // With three ids, index 0 gives 1 >= 3 and more cards follow, while index 2 gives 3 >= 3 and
    // the next Exit leaves. This is set even when the filler returned early for want of records,
    // so such a card cannot block the way out.
    FinishToUpgrade = index + 1 >= static_cast<int>(CharactersToUpgradeList.size());
}

void UIUpgradeItemCompleteController::NextCard() {
    // Lowered between two cards; ShowCard raises it again. After the last card it stays down and
    // nothing else happens.
    UpgradeList = false;
    if (card_ + 1 < static_cast<int>(CharactersToUpgradeList.size())) ShowCard(card_ + 1);
}

void UIUpgradeItemCompleteController::FillShiftcoreCard() {
    auto* device = ShiftcoreManager::Instance();
    PlayerShiftcore = device ? device->GetPlayerShiftcoreLevelData() : nullptr;
    // A record can only have come from an existing device manager, so device needs no further
    // check below.
    if (!PlayerShiftcore) return;
    // The level has already gone up: at level 3 the two lookups ask for 2 and 3, and the bar shows
    // the step between them.
    ShiftcoreData =
        device->GetLevelData(PlayerShiftcore->Level - 1, ShiftcoreManager::SHIFTCORE_ID);
    NextShiftcoreData =
        device->GetLevelData(PlayerShiftcore->Level, ShiftcoreManager::SHIFTCORE_ID);
    SetActive(AlienSkillContent.Get(), false);
    // Initialised before the percentages are set further down.
    if (ShiftcoreLevelBarController) ShiftcoreLevelBarController->Init(false);
    if (ItemImage && ItemData && ItemData->UpgradePoseImage())
        ItemImage->SetSprite(ItemData->UpgradePoseImage());
    LocalizedText::SetFormatted(LevelText.Get(), LEVEL_TEXT_KEY, PlayerShiftcore->Level);
    SetActive(ShiftcoreSkillContent.Get(), true);
    // The bar gets plain pointers, either of which may be null; the shared pointers in this class
    // keep the records alive.
    if (ShiftcoreLevelBarController)
        ShiftcoreLevelBarController->GetNextShiftcorePercentages(ShiftcoreData.get(),
                                                                 NextShiftcoreData.get());
}

void UIUpgradeItemCompleteController::FillAlienCard(const std::string& id) {
    auto* characters = VortaCharacterManager::Instance();
    Alien = characters ? characters->GetPlayerCharacterLevelData(id) : nullptr;
    if (!Alien) return;
    // At level 3 the lookups ask for 1 and 2, one lower than in the Shiftcore card.
    CharacterData = characters->GetLevelData(Alien->Level - 2, id);
    NextCharacterData = characters->GetLevelData(Alien->Level - 1, id);
    SetActive(ShiftcoreSkillContent.Get(), false);
    if (ItemImage && ItemData && ItemData->UpgradePoseImage())
        ItemImage->SetSprite(ItemData->UpgradePoseImage());
    LocalizedText::SetFormatted(LevelText.Get(), LEVEL_TEXT_KEY, Alien->Level);
    // Without the skill panel its texts and picture are left out, but the level and portrait above
    // are already set.
    if (!AlienSkillContent) return;
    AlienSkillContent->SetActive(true);
    LocalizedText::SetFormatted(AlienSkillDescription01.Get(), DEFENSE_TEXT_KEY, "1");
    if (AlienSkillImage02 && ItemData && ItemData->SkillImage())
        AlienSkillImage02->SetSprite(ItemData->SkillImage());
    // Both records are needed for the difference. A recharge time going from 10 to 8 is shown as
    // 2, the time gained.
    if (CharacterData && NextCharacterData)
        LocalizedText::SetFormatted(
            AlienSkillDescription02.Get(), SKILL_TEXT_KEY,
            CharacterData->SkillRechargeTime - NextCharacterData->SkillRechargeTime);
}

void UIUpgradeItemCompleteController::Exit() {
    if (FinishToUpgrade) {
        // Raised before leaving, while the window is still open.
        OnUpgradePurchase.Raise();
        if (ShowLevelInfo)
            ShowLevelInfoPopUp();
        else
            ClosePopUp(false);
        return;
    }
    if (!Animator) {
        NextCard();
        return;
    }
    // The contents change only in the callback, so the old card can play its exit before it is
    // refilled.
    FireTrigger(ANIM_ALIEN_OUT_TRIGGER);
    AnimationFinishedCallback = [this](auto*) { NextCard(); };
}

void UIUpgradeItemCompleteController::ShowLevelInfoPopUp() {
    VortaGameManager* game = VortaGameManager::Instance();
    auto* levels = VortaLevelManager::Instance();
    if (!game) return;
    // Without a level manager this is treated as having no next level, and the player goes to the
    // map.
    if (levels && !levels->GetNextLevelIdTo(game->GetCurrentLevelId()).empty()) {
        game->GoToNextLevelDetails();
        return;
    }
    // Leaving the level waits for the close callback. It captures the game manager and not this,
    // so it does not depend on the window still existing.
    Close(false, [game](UIWindowController*) { game->QuitLevelAndGoToMap(); });
}

}  // namespace Vorta
