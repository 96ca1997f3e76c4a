/*
 * Keeps a number within its limits by sending changes made through the setters to Set, which
 * clamps, stores and then notifies. Changing a limit or the whole-number mode sends the stored
 * value down the same path, so it can move the value and raise the event.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/UiFields.h"

namespace platform {

template <>
void UiFields::Describe(TypeBuilder<Slider>& type) {
    type.Field("minValue", &Slider::minValue_);
    type.Field("maxValue", &Slider::maxValue_);
    type.Field("wholeNumbers", &Slider::wholeNumbers_);
    type.Field("value", &Slider::value_);
    type.Field("onValueChanged", &Slider::onValueChanged_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::Slider, "Slider") {
    platform::UiFields::Describe(type);
}

namespace platform {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::OnEnable() {
    Set(value_, false);
}

float Slider::Clamp(float value) const {
    const float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    // Halves round to even, as the engine's rounding does.
    return wholeNumbers_ ? std::nearbyint(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // The comparison uses the clamped value, so asking for 12 on a slider already at its maximum
    // of 10 raises nothing.
    if (clamped == value_) return;
    value_ = clamped;
    if (notify) onValueChanged_.Invoke(value_);
}

}  // namespace platform
