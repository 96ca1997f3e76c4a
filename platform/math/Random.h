#pragma once

#include "platform/math/RandomSource.h"

namespace platform {

// The engine's global random source. All of the game's randomness draws from here, so one seed
// (the default is 0) reproduces a run. Rules are those of RandomSource.
class Random {
  public:
    using State = RandomSource::State;

    Random() = delete;

    static void InitState(int seed);
    static State GetState();
    static void SetState(const State& state);

    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();

  private:
    static RandomSource& Global();
};

}  // namespace platform
