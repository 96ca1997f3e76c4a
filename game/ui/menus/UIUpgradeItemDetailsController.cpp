/*
 * Sells one level-up for hard coins, either for the Shiftcore or for an alien. The opener names
 * the target and its next level record through one of the static setters before the window is
 * initialised, and a set Shiftcore takes precedence over an alien both when filling the screen and
 * when buying. Both kinds share HardCoinPrice, FillScreen and Pay. A paid purchase raises the
 * level, queues the completion card and leaves through Exit, which forgets the target.
 */
#include "game/ui/menus/UIUpgradeItemDetailsController.h"

#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/services/SpriteProvider.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/LocalizedText.h"
#include "game/ui/menus/UIHUDTeamMember.h"
#include "game/ui/menus/UIShiftcoreController.h"
#include "game/ui/menus/UIUpgradeItemCompleteController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/NumberFormat.h"

PLATFORM_REGISTER(Vorta::UIUpgradeItemDetailsController, "Vorta.UIUpgradeItemDetailsController") {
    using Vorta::UIUpgradeItemDetailsController;
    type.Field("TitleText", &UIUpgradeItemDetailsController::TitleText);
    type.Field("CardPriceText", &UIUpgradeItemDetailsController::CardPriceText);
    type.Field("ButtonPriceText", &UIUpgradeItemDetailsController::ButtonPriceText);
    type.Field("ItemDescriptionText", &UIUpgradeItemDetailsController::ItemDescriptionText);
    type.Field("ItemImage", &UIUpgradeItemDetailsController::ItemImage);
    type.Field("ButtonBuy", &UIUpgradeItemDetailsController::ButtonBuy);
    type.Field("ButtonGoToStore", &UIUpgradeItemDetailsController::ButtonGoToStore);
    type.Method("BuyUpgrade", &UIUpgradeItemDetailsController::BuyUpgrade);
    type.Method("OpenStore", &UIUpgradeItemDetailsController::OpenStore);
    type.Method("Exit", &UIUpgradeItemDetailsController::Exit);
}

namespace Vorta {

namespace {

constexpr platform::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
constexpr platform::Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr const char* kShiftcorePicture = "Shiftcore_Portrait";

}  // namespace

platform::Event<> UIUpgradeItemDetailsController::OnStoreOpen;
// Static because they are set before the window is filled. Which of Shiftcore and Alien is set
// decides what the window sells.
platform::Ref<UIShiftcoreController> UIUpgradeItemDetailsController::Shiftcore;
std::shared_ptr<ShiftcoreLevelData> UIUpgradeItemDetailsController::NextShiftcoreLevelData;
platform::Ref<UIHUDTeamMember> UIUpgradeItemDetailsController::Alien;
std::shared_ptr<PlexaRunnerEngine::CharacterLevelData>
    UIUpgradeItemDetailsController::NextCharacterLevelData;

// Leaves Alien untouched, which does no harm as Shiftcore is tested first.
void UIUpgradeItemDetailsController::SetShiftcoreUpgrade(UIShiftcoreController* shiftcore,
                                                         std::shared_ptr<ShiftcoreLevelData> next) {
    Shiftcore = shiftcore;
    NextShiftcoreLevelData = std::move(next);
}

// Does not clear Shiftcore. The alien is shown only because Exit has dropped any earlier
// Shiftcore.
void UIUpgradeItemDetailsController::SetAlienUpgrade(
    UIHUDTeamMember* alien, std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> next) {
    Alien = alien;
    NextCharacterLevelData = std::move(next);
}

// One hard coin for each full 100 points still missing; the cast and the integer division drop the
// rest. With need 1000 and exp 250 the gap is 750 and the price 7.
int UIUpgradeItemDetailsController::HardCoinPrice(float need, float exp) {
    return static_cast<int>(need - exp) / 100;
}

// A missing player manager or player counts as unable to pay.
bool UIUpgradeItemDetailsController::CanPay(int price) {
    auto* players = PlexaRunnerEngine::PlayerManager::Instance();
    const auto* player = players ? players->Player().get() : nullptr;
    return player && player->HardCoins > price;
}

// False without a store manager or when it refuses the payment. Callers must stop on false, before
// they grant anything.
bool UIUpgradeItemDetailsController::Pay(int price) {
    auto* store = VortaStoreManager::Instance();
    return store && store->BuyImprovement(static_cast<float>(price));
}

void UIUpgradeItemDetailsController::InitControllers(bool forceLoad) {
    UIWindowController::InitControllers(forceLoad);
    if (Shiftcore)
        FillScreenToUpgradeShiftcore();
    else
        FillScreenToUpgradeAlien();
}

// The common part of both screens. Widgets that are absent are skipped, and a null picture leaves
// the image as it is.
void UIUpgradeItemDetailsController::FillScreen(int price, const char* titleKey,
                                                const char* descriptionKey, int nextLevel,
                                                platform::Sprite* picture) {
    SetButtons(CanPay(price));
    // Holds the price in hard coins, not an amount of experience; both price texts show this
    // value.
    ExpNeeded = static_cast<float>(price);
    for (platform::Text* text : {CardPriceText.Get(), ButtonPriceText.Get()})
        if (text) text->SetText(platform::NumberFormat::Format(ExpNeeded));
    auto* languages = VortaLanguageManager::Instance();
    if (TitleText && languages)
        languages->ChangeTextValueByTextId(titleKey, TitleText.Get(), false);
    LocalizedText::SetFormatted(ItemDescriptionText.Get(), descriptionKey, nextLevel);
    if (ItemImage && picture) ItemImage->SetSprite(picture);
}

void UIUpgradeItemDetailsController::FillScreenToUpgradeShiftcore() {
    // Without both level records there is no price to work out, so the screen keeps what it shows.
    if (!Shiftcore || !Shiftcore->ShiftcoreLevelData || !Shiftcore->PlayerShiftcoreLevelData)
        return;
    auto* sprites = SpriteProvider::Instance();
    FillScreen(HardCoinPrice(Shiftcore->ShiftcoreLevelData->ExpToNextLevel,
                             Shiftcore->PlayerShiftcoreLevelData->Exp),
               TITLE_UPGRADE_SHIFTCORE_KEY, DESCRIPTION_UPGRADE_SHIFTCORE_KEY,
               NextShiftcoreLevelData ? NextShiftcoreLevelData->Level : 0,
               sprites ? sprites->GetAtlasSprite(SpriteAtlas::HUD, kShiftcorePicture) : nullptr);
}

void UIUpgradeItemDetailsController::FillScreenToUpgradeAlien() {
    // The alien's slot has to carry both its level record and the player's progress, as the price
    // is the gap between them.
    if (!Alien || !Alien->CharacterLevelData || !Alien->PlayerCharacterLevelData) return;
    auto* avatars = CharacterAvatarManager::Instance();
    FillScreen(
        HardCoinPrice(Alien->CharacterLevelData->ExpToNextLevel,
                      Alien->PlayerCharacterLevelData->Exp),
        TITLE_UPGRADE_ALIEN_KEY, DESCRIPTION_UPGRADE_ALIEN_KEY,
        NextCharacterLevelData ? NextCharacterLevelData->Level : 0,
        avatars ? avatars->GetAvatar(Alien->CharacterDataId, CharacterAvatarType::HUD) : nullptr);
}

// Shows one answer in three ways: the buy button is enabled or greyed, the prices turn white or
// red, and the store button appears only when the price cannot be paid.
void UIUpgradeItemDetailsController::SetButtons(bool canPurchase) {
    if (ButtonBuy) {
        ButtonBuy->SetInteractable(canPurchase);
        if (auto* image = ButtonBuy->GetComponent<platform::Image>())
            image->SetColor(canPurchase ? kWhite : kGrey);
    }
    for (platform::Text* text : {CardPriceText.Get(), ButtonPriceText.Get()})
        if (text) text->SetColor(canPurchase ? kWhite : kRed);
    if (ButtonGoToStore) ButtonGoToStore->gameObject()->SetActive(!canPurchase);
}

void UIUpgradeItemDetailsController::BuyUpgrade() {
    // The same test as in InitControllers, so the purchase matches the screen that was filled.
    if (Shiftcore)
        BuyShiftcoreUpgrade();
    else
        BuyAlienUpgrade();
}

void UIUpgradeItemDetailsController::BuyShiftcoreUpgrade() {
    auto* device = ShiftcoreManager::Instance();
    if (!device || !Shiftcore || !Shiftcore->ShiftcoreLevelData ||
        !Shiftcore->PlayerShiftcoreLevelData)
        return;
    // Worked out again from the current records and not taken from ExpNeeded, so progress made
    // since the screen was filled counts.
    const int price = HardCoinPrice(Shiftcore->ShiftcoreLevelData->ExpToNextLevel,
                                    Shiftcore->PlayerShiftcoreLevelData->Exp);
    // Payment comes first: a refusal leaves the level untouched and the window open.
    if (!Pay(price)) return;
    device->AddExperience(static_cast<float>(price));
    device->GoUpLevel(NextShiftcoreLevelData, Shiftcore->ShiftcoreId);
    ShowCompleted(ShiftcoreManager::SHIFTCORE_ID);
}

void UIUpgradeItemDetailsController::BuyAlienUpgrade() {
    auto* characters = VortaCharacterManager::Instance();
    if (!characters || !Alien || !NextCharacterLevelData || !Alien->CharacterLevelData ||
        !Alien->PlayerCharacterLevelData)
        return;
    // A copy, so the id does not depend on the slot, which Exit lets go of at the end of
    // ShowCompleted.
    const std::string id = Alien->CharacterDataId;
    const int price = HardCoinPrice(Alien->CharacterLevelData->ExpToNextLevel,
                                    Alien->PlayerCharacterLevelData->Exp);
    // As with the Shiftcore, nothing is granted until the payment has gone through.
    if (!Pay(price)) return;
    characters->AddExperience(static_cast<float>(price), id);
    characters->GoUpLevel(NextCharacterLevelData, id);
    ShowCompleted(id);
}

void UIUpgradeItemDetailsController::ShowCompleted(const std::string& id) {
    // The list must be in place before the completion pop-up is initialised, because it picks its
    // first card from there. The false means that it simply closes after this single card.
    UIUpgradeItemCompleteController::SetCharactersUpgradeList({id}, false);
    ShowPopUp(static_cast<int>(VortaPopUpType::UpgradeItemComplete), true);
    Exit();
}

void UIUpgradeItemDetailsController::Exit() {
    // Both targets are dropped because they are static and outlive the window. A Shiftcore left
    // here would make the next alien upgrade open as a Shiftcore upgrade.
    Shiftcore = nullptr;
    Alien = nullptr;
    ClosePopUp(false);
}

void UIUpgradeItemDetailsController::OpenStore() {
    // Only announces the wish; going to the store is up to the listeners, and this method does not
    // close the window.
    OnStoreOpen.Raise();
}

}  // namespace Vorta
