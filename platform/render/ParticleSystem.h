#pragma once

#include "platform/core/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// A particle effect, simulated only as far as the game can observe it: whether it plays and
// whether it still has (or will make) live particles. Particles are emitted while it plays
// with emission on, through its duration (for ever when looping), and each lives its start
// lifetime. Emission rate is kept as state; bursts are not modelled, so emission on counts
// as emitting. Advanced by the render system after LateUpdate, in scaled game time.
class ParticleSystem : public Component {
    PLATFORM_TYPE(ParticleSystem, Component)

    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startLifetime = 5.f;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
    };

    bool ReceivesUpdates() const override { return false; }

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    // withChildren: also the particle systems of the active objects below this one.
    // Play resumes a paused system and restarts a stopped one; a playing one goes on.
    void Play(bool withChildren = true);
    // Stops emitting; the particles already out live on.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Removes the live particles; a playing system goes on emitting.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the current cycle of the duration.
    float time() const { return time_; }
    // Has live particles or will emit more.
    bool IsAlive(bool withChildren = true) const;

    void OnEnable() override;
    void OnDisable() override;

    // Driven by the render system.
    void Advance(float deltaTime);

  private:
    enum class State { Stopped, Playing, Paused };
    friend void DescribeFields(TypeBuilder<ParticleSystem>& type);
    template <class F>
    void ForSystems(bool withChildren, F&& apply);
    void PlaySelf();
    void StopSelf();
    void PauseSelf();
    void ClearSelf() { particleLife_ = 0.f; }
    bool AliveSelf() const;
    void AdvanceEmission(float deltaTime);

    MainModule main_;
    EmissionModule emission_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.f;
    // How long the youngest live particle has left; 0 when none is alive.
    float particleLife_ = 0.f;
    // A system started during a frame skips that frame's advance: its time has already gone.
    int playFrame_ = -1;
};

}  // namespace platform
