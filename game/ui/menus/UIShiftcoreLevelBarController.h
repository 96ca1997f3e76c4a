#pragma once

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vorta {

class ShiftcoreLevelData;

// The wrist device's three stat bars — alien-form time, randomness share and recharge rate —
// for one level, or as a comparison of a level with the next. The randomness bar is drawn 0.1
// longer than its share, except as the current half of a comparison. Every image is optional;
// a missing record leaves the bars as they are.
class UIShiftcoreLevelBarController : public UIBaseController {
    PLATFORM_TYPE(UIShiftcoreLevelBarController, UIBaseController)

  public:
    // The alien-form time of a full bar, in seconds.
    static constexpr float MAX_RECHARGE_TIME = 30.f;

    platform::Ref<platform::Text> LevelText;
    float RandomChargePercentage = 0.f;
    float NextRandomChargePercentage = 0.f;
    float TransformationTimePercentage = 0.f;
    float NextTransformationTimePercentage = 0.f;
    float RateOfRechargePercentage = 0.f;
    float NextRateOfRechargePercentage = 0.f;
    platform::Ref<platform::Image> RandomChangeImage;
    platform::Ref<platform::Image> NextRandomChangeImage;
    platform::Ref<platform::Image> TransformationTimeImage;
    platform::Ref<platform::Image> NextTransformationTimeImage;
    platform::Ref<platform::Image> RateOfRechargeImage;
    platform::Ref<platform::Image> NextRateOfRechargeImage;

    void Init(bool) override {}
    void InitControllers(bool) override {}
    virtual void GetCurrentShiftcorePercentages(const ShiftcoreLevelData* level);
    virtual void GetNextShiftcorePercentages(const ShiftcoreLevelData* currentLevel,
                                             const ShiftcoreLevelData* nextLevel);
    virtual void FillNextShiftcoreLevelBars();
    virtual void FillCurrentShiftcoreLevelBars();

    // The alien-form-time bar: the share of MAX_RECHARGE_TIME, to one decimal, halves away
    // from zero.
    static float TransformationTimeShare(float seconds);

  private:
    void SetCurrent(const ShiftcoreLevelData& level);
};

}  // namespace Vorta
