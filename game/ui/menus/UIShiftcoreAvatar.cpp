/*
 * Draws the device's level and experience and raises its level on request. The level record and
 * the player's data have to be set from outside before InitControllers, as most of the work is
 * skipped without the level record. InitShiftcoreData draws the saved state, while
 * FillExperienceShiftcoreBar takes a gain and updates the bars and the level-up mark. IsReady is
 * the one test for a possible upgrade, and the mark and the IsReadyToUpgrade flag both follow it.
 */
#include "game/ui/menus/UIShiftcoreAvatar.h"

#include <algorithm>
#include <string>

#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/ExperienceFill.h"
#include "game/ui/menus/UILevelCompleteExperienceElementController.h"
#include "game/ui/menus/UIUpgradeItemCompleteController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UIShiftcoreAvatar, "Vorta.UIShiftcoreAvatar") {
    using Vorta::UIShiftcoreAvatar;
    type.Field("Background", &UIShiftcoreAvatar::Background);
    type.Field("Level", &UIShiftcoreAvatar::Level);
    type.Field("ExperienceBar", &UIShiftcoreAvatar::ExperienceBar);
    type.Field("LastExperienceBar", &UIShiftcoreAvatar::LastExperienceBar);
    type.Field("LevelUpImage", &UIShiftcoreAvatar::LevelUpImage);
    type.Field("FillSpeed", &UIShiftcoreAvatar::FillSpeed);
    type.Field("ExperienceController", &UIShiftcoreAvatar::ExperienceController);
}

namespace Vorta {

void UIShiftcoreAvatar::InitControllers(bool /*forceLoad*/) {
    InitShiftcoreData();
}

void UIShiftcoreAvatar::Update() {
    // Grow's result is stored back into the flag, so once it returns false the later frames do
    // nothing.
    if (StartToFill)
        StartToFill = ExperienceFill::Grow(ExperienceBar.Get(),
                                           platform::Time::deltaTime() * FillSpeed, EndFill);
}

float UIShiftcoreAvatar::Exp() const {
    // Without player data a fixed constant stands in for the experience.
    return PlayerShiftcoreLevelData ? PlayerShiftcoreLevelData->Exp : ExperienceFill::NO_PLAYER_EXP;
}

float UIShiftcoreAvatar::Need() const {
    return ExperienceFill::Need(ShiftcoreLeveData ? ShiftcoreLeveData->ExpToNextLevel : 0.f);
}

int UIShiftcoreAvatar::Levels() {
    auto* device = ShiftcoreManager::Instance();
    // With -1 no ordinary level lies below the maximum, so without a manager the device is treated
    // as being at its highest level and is not ready to upgrade.
    return device ? device->GetMaxShiftcoreLevel() : -1;
}

// At its highest level the device has nowhere to go, whatever experience it has saved.
bool UIShiftcoreAvatar::IsReady() const {
    // With a maximum of 10, a need of 100 and 120 experience, level 4 is ready and level 10 is
    // not.
    return ShiftcoreLeveData && ShiftcoreLeveData->Level < Levels() && Exp() >= Need();
}

void UIShiftcoreAvatar::InitShiftcoreData() {
    if (!ShiftcoreLeveData) return;
    if (Level) Level->SetText(std::to_string(ShiftcoreLeveData->Level));
    if (!ExperienceBar) return;
    // At the highest level the bar is simply full; the level-up mark and the second bar are then
    // left as they were.
    float fill = 1.f;
    if (ShiftcoreLeveData->Level < Levels()) {
        // The clamp keeps the bar full when the saved experience exceeds the need.
        fill = std::clamp(ExperienceFill::Share(Exp(), Need(), 0.f), 0.f, 1.f);
        if (LevelUpImage) LevelUpImage->gameObject()->SetActive(IsReady());
        if (LastExperienceBar) LastExperienceBar->SetFillAmount(fill);
    }
    ExperienceBar->SetFillAmount(fill);
}

void UIShiftcoreAvatar::FillExperienceShiftcoreBar(float finalExp) {
    // Stored first, because ShowExperienceComplete passes it on to the gain element.
    nextExp = finalExp;
    if (!ShiftcoreLeveData) return;
    if (ExperienceFill::StartGain(ExperienceBar.Get(), LastExperienceBar.Get(),
                                  ShiftcoreLeveData->Level >= Levels(), Exp(), Need(), finalExp,
                                  StartFill, EndFill) == ExperienceFill::Gain::Growing) {
        StartToFill = true;
        ShowExperienceComplete();
    }
    CheckExperienceCompleted(finalExp);
}

void UIShiftcoreAvatar::ShowExperienceComplete() {
    UILevelCompleteExperienceElementController* gain = ExperienceController.Get();
    if (!gain) return;
    // The gain element is moved onto this avatar before it starts, so it appears at the avatar's
    // place.
    gain->transform()->SetPosition(transform()->position());
    gain->InitShiftcoreExp(this, nextExp);
}

void UIShiftcoreAvatar::CheckExperienceCompleted(float offset) {
    if (!ShiftcoreLeveData) return;
    if (ExperienceBar) {
        const float fill = ExperienceFill::Share(Exp(), Need(), offset);
        if (LastExperienceBar) LastExperienceBar->SetFillAmount(fill);
        ExperienceBar->SetFillAmount(fill);
    }
    // Without the mark this returns early and IsReadyToUpgrade keeps its old value; SetExperience
    // refreshes the flag without needing the mark.
    if (!LevelUpImage) return;
    IsReadyToUpgrade = IsReady();
    LevelUpImage->gameObject()->SetActive(IsReadyToUpgrade);
}

void UIShiftcoreAvatar::SetExperience(float /*offset*/) {
    IsReadyToUpgrade = IsReady();
}

void UIShiftcoreAvatar::UpgradeShiftcore(bool showPopup) {
    auto* device = ShiftcoreManager::Instance();
    if (device && PlayerShiftcoreLevelData) {
        auto next = device->GetLevelData(PlayerShiftcoreLevelData->Level + 1,
                                         ShiftcoreManager::SHIFTCORE_ID);
        // If there is no record for the next level, the level is not raised, but the bar is still
        // refreshed and the pop-up shown if asked for.
        if (next) device->GoUpLevel(next, ShiftcoreManager::SHIFTCORE_ID);
    }
    // The call below works this flag out again when both the level record and LevelUpImage are
    // set, so false is final only without one of them.
    IsReadyToUpgrade = false;
    FillExperienceShiftcoreBar(1.f);
    if (showPopup) ShowShiftcoreUpgraded();
}

void UIShiftcoreAvatar::ShowShiftcoreUpgraded() {
    // The list is static and has to be set before the pop-up that presents it is shown.
    UIUpgradeItemCompleteController::SetCharactersUpgradeList({ShiftcoreManager::SHIFTCORE_ID},
                                                              false);
    if (auto* popUps = VortaPopUpManager::Instance())
        popUps->Show(static_cast<int>(VortaPopUpType::UpgradeItemComplete), false);
}

}  // namespace Vorta
