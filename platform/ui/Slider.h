#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

struct UiFields;

// A value between a minimum and a maximum, whole numbers only if asked. Every value set is
// clamped (and rounded); onValueChanged tells a value that changed.
class Slider : public Selectable {
    PLATFORM_TYPE(Slider, Selectable)

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float value() const { return Clamp(value_); }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place between minimum and maximum, 0..1 (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    // Brings an authored value into range, silently.
    void OnEnable() override;

  private:
    friend struct UiFields;
    float Clamp(float value) const;
    void Set(float value, bool notify);

    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;
    UIEvent<float> onValueChanged_;
};

}  // namespace platform
