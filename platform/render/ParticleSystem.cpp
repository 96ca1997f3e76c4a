/*
 * Keeps the playback state of a particle system without simulating single particles: particleLife_
 * stands for the life left to the youngest one. The public calls act on this system alone or on
 * those found among the children too, through ForSystems. Advance moves the clock while emission
 * runs, then lets the last particles age until the system stops. State and emission are separate:
 * a system can be playing after its emission has ended.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

// The engine's shortest duration; also keeps a looping cycle from being empty.
constexpr float kMinDuration = 0.05f;

}  // namespace

PLATFORM_REGISTER(ParticleSystem::MainModule, "ParticleSystem.MainModule") {
    type.Field("duration", &ParticleSystem::MainModule::duration);
    type.Field("loop", &ParticleSystem::MainModule::loop);
    type.Field("startLifetime", &ParticleSystem::MainModule::startLifetime);
    type.Field("playOnAwake", &ParticleSystem::MainModule::playOnAwake);
}

PLATFORM_REGISTER(ParticleSystem::EmissionModule, "ParticleSystem.EmissionModule") {
    type.Field("enabled", &ParticleSystem::EmissionModule::enabled);
    type.Field("rateOverTime", &ParticleSystem::EmissionModule::rateOverTime);
}

void DescribeFields(TypeBuilder<ParticleSystem>& type) {
    type.Field("main", &ParticleSystem::main_);
    type.Field("emission", &ParticleSystem::emission_);
}

PLATFORM_REGISTER(ParticleSystem, "ParticleSystem") {
    DescribeFields(type);
}

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& apply) {
    if (!withChildren) {
        apply(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}
void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.StopSelf(); });
}
void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.PauseSelf(); });
}
void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.ClearSelf(); });
}

// With children, one living system is enough.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return AliveSelf();
    auto systems = GetComponentsInChildren<ParticleSystem>();
    return std::any_of(systems.begin(), systems.end(), [](auto* s) { return s->AliveSelf(); });
}

// The engine plays a system on each activation of its object, and drops its particles when
// the object goes inactive.
void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Stopping leaves particleLife_ as it is, so the particles have to be cleared as well.
    StopSelf();
    ClearSelf();
}

void ParticleSystem::PlaySelf() {
    // Ignored while playing, even if emission has ended and only the last particles remain.
    if (!isActiveAndEnabled() || state_ == State::Playing) return;
    // Resuming keeps time_ and emitting_, so the cycle goes on from where it was paused.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0.f;
    // Lets Advance skip this frame, whose delta time had passed before the system started.
    playFrame_ = Time::frameCount();
}

void ParticleSystem::StopSelf() {
    // Emission ends at once, but particles already out live on: Advance keeps lowering
    // particleLife_ in the stopped state.
    state_ = State::Stopped;
    emitting_ = false;
    time_ = 0.f;
}

void ParticleSystem::PauseSelf() {
    if (state_ == State::Playing) state_ = State::Paused;
}

bool ParticleSystem::AliveSelf() const {
    // Emission counts as life by itself, so a system just played is alive before its first
    // Advance.
    return particleLife_ > 0.f || (emitting_ && emission_.enabled);
}

void ParticleSystem::Advance(float deltaTime) {
    // A pause freezes the particles as well as the clock.
    if (state_ == State::Paused || Time::frameCount() == playFrame_) return;
    if (emitting_)
        AdvanceEmission(deltaTime);
    else
        particleLife_ = std::max(0.f, particleLife_ - deltaTime);
    // A system that has run its course stops by itself.
    if (state_ == State::Playing && !emitting_ && particleLife_ <= 0.f) state_ = State::Stopped;
}

void ParticleSystem::AdvanceEmission(float deltaTime) {
    const float duration = std::max(main_.duration, kMinDuration);
    // The part of the step during which emission ran; it is shorter than the step only when a
    // single cycle ends within it.
    float emitted = deltaTime;
    time_ += deltaTime;
    if (main_.loop) {
        time_ = Mathf::Repeat(time_, duration);
    } else if (time_ >= duration) {
        // With duration 1, time_ 0.9 and a step of 0.3, time_ reaches 1.2 and emitted becomes 0.1.
        // A start lifetime of 5 then leaves 4.8, as the last particle has already aged 0.2.
        emitted -= time_ - duration;
        time_ = duration;
        emitting_ = false;
    }
    // The youngest particle left the emitter when emission last ran in this step.
    if (emission_.enabled)
        particleLife_ = main_.startLifetime - (deltaTime - emitted);
    else
        particleLife_ = std::max(0.f, particleLife_ - deltaTime);
}

}  // namespace platform
