/*
 * Fills the shiftcore upgrade window and carries out its two ways of levelling up. Setting it up
 * reads the current level through the Shiftcore widget, asks ShiftcoreManager for the level above
 * it and shows either the comparison or the highest-level state. NextLevelData keeps the result of
 * that lookup for the free and the paid upgrade, so the window has to be filled before either can
 * work. A free level-up and a completed purchase both end in Init(true), so that the texts, bars
 * and buttons are built again from the new level.
 */
#include "game/ui/menus/UIImproveShiftcoreController.h"

#include <cmath>

#include "game/flow/VortaPlayerManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UITutorialImproveShiftcore.h"
#include "game/ui/menus/LocalizedText.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIShiftcoreController.h"
#include "game/ui/menus/UIShiftcoreLevelBarController.h"
#include "game/ui/menus/UIUpgradeItemCompleteController.h"
#include "game/ui/menus/UIUpgradeItemDetailsController.h"
#include "game/ui/menus/UpgradeStoreRequest.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIImproveShiftcoreController, "Vorta.UIImproveShiftcoreController") {
    using Vorta::UIImproveShiftcoreController;
    type.Field("Shiftcore", &UIImproveShiftcoreController::Shiftcore);
    type.Field("HardCoins", &UIImproveShiftcoreController::HardCoins);
    type.Field("ActualLevelBar", &UIImproveShiftcoreController::ActualLevelBar);
    type.Field("NextLevelBar", &UIImproveShiftcoreController::NextLevelBar);
    type.Field("TittleText", &UIImproveShiftcoreController::TittleText);
    type.Field("DescriptionText", &UIImproveShiftcoreController::DescriptionText);
    type.Field("RechargeTimeText", &UIImproveShiftcoreController::RechargeTimeText);
    type.Field("RandomText", &UIImproveShiftcoreController::RandomText);
    type.Field("VelocityText", &UIImproveShiftcoreController::VelocityText);
    type.Field("Improve", &UIImproveShiftcoreController::Improve);
    type.Field("ImpoveHardCoin", &UIImproveShiftcoreController::ImpoveHardCoin);
    type.Field("PriceText", &UIImproveShiftcoreController::PriceText);
    type.Method("ImproveShiftcore", &UIImproveShiftcoreController::ImproveShiftcore);
    type.Method("BuyImproveShiftcore", &UIImproveShiftcoreController::BuyImproveShiftcore);
    type.Method("GoBack", &UIImproveShiftcoreController::GoBack);
}

namespace Vorta {

namespace {

// The lines are shown and hidden through their parents.
void ShowParent(platform::Text* text, bool shown) {
    // A text without a parent is switched itself; a null text passes both branches and changes
    // nothing.
    platform::Transform* parent = text ? text->transform()->parent() : nullptr;
    if (parent)
        parent->gameObject()->SetActive(shown);
    else if (text)
        text->gameObject()->SetActive(shown);
}

// An unset widget is skipped, so the callers can switch optional ones without checking them first.
template <class T>
void SetActive(const platform::Ref<T>& widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

}  // namespace

platform::Event<> UIImproveShiftcoreController::OnImproveShiftcoreClosed;

int UIImproveShiftcoreController::RandomIncrease(float current, float next) {
    const float percent = (next - current) * 100.f;
    // Rounding up happens on the float product, so the slightest excess over a whole number adds a
    // full percent. Values that are exact in binary stay exact: 0.25 to 0.5 gives 25.
    return static_cast<int>(std::ceil(percent));
}

void UIImproveShiftcoreController::InitControllers(bool /*forceLoad*/) {
    if (HardCoins) HardCoins->Init(false);
    // The two bars are initialised as a pair: if one is unset, the other is not initialised here
    // either.
    if (ActualLevelBar && NextLevelBar) {
        ActualLevelBar->Init(false);
        NextLevelBar->Init(false);
    }
    // Comes after the bars' Init because it writes the percentages into them.
    ShowShiftcoreConfiguration(ShiftcoreManager::SHIFTCORE_ID);
}

void UIImproveShiftcoreController::BindEvents() {
    UIWindowController::BindEvents();
    // The tutorial's event runs the same method as the free level-up button. These events are
    // static and outlive the window, so each subscription made here needs its matching line in
    // UnBindEvents; otherwise an event would still call a window that is gone.
    UITutorialImproveShiftcore::OnImproveShiftcoreTutorial.Subscribe(
        this, &UIImproveShiftcoreController::ImproveShiftcore);
    UIUpgradeItemDetailsController::OnStoreOpen.Subscribe(this,
                                                          &UIImproveShiftcoreController::OpenStore);
    UIUpgradeItemCompleteController::OnUpgradePurchase.Subscribe(
        this, &UIImproveShiftcoreController::OnUpgradePurchase);
}

void UIImproveShiftcoreController::UnBindEvents() {
    UIWindowController::UnBindEvents();
    UITutorialImproveShiftcore::OnImproveShiftcoreTutorial.Unsubscribe(
        this, &UIImproveShiftcoreController::ImproveShiftcore);
    UIUpgradeItemDetailsController::OnStoreOpen.Unsubscribe(
        this, &UIImproveShiftcoreController::OpenStore);
    UIUpgradeItemCompleteController::OnUpgradePurchase.Unsubscribe(
        this, &UIImproveShiftcoreController::OnUpgradePurchase);
}

// The base check runs only while the shiftcore can be upgraded. Its result is dropped, and the
// answer is false either way.
bool UIImproveShiftcoreController::CheckForTutorials() {
    auto* players = VortaPlayerManager::Instance();
    if (players && players->CheckShiftcoreReadyToUpgrade()) UIWindowController::CheckForTutorials();
    return false;
}

void UIImproveShiftcoreController::ShowShiftcoreConfiguration(const std::string& shiftcoreId) {
    if (!Shiftcore) return;
    // An empty id keeps the one the widget already has. The id is set before Init, and the level
    // record is read only after it.
    if (!shiftcoreId.empty()) Shiftcore->ShiftcoreId = shiftcoreId;
    Shiftcore->Init(true);
    const auto current = Shiftcore->ShiftcoreLevelData;
    auto* device = ShiftcoreManager::Instance();
    // Leaving here keeps the texts, the buttons and NextLevelData from the previous fill.
    if (!current || !device) return;
    if (ActualLevelBar) ActualLevelBar->GetCurrentShiftcorePercentages(current.get());
    // At level 3 this asks for level 4. A null result is how the highest level is recognised, and
    // it also turns ImproveShiftcore into a no-op.
    NextLevelData = device->GetLevelData(current->Level + 1, Shiftcore->ShiftcoreId);
    if (NextLevelData)
        ShowNextLevel(*current, *NextLevelData);
    else
        ShowHighestLevel(current->Level);
}

void UIImproveShiftcoreController::ShowNextLevel(const ShiftcoreLevelData& current,
                                                 const ShiftcoreLevelData& next) {
    if (NextLevelBar) NextLevelBar->GetNextShiftcorePercentages(&current, &next);
    LocalizedText::SetFormatted(TittleText.Get(), TITLE_TEXT_KEY, current.Level + 1);
    // This text carries the highest-level message, so it is hidden while there is still a level to
    // gain.
    SetActive(DescriptionText, false);
    // The three lines are filled and shown together or not at all.
    if (RechargeTimeText && RandomText && VelocityText) {
        // The two time lines subtract in opposite directions so that an improvement reads as a
        // positive number: a transformation time going from 10 to 12 gives 2, and a recharging
        // time going from 8 to 7 gives 1.
        LocalizedText::SetFormatted(RechargeTimeText.Get(), TRANSFORMATION_TIME_KEY,
                                    next.TransformationTime - current.TransformationTime);
        LocalizedText::SetFormatted(RandomText.Get(), RANDOM_KEY,
                                    RandomIncrease(current.Randomness, next.Randomness));
        LocalizedText::SetFormatted(VelocityText.Get(), RECHARGE_TIME_KEY,
                                    current.RechargingTime - next.RechargingTime);
        ShowLines(true);
    }
    const float exp = Shiftcore->PlayerShiftcoreLevelData->Exp;
    // Exactly the needed experience is enough: with 100 needed, 100 shows the free button and 99
    // the priced one. The two buttons are never offered together.
    const bool enough = exp >= current.ExpToNextLevel;
    SetActive(Improve, enough);
    SetActive(ImpoveHardCoin, !enough);
    if (!enough && PriceText)
        PriceText->SetText(std::to_string(
            UIUpgradeItemDetailsController::HardCoinPrice(current.ExpToNextLevel, exp)));
}

void UIImproveShiftcoreController::ShowHighestLevel(int level) {
    if (RechargeTimeText && RandomText && VelocityText) ShowLines(false);
    // The title changes only together with the message, so without a description text it keeps
    // what it showed.
    if (DescriptionText) {
        LocalizedText::SetFormatted(TittleText.Get(), SHIFTCORE_LEVEL_KEY, level);
        LocalizedText::SetById(DescriptionText.Get(), SHIFTCORE_FULLY_UPGRADED_KEY);
        DescriptionText->gameObject()->SetActive(true);
    }
    SetActive(ImpoveHardCoin, false);
    SetActive(Improve, false);
    SetActive(NextLevelBar, false);
}

void UIImproveShiftcoreController::ShowLines(bool shown) {
    for (platform::Text* text : {RechargeTimeText.Get(), RandomText.Get(), VelocityText.Get()})
        ShowParent(text, shown);
}

void UIImproveShiftcoreController::ImproveShiftcore() {
    auto* device = ShiftcoreManager::Instance();
    // NextLevelData is null at the highest level, which stops the tutorial's event as well as the
    // button from going past it.
    if (!device || !Shiftcore || !NextLevelData) return;
    LaunchImproveAnimation();
    // The level goes up before Init, since the rebuild reads the current level again and replaces
    // NextLevelData with the one after it.
    device->GoUpLevel(NextLevelData, Shiftcore->ShiftcoreId);
    Init(true);
}

void UIImproveShiftcoreController::BuyImproveShiftcore() {
    // The pop-up receives the widget and the target level through this static call, so it has to
    // come before ShowPopUp. Nothing is upgraded here; the outcome comes back through
    // OnUpgradePurchase.
    UIUpgradeItemDetailsController::SetShiftcoreUpgrade(Shiftcore.Get(), NextLevelData);
    ShowPopUp(static_cast<int>(VortaPopUpType::UpgradeItemInfo), false);
}

void UIImproveShiftcoreController::LaunchImproveAnimation() {
    if (!Animator) return;
    // Enabled first in case the animator is switched off, so that the trigger reaches a running
    // one.
    Animator->SetEnabled(true);
    Animator->SetTrigger(IMPROVE_TRIGGER);
}

void UIImproveShiftcoreController::GoBack() {
    // Raised before closing, so the listeners run while this window is still open.
    OnImproveShiftcoreClosed.Raise();
    ClosePopUp(false);
}

void UIImproveShiftcoreController::OpenStore() {
    UpgradeStoreRequest::Open(*this, HardCoins.Get());
}

void UIImproveShiftcoreController::OnUpgradePurchase() {
    // The purchase itself is made in the other pop-up; this window only has to rebuild itself.
    Init(true);
}

}  // namespace Vorta
