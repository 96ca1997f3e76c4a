/*
 * Keeps the enabled flag and passes routines and delayed calls to the current engine's scheduler,
 * with this component as their owner.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/World.h"
#include "platform/loop/Engine.h"
#include "platform/loop/RoutineScheduler.h"

namespace platform {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without a game object only the flag changes, as there is no place in the world to refresh.
    if (gameObject()) World::Current().RefreshComponent(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    Engine::Current().Routines().Stop(handle);
}
void Behaviour::StopAllRoutines() {
    Engine::Current().Routines().StopAll(this);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    // A single call is passed on with a rate of 0, so InvokeRepeating with rate 0 makes the same
    // request.
    Engine::Current().Routines().Invoke(this, method, delay, 0.0);
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    Engine::Current().Routines().Invoke(this, method, delay, rate);
}

void Behaviour::CancelInvoke() {
    // A null pointer in place of a name marks the overload that names no method.
    Engine::Current().Routines().CancelInvoke(this, nullptr);
}
void Behaviour::CancelInvoke(const std::string& method) {
    Engine::Current().Routines().CancelInvoke(this, &method);
}
bool Behaviour::IsInvoking() const {
    return Engine::Current().Routines().IsInvoking(this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return Engine::Current().Routines().IsInvoking(this, &method);
}

}  // namespace platform
