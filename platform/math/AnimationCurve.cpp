/*
 * Evaluates a curve through time-sorted keys. Evaluate settles curves of no key or one key, then
 * WrapTime maps the time into the key range and EvaluateInRange picks the segment for Hermite to
 * blend. SetKeys and AddKey keep the order that the binary searches rely on.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Needs a.time < b.time, as span is a divisor. Tangents are slopes per unit of time while t runs
// from 0 to 1, hence the factor span. Keys (0, 0) and (2, 4) with tangents 2 give at time 1: 0.5 +
// 2 - 0.5 = 2.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float span = b.time - a.time;
    float t = (time - a.time) / span;
    float t2 = t * t;
    float t3 = t2 * t;
    return (2.f * t3 - 3.f * t2 + 1.f) * a.value + (t3 - 2.f * t2 + t) * a.outTangent * span +
           (-2.f * t3 + 3.f * t2) * b.value + (t3 - t2) * b.inTangent * span;
}

AnimationCurve TwoKeys(float timeStart, float valueStart, float timeEnd, float valueEnd,
                       float tangent) {
    // Coinciding ends make a single key, not a zero-length segment.
    if (timeStart == timeEnd) return AnimationCurve(std::vector<Keyframe>{{timeStart, valueStart}});
    return AnimationCurve(std::vector<Keyframe>{{timeStart, valueStart, 0.f, tangent},
                                                {timeEnd, valueEnd, tangent, 0.f}});
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would divide by zero; TwoKeys then ignores the slope.
    float slope = timeStart == timeEnd ? 0.f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, slope);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, 0.f);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return TwoKeys(timeStart, value, timeEnd, value, 0.f);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1) return keys_.front().value;
    return EvaluateInRange(WrapTime(time));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (at != keys_.end() && at->time == key.time) return -1;
    auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Unlike AddKey, this keeps keys that share a time, and the stable sort leaves them in the
    // order given.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

float AnimationCurve::WrapTime(float time) const {
    float start = keys_.front().time;
    float length = keys_.back().time - start;
    bool before = time < start;
    // A time exactly on the last key is not wrapped, so a looping curve still reaches its end
    // value there.
    if (length <= 0.f || (!before && time <= keys_.back().time)) return time;
    // With keys from 1 to 3, time 3.5 becomes 1.5 under Loop and 2.5 under PingPong. Clamp leaves
    // it alone, and EvaluateInRange holds the end value.
    switch (before ? preWrapMode_ : postWrapMode_) {
        case WrapMode::Loop:
            return start + Mathf::Repeat(time - start, length);
        case WrapMode::PingPong:
            return start + Mathf::PingPong(time - start, length);
        case WrapMode::Clamp:
            break;
    }
    return time;
}

float AnimationCurve::EvaluateInRange(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time` ends the segment; keys sharing a time are never straddled.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, EarlierKey);
    return Hermite(*(next - 1), *next, time);
}

}  // namespace platform
