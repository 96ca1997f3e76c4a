#include "platform/math/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

constexpr std::uint32_t kValueMask = 0x7FFFFF;
// Widely used multiplier for spreading one seed word over the others.
constexpr std::uint32_t kSeedMultiplier = 1812433253u;

}  // namespace

void RandomSource::InitState(int seed) {
    state_.s0 = static_cast<std::uint32_t>(seed);
    state_.s1 = state_.s0 * kSeedMultiplier + 1;
    state_.s2 = state_.s1 * kSeedMultiplier + 1;
    state_.s3 = state_.s2 * kSeedMultiplier + 1;
}

void RandomSource::SetState(const State& state) {
    if (state == State{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

std::uint32_t RandomSource::Next() {
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

float RandomSource::Value() {
    // 23 bits over 2^23 - 1 steps: exact in float, and both 0 and 1 can come out.
    return static_cast<float>(Next() & kValueMask) / static_cast<float>(kValueMask);
}

float RandomSource::Range(float min, float max) {
    float t = Value();
    // This form hits both ends exactly; the clamp absorbs rounding in between.
    float value = min * (1.f - t) + max * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int RandomSource::Range(int min, int max) {
    if (min == max) return min;
    auto span = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(max) - min));
    auto offset = static_cast<std::int64_t>(Next() % span);
    return static_cast<int>(min < max ? min + offset : min - offset);
}

// Rejection sampling keeps the draws uniform without trigonometry, whose last bits differ between
// maths libraries.
Vector2 RandomSource::InsideUnitCircle() {
    while (true) {
        Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vector3 RandomSource::InsideUnitSphere() {
    while (true) {
        Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vector3 RandomSource::OnUnitSphere() {
    while (true) {
        Vector3 p = InsideUnitSphere();
        float sqrLength = glm::dot(p, p);
        // Points too close to the centre have no reliable direction.
        if (sqrLength > 1e-6f) return p / std::sqrt(sqrLength);
    }
}

}  // namespace platform
