#pragma once

namespace platform {

// The virtual clock. Headless, each frame lasts 1 / target frame rate of game time, so runs
// are deterministic and faster than real time.
class Time {
  public:
    static double time();
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    static double fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    // Frames begun so far: 1 during the first frame.
    static int frameCount();
    static double realtimeSinceStartup();
    static bool inFixedTimeStep();

    // Driven by the engine only.
    static void Reset();
    static void BeginFrame(double unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static bool FixedStepDue();
};

}  // namespace platform
