/*
 * Turns level records into fill amounts for three stat bars. The shares are stored in the
 * controller first and the fill methods read only those stored values, so a fill can be repeated
 * without the records. One path shows a single level; the other sets a current and a next image
 * for each stat, so that the two can be compared.
 */
#include "game/ui/menus/UIShiftcoreLevelBarController.h"

#include <cmath>

#include "game/progression/ShiftcoreLevelData.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIShiftcoreLevelBarController, "Vorta.UIShiftcoreLevelBarController") {
    using Vorta::UIShiftcoreLevelBarController;
    type.Field("LevelText", &UIShiftcoreLevelBarController::LevelText);
    type.Field("RandomChangeImage", &UIShiftcoreLevelBarController::RandomChangeImage);
    type.Field("NextRandomChangeImage", &UIShiftcoreLevelBarController::NextRandomChangeImage);
    type.Field("TransformationTimeImage", &UIShiftcoreLevelBarController::TransformationTimeImage);
    type.Field("NextTransformationTimeImage",
               &UIShiftcoreLevelBarController::NextTransformationTimeImage);
    type.Field("RateOfRechargeImage", &UIShiftcoreLevelBarController::RateOfRechargeImage);
    type.Field("NextRateOfRechargeImage", &UIShiftcoreLevelBarController::NextRateOfRechargeImage);
}

namespace Vorta {

namespace {

// The randomness bar's extra length, so a small share still reads on screen.
constexpr float kRandomBarExtra = 0.1f;

// Each image is checked by itself, so a missing one does not stop the others.
void Fill(platform::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

// Sets both images or neither: half a comparison would mislead, so one missing image leaves its
// partner unchanged.
void FillPair(platform::Image* current, float currentAmount, platform::Image* next,
              float nextAmount) {
    if (!current || !next) return;
    current->SetFillAmount(currentAmount);
    next->SetFillAmount(nextAmount);
}

}  // namespace

float UIShiftcoreLevelBarController::TransformationTimeShare(float seconds) {
    // Rounding in tenths makes the bar move in steps: 20 seconds give 6.67 tenths, rounded to 7,
    // so 0.7. The result is not limited to 1: 45 seconds give 1.5.
    return std::round(seconds / MAX_RECHARGE_TIME * 10.f) / 10.f;
}

void UIShiftcoreLevelBarController::SetCurrent(const ShiftcoreLevelData& level) {
    RandomChargePercentage = level.Randomness;
    TransformationTimePercentage = TransformationTimeShare(level.TransformationTime);
    // This share comes ready from the record, with no conversion from a time.
    RateOfRechargePercentage = level.RechargeingTimeUIPercentage;
}

void UIShiftcoreLevelBarController::GetCurrentShiftcorePercentages(
    const ShiftcoreLevelData* level) {
    if (!level) return;
    SetCurrent(*level);
    FillCurrentShiftcoreLevelBars();
}

void UIShiftcoreLevelBarController::GetNextShiftcorePercentages(
    const ShiftcoreLevelData* currentLevel, const ShiftcoreLevelData* nextLevel) {
    // A missing record skips only its own half; the bars are still filled below, with the shares
    // stored earlier for that half.
    if (currentLevel) SetCurrent(*currentLevel);
    if (nextLevel) {
        NextRandomChargePercentage = nextLevel->Randomness;
        NextTransformationTimePercentage = TransformationTimeShare(nextLevel->TransformationTime);
        NextRateOfRechargePercentage = nextLevel->RechargeingTimeUIPercentage;
    }
    FillNextShiftcoreLevelBars();
}

void UIShiftcoreLevelBarController::FillCurrentShiftcoreLevelBars() {
    Fill(TransformationTimeImage.Get(), TransformationTimePercentage);
    // The extra is added only when drawing, so the stored share stays exact: 0.25 is drawn as
    // 0.35.
    Fill(RandomChangeImage.Get(), RandomChargePercentage + kRandomBarExtra);
    Fill(RateOfRechargeImage.Get(), RateOfRechargePercentage);
}

void UIShiftcoreLevelBarController::FillNextShiftcoreLevelBars() {
    FillPair(TransformationTimeImage.Get(), TransformationTimePercentage,
             NextTransformationTimeImage.Get(), NextTransformationTimePercentage);
    // Only the next half gets the extra: two equal shares of 0.3 are drawn as 0.3 and 0.4.
    FillPair(RandomChangeImage.Get(), RandomChargePercentage, NextRandomChangeImage.Get(),
             NextRandomChargePercentage + kRandomBarExtra);
    FillPair(RateOfRechargeImage.Get(), RateOfRechargePercentage, NextRateOfRechargeImage.Get(),
             NextRateOfRechargePercentage);
}

}  // namespace Vorta
