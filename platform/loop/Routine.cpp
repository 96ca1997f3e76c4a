/*
 * Builds the waits that co_await stores for the loop, starts child routines and destroys coroutine
 * frames still held.
 */
#include "platform/loop/Routine.h"

#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/Time.h"

namespace platform {

RoutineWait Routine::promise_type::Make(WaitKind kind, double seconds) {
    RoutineWait wait;
    wait.kind = kind;
    wait.frame = Time::frameCount();
    // Deadlines are absolute: 2 seconds asked for at time 10 gives 12. The two kinds read
    // different clocks, so each must be checked against its own.
    if (kind == WaitKind::Seconds) wait.until = Time::time() + seconds;
    if (kind == WaitKind::SecondsRealtime) wait.until = Time::unscaledTime() + seconds;
    return wait;
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    // With no scheduler the awaiter is ready at once: the parent continues and the child is
    // destroyed unstarted.
    if (!scheduler) return {nullptr};
    return {scheduler->Start(owner, std::move(child)).State()};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // Release empties the handle, so a frame handed to the scheduler isn't destroyed here as well.
    if (handle_) handle_.destroy();
}

}  // namespace platform
