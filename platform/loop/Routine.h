#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/loop/AsyncOperation.h"

namespace platform {

class Behaviour;
class RoutineScheduler;

// Shared by a running routine and every handle to it.
struct RoutineState {
    uint64_t id = 0;
    bool done = false;
};

// Names a started routine: to stop it, or to wait for it from another routine.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    explicit operator bool() const { return static_cast<bool>(state_); }
    const std::shared_ptr<RoutineState>& State() const { return state_; }

  private:
    std::shared_ptr<RoutineState> state_;
};

// What a routine waits for between two of its steps.
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

enum class WaitKind {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    Until,
    While,
    Async,
    Routine
};

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    int frame = 0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<RoutineState> child;
};

// A timed routine: a member coroutine of a behaviour, started with StartRoutine. The first
// step runs inside StartRoutine; each co_await suspends it until the loop finds its wait over.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        Behaviour* owner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            RoutineWait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle h) noexcept { h.promise().wait = std::move(wait); }
            void await_resume() const noexcept {}
        };
        struct ChildAwaiter {
            std::shared_ptr<RoutineState> child;
            bool await_ready() const noexcept { return !child || child->done; }
            void await_suspend(Handle h) noexcept {
                h.promise().wait = RoutineWait{WaitKind::Routine};
                h.promise().wait.child = child;
            }
            void await_resume() const noexcept {}
        };

        WaitAwaiter await_transform(WaitForSeconds w) {
            return {Make(WaitKind::Seconds, w.seconds)};
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {Make(WaitKind::SecondsRealtime, w.seconds)};
        }
        WaitAwaiter await_transform(NextFrame) { return {Make(WaitKind::NextFrame, 0)}; }
        WaitAwaiter await_transform(EndOfFrame) { return {Make(WaitKind::EndOfFrame, 0)}; }
        WaitAwaiter await_transform(WaitUntil w) {
            auto wait = Make(WaitKind::Until, 0);
            wait.condition = std::move(w.condition);
            return {std::move(wait)};
        }
        WaitAwaiter await_transform(WaitWhile w) {
            auto wait = Make(WaitKind::While, 0);
            wait.condition = std::move(w.condition);
            return {std::move(wait)};
        }
        template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
        WaitAwaiter await_transform(std::shared_ptr<Op> operation) {
            auto wait = Make(WaitKind::Async, 0);
            wait.operation = std::move(operation);
            return {std::move(wait)};
        }
        // Starts the routine as a child of the same owner and waits for it to finish.
        ChildAwaiter await_transform(Routine child);
        ChildAwaiter await_transform(const RoutineHandle& started) { return {started.State()}; }

      private:
        RoutineWait Make(WaitKind kind, double seconds);
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace platform
