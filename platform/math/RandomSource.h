#pragma once

#include <cstdint>

#include "platform/math/MathTypes.h"

namespace platform {

// A seedable xorshift128 generator with the engine's range rules. It is our own, bit-for-bit the
// same on every platform, so a seed replays the same run everywhere.
class RandomSource {
  public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit RandomSource(int seed = 0) { InitState(seed); }

    void InitState(int seed);
    State GetState() const { return state_; }
    // An all-zero state would stick at zero forever; it reseeds with 0 instead.
    void SetState(const State& state);

    // [0, 1], both ends included.
    float Value();
    // [min, max], both ends included, either order.
    float Range(float min, float max);
    // [min, max) when min < max; (max, min] when max < min; min when they are equal.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

  private:
    std::uint32_t Next();

    State state_;
};

}  // namespace platform
