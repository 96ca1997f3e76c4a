/*
 * Works out how many screen pixels one canvas unit covers, from a fixed factor or from the
 * screen's size relative to a reference resolution. Canvas asks for the result through
 * ScaleFactorFor while this component is enabled. The setters refit the canvases at once, so
 * layouts do not wait for the next frame.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {

[[maybe_unused]] const bool scaleModeRegistered = RegisterEnum<CanvasScaler::ScaleMode>(
    "CanvasScaler.ScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});

}  // namespace

template <>
void UiFields::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("uiScaleMode", &CanvasScaler::uiScaleMode_);
    type.Field("scaleFactor", &CanvasScaler::scaleFactor_);
    type.Field("referenceResolution", &CanvasScaler::referenceResolution_);
    type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::CanvasScaler, "CanvasScaler") {
    platform::UiFields::Describe(type);
}

namespace platform {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    uiScaleMode_ = mode;
    Canvas::ForceUpdateCanvases();
}

void CanvasScaler::SetScaleFactor(float factor) {
    scaleFactor_ = factor;
    Canvas::ForceUpdateCanvases();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = resolution;
    Canvas::ForceUpdateCanvases();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = match;
    Canvas::ForceUpdateCanvases();
}

// Blends the two ratios as logarithms. With a reference of 800 by 600, a 1600 by 600 screen gives
// logs 1 and 0; a match of 0.5 blends them to 0.5, and the factor is 2^0.5, about 1.41.
float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    float factor = scaleFactor_;
    // A reference side of zero or less cannot give a usable ratio, so scaleFactor_ stands in.
    if (uiScaleMode_ == ScaleMode::ScaleWithScreenSize && referenceResolution_.x > 0.f &&
        referenceResolution_.y > 0.f) {
        const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
        const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
        factor = std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight_));
    }
    // A zero or negative factor would fold the canvas to nothing.
    return factor > 0.f ? factor : 1.f;
}

void CanvasScaler::OnEnable() {
    Canvas::ForceUpdateCanvases();
}
// Canvas passes over a disabled scaler and uses its own factor, so the fit has to be redone.
void CanvasScaler::OnDisable() {
    Canvas::ForceUpdateCanvases();
}

}  // namespace platform
