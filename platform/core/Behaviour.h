#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/loop/Routine.h"

namespace platform {

// A component that can be switched off, runs timed routines and calls its own methods by
// name after a delay.
class Behaviour : public Component {
    PLATFORM_TYPE(Behaviour, Component)

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return enabled_; }

    // Runs the first step now; null handle (and a log line) on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

  private:
    bool enabled_ = true;
};

}  // namespace platform
