#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/MathTypes.h"

namespace platform {

struct UiFields;

// Sets the scale factor of the root canvas on its object: a constant one, or one that
// scales a layout authored for a reference resolution to the screen, matching its width, its
// height or a blend of the two (in log space, so 0.5 is the geometric mean).
class CanvasScaler : public Behaviour {
    PLATFORM_TYPE(CanvasScaler, Behaviour)

    enum class ScaleMode : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode);
    // Used in ConstantPixelSize mode.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFactorFor(Vector2 screenSize) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct UiFields;

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.f;
    Vector2 referenceResolution_{800.f, 600.f};
    float matchWidthOrHeight_ = 0.f;
};

}  // namespace platform
