#pragma once

namespace platform {

class Engine;

// A service the frame loop drives (input, physics, animation, network, preferences...).
// Each hook runs at its own point of the frame; systems run in their registration order.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void OnEngineStart(Engine& /*engine*/) {}
    // Before the clock advances (headless: wait for in-flight web requests).
    virtual void BeforeFrame() {}
    // After the clock advances, before any component runs (input).
    virtual void OnFrameBegin() {}
    // After each fixed step's FixedUpdate calls (physics and trigger dispatch).
    virtual void OnFixedStep() {}
    // After Update and the routines (animation).
    virtual void OnAfterUpdate() {}
    // After LateUpdate (render state, audio time).
    virtual void OnRender() {}
    // After deferred destruction (scene changes, preference flush).
    virtual void OnEndOfFrame() {}
    virtual void OnApplicationQuit() {}
};

}  // namespace platform
