#pragma once

#include <vector>

namespace platform {

// A key of an AnimationCurve. Tangents are slopes (value per unit of time); an infinite tangent
// holds the value until the next key, as stepped keys are authored.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// How a curve reads outside the time range of its keys. Numbers are the engine's.
enum class WrapMode : int { Clamp = 1, Loop = 2, PingPong = 4 };

// Cubic Hermite curve through keys kept sorted by time.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 with no keys; the key's value with one.
    float Evaluate(float time) const;
    // Returns the new key's index, or -1 (and adds nothing) when a key already has that time.
    int AddKey(const Keyframe& key);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(keys_.size()); }

    WrapMode PreWrapMode() const { return preWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    WrapMode PostWrapMode() const { return postWrapMode_; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

  private:
    float WrapTime(float time) const;
    float EvaluateInRange(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::Clamp;
    WrapMode postWrapMode_ = WrapMode::Clamp;
};

}  // namespace platform
