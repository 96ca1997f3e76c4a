/*
 * Holds a light's settings as plain values: the setters store what they are given, without
 * clamping or telling anyone, so a reader sees a change when it next asks.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/MathTypes.h"

namespace platform {

template <class T>
class TypeBuilder;

// A light's colour and brightness, switched with `enabled`.
class Light : public Behaviour {
    PLATFORM_TYPE(Light, Behaviour)

    bool ReceivesUpdates() const override { return false; }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

  private:
    // Needs friendship to take pointers to the private fields.
    friend void DescribeFields(TypeBuilder<Light>& type);

    Color color_{1.f, 1.f, 1.f, 1.f};
    float intensity_ = 1.f;
};

}  // namespace platform
