/*
 * Shows what the next level would give an alien and lets the player reach it with experience or by
 * buying. ShowAlienConfiguration takes the alien id from the game mode, stores the target in
 * NextLevelData and fills the texts; InitImprovementButton then picks the button. ImproveAlien
 * raises the level here, while BuyImprove passes the same target to a details pop-up, whose
 * completed purchase returns through OnUpgradePurchase. Both ways end in Init(true), which reads
 * everything again.
 */
#include "game/ui/menus/UIImproveAlienController.h"

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/aliens/CharactersDataInfo.h"
#include "game/aliens/VortaCharactersDataInfoSet.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UITutorialImproveAlien.h"
#include "game/ui/menus/LocalizedText.h"
#include "game/ui/menus/UIAlienCharacterInfo.h"
#include "game/ui/menus/UIHUDTeamMember.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIUpgradeItemCompleteController.h"
#include "game/ui/menus/UIUpgradeItemDetailsController.h"
#include "game/ui/menus/UpgradeStoreRequest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::UIImproveAlienController, "Vorta.UIImproveAlienController") {
    using Vorta::UIImproveAlienController;
    type.Field("ImproveTriggerName", &UIImproveAlienController::ImproveTriggerName);
    type.Field("Alien", &UIImproveAlienController::Alien);
    type.Field("HardCoins", &UIImproveAlienController::HardCoins);
    type.Field("ImproveButton", &UIImproveAlienController::ImproveButton);
    type.Field("BuyImprovement", &UIImproveAlienController::BuyImprovement);
    type.Field("ButtonText", &UIImproveAlienController::ButtonText);
    type.Field("UpgradeLevelText", &UIImproveAlienController::UpgradeLevelText);
    type.Field("UpgradeDefenseInfoText", &UIImproveAlienController::UpgradeDefenseInfoText);
    type.Field("UpgradeSkillInfoText", &UIImproveAlienController::UpgradeSkillInfoText);
    type.Field("SkillImage", &UIImproveAlienController::SkillImage);
    type.Field("AlienInfo", &UIImproveAlienController::AlienInfo);
    type.Method("ImproveAlien", &UIImproveAlienController::ImproveAlien);
    type.Method("BuyImprove", &UIImproveAlienController::BuyImprove);
    type.Method("GoBack", &UIImproveAlienController::GoBack);
}

namespace Vorta {

platform::Event<> UIImproveAlienController::OnImproveAlienClosed;

void UIImproveAlienController::InitControllers(bool /*forceLoad*/) {
    if (HardCoins) HardCoins->Init(false);
    ShowAlienConfiguration();
}

void UIImproveAlienController::BindEvents() {
    UIWindowController::BindEvents();
    UITutorialImproveAlien::OnImproveAlienTutorial.Subscribe(
        this, &UIImproveAlienController::ImproveAlien);
    UIUpgradeItemDetailsController::OnStoreOpen.Subscribe(this,
                                                          &UIImproveAlienController::OpenStore);
    UIUpgradeItemCompleteController::OnUpgradePurchase.Subscribe(
        this, &UIImproveAlienController::OnUpgradePurchase);
}

void UIImproveAlienController::UnBindEvents() {
    UIWindowController::UnBindEvents();
    UITutorialImproveAlien::OnImproveAlienTutorial.Unsubscribe(
        this, &UIImproveAlienController::ImproveAlien);
    UIUpgradeItemDetailsController::OnStoreOpen.Unsubscribe(this,
                                                            &UIImproveAlienController::OpenStore);
    UIUpgradeItemCompleteController::OnUpgradePurchase.Unsubscribe(
        this, &UIImproveAlienController::OnUpgradePurchase);
}

std::string UIImproveAlienController::AlienId() const {
    return Alien ? Alien->CharacterDataId : std::string();
}

bool UIImproveAlienController::CheckForTutorials() {
    auto* players = VortaPlayerManager::Instance();
    // The base tutorial check runs only when this alien can be upgraded. Its answer is not used,
    // and the result is false either way.
    if (players && players->CheckAlienReadyToUpgrade(AlienId()))
        UIWindowController::CheckForTutorials();
    return false;
}

void UIImproveAlienController::ShowButtons(bool improve, bool buy) {
    if (ImproveButton) ImproveButton->gameObject()->SetActive(improve);
    if (BuyImprovement) BuyImprovement->gameObject()->SetActive(buy);
}

void UIImproveAlienController::ShowAlienConfiguration() {
    VortaGameManager* game = VortaGameManager::Instance();
    auto* characters = VortaCharacterManager::Instance();
    if (!Alien || !game || !characters) return;
    // The id must be in place before Alien->Init, because the level data used below belongs to
    // that alien. The team selection window stores it on the mode before opening this pop-up.
    if (auto* mode = game->CurrentGameplayGameMode())
        Alien->CharacterDataId = mode->CharacterIdSelected;
    Alien->Init(true);
    if (AlienInfo) AlienInfo->Init(AlienId());
    if (!Alien->CharacterLevelData) return;
    const int level = Alien->CharacterLevelData->Level;
    // The lookup counts from zero while Level counts from one. For an alien at level 3, index 3
    // gives the next level and index 2 the current one.
    NextLevelData = characters->GetLevelData(level, AlienId());
    const auto current = characters->GetLevelData(level - 1, AlienId());
    // No further entry means the alien is at its highest level, so there is nothing to offer and
    // both buttons are hidden.
    if (!NextLevelData) {
        LocalizedText::SetFormatted(UpgradeLevelText.Get(), ALIEN_LEVEL_KEY, level);
        LocalizedText::SetById(UpgradeDefenseInfoText.Get(), ALIEN_MAX_UPGRADED_KEY);
        ShowButtons(false, false);
        return;
    }
    LocalizedText::SetFormatted(UpgradeLevelText.Get(), TITLE_TEXT_KEY, NextLevelData->Level);
    LocalizedText::SetFormatted(UpgradeDefenseInfoText.Get(), DEFENSE_TEXT_KEY, "1");
    // The text shows the recharge time saved: 10 now and 8 at the next level gives 2. Without data
    // for the current level the text is left as it is.
    if (current)
        LocalizedText::SetFormatted(UpgradeSkillInfoText.Get(), SKILL_RECHARGE_TEXT_KEY,
                                    current->SkillRechargeTime - NextLevelData->SkillRechargeTime);
    auto* set = platform::Resources::Load<VortaCharactersDataInfoSet>(INFO_SET_PATH);
    CharactersDataInfo* info = set ? set->GetCharacterData(AlienId()) : nullptr;
    if (SkillImage && info && info->SkillImage()) SkillImage->SetSprite(info->SkillImage());
    InitImprovementButton();
}

void UIImproveAlienController::InitImprovementButton() {
    if (!Alien || !Alien->CharacterLevelData || !Alien->PlayerCharacterLevelData) return;
    const float exp = Alien->PlayerCharacterLevelData->Exp;
    const float need = Alien->CharacterLevelData->ExpToNextLevel;
    // Exactly one button shows. With 100 needed, 100 experience offers the improvement and 60
    // offers the purchase, whose price is worked out from both numbers.
    ShowButtons(exp >= need, exp < need);
    if (exp < need && ButtonText)
        ButtonText->SetText(
            std::to_string(UIUpgradeItemDetailsController::HardCoinPrice(need, exp)));
}

void UIImproveAlienController::ImproveAlien() {
    auto* characters = VortaCharacterManager::Instance();
    // NextLevelData is null at the highest level, so a call from the button or the tutorial then
    // does nothing.
    if (!Alien || !NextLevelData || !characters) return;
    LaunchImproveAnimation();
    characters->GoUpLevel(NextLevelData, AlienId());
    // Reads the raised level back, which also moves NextLevelData on to the level after it.
    Init(true);
}

void UIImproveAlienController::BuyImprove() {
    // The alien and its target level are handed over through a static call, so this has to come
    // before the pop-up is shown.
    UIUpgradeItemDetailsController::SetAlienUpgrade(Alien.Get(), NextLevelData);
    ShowPopUp(static_cast<int>(VortaPopUpType::UpgradeItemInfo), false);
}

void UIImproveAlienController::LaunchImproveAnimation() {
    if (!Animator || ImproveTriggerName.empty()) return;
    // The animator is enabled first, so that the trigger also works when it had been switched off.
    Animator->SetEnabled(true);
    Animator->SetTrigger(ImproveTriggerName);
}

void UIImproveAlienController::GoBack() {
    // Listeners are told before the pop-up closes; the Team page uses this event to refresh
    // itself.
    OnImproveAlienClosed.Raise();
    ClosePopUp(false);
}

void UIImproveAlienController::OpenStore() {
    UpgradeStoreRequest::Open(*this, HardCoins.Get());
}

void UIImproveAlienController::OnUpgradePurchase() {
    Init(true);
}

}  // namespace Vorta
