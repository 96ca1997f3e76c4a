/*
 * Starts coroutines and named delayed calls for behaviours and resumes them at two points of a
 * frame. Start runs a routine at once up to its first suspension; after that RunAfterUpdate and
 * RunEndOfFrame ask IsDue about the wait stored in its promise and call Resume. Routines and
 * invoked methods may call back into the scheduler in mid-pass, so entries are addressed by index,
 * finished ones only lose their handle, and Compact erases them once nothing is iterating or
 * running. The done flag in the shared state tells outside handles that a routine has ended.
 */
#include "platform/loop/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

namespace platform {
namespace {

std::string OwnerName(const Behaviour* owner) {
    return owner ? owner->name() : std::string("(none)");
}

// An exception_ptr can only be read by rethrowing it. Anything not derived from std::exception
// keeps the default text.
void LogException(const Behaviour* owner, const char* where, std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Write(LogType::Exception,
               std::string("[") + where + "] " + OwnerName(owner) + ": " + what);
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// Takes over the coroutine frame. An empty routine or an inactive owner gives an empty handle,
// while a routine that ends within its first run gives a handle already marked done.
RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (owner && !owner->gameObject()->activeInHierarchy()) {
        Log::Error("[Routine] cannot start a routine on inactive object " + owner->name());
        h.destroy();
        return {};
    }
    h.promise().scheduler = this;
    h.promise().owner = owner;
    auto state = std::make_shared<RoutineState>();
    state->id = nextId_++;
    entries_.push_back({state, owner, h});
    // Counted before Resume, because a routine that ends in its first run reaches Finish, which
    // takes the count down again.
    ++perOwner_[owner];
    Resume(entries_.size() - 1);
    return RoutineHandle(state);
}

// The state is copied as a shared pointer and the entry looked up again afterwards, since the
// routine may start others and reallocate entries_. The index stays valid because Compact refuses
// to erase while running_ is not empty. Nested starts push and pop running_ like a stack.
void RoutineScheduler::Resume(size_t index) {
    Routine::Handle h = entries_[index].handle;
    auto state = entries_[index].state;
    running_.push_back(state->id);
    h.resume();
    running_.pop_back();
    // The vector may have grown while the routine ran; find the entry again by index.
    Entry& entry = entries_[index];
    if (h.promise().error) LogException(entry.owner, "Routine", h.promise().error);
    // state->done without h.done() means the routine was stopped during its own run; its frame can
    // be destroyed now that it has suspended.
    if (state->done || h.done() || h.promise().error) Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.state->done = true;
    if (!entry.handle) return;
    Routine::Handle h = entry.handle;
    // The handle is cleared before the frame is destroyed, because destructors of the routine's
    // locals may call the scheduler again and must find this entry finished. Nothing touches entry
    // after destroy.
    entry.handle = nullptr;
    if (--perOwner_[entry.owner] == 0) perOwner_.erase(entry.owner);
    hasFinished_ = true;
    h.destroy();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    const auto& state = handle.State();
    if (!state || state->done) return;
    for (auto& entry : entries_) {
        if (entry.state != state) continue;
        // A routine that is running now is torn down once it suspends.
        if (std::find(running_.begin(), running_.end(), state->id) != running_.end())
            state->done = true;
        else
            Finish(entry);
        return;
    }
}

// Walks by index since Finish can run code that adds entries. A null owner selects the routines
// started without one.
void RoutineScheduler::StopAll(Behaviour* owner) {
    if (!perOwner_.count(owner)) return;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].owner == owner && entries_[i].handle)
            Stop(RoutineHandle(entries_[i].state));
}

int RoutineScheduler::RunningCount() const {
    int n = 0;
    // Finish erases counts that reach zero, so the map holds only owners with live routines.
    for (const auto& [owner, count] : perOwner_) n += count;
    return n;
}

int RoutineScheduler::RunningCount(const Behaviour* owner) const {
    auto it = perOwner_.find(owner);
    return it == perOwner_.end() ? 0 : it->second;
}

bool RoutineScheduler::IsDue(const RoutineWait& wait, bool endOfFrame) const {
    // In the end-of-frame pass the answer is settled by these first two tests, so user conditions
    // are evaluated only in the pass after Update.
    if (wait.kind == WaitKind::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    if (wait.kind == WaitKind::None) return true;
    // Every other wait lasts at least until the next frame.
    if (Time::frameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return true;
        // As for fixed steps, a small tolerance keeps the rounding of summed frame times from
        // holding a wait that is exactly due for one more frame.
        case WaitKind::Seconds:
            return Time::time() + 1e-9 >= wait.until;
        case WaitKind::SecondsRealtime:
            return Time::unscaledTime() + 1e-9 >= wait.until;
        case WaitKind::Until:
            // A missing condition, operation or child counts as due, so the routine goes on
            // instead of waiting forever.
            return !wait.condition || wait.condition();
        case WaitKind::While:
            return !wait.condition || !wait.condition();
        case WaitKind::Async:
            return !wait.operation || wait.operation->IsDone();
        case WaitKind::Routine:
            return !wait.child || wait.child->done;
        default:
            return true;
    }
}

void RoutineScheduler::RunAfterUpdate() {
    ++passDepth_;
    RunInvokes();
    // Taken after the invokes, so routines they started are checked in this pass, while those
    // started by the loop below wait for a later one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (!entry.handle || entry.state->done) continue;
        bool due = false;
        try {
            // The condition is user code and may throw; that ends this routine alone and the pass
            // goes on.
            due = IsDue(entry.handle.promise().wait, false);
        } catch (...) {
            LogException(entry.owner, "Routine", std::current_exception());
            Finish(entry);
            continue;
        }
        if (due) Resume(i);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::RunEndOfFrame() {
    ++passDepth_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.handle && !entry.state->done && IsDue(entry.handle.promise().wait, true))
            Resume(i);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::Compact() {
    // When erasing is put off, hasFinished_ stays set and a later pass does it. Erasing earlier
    // would shift the indices that an outer pass or Resume still holds.
    if (passDepth_ > 0 || !running_.empty() || !hasFinished_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    hasFinished_ = false;
}

void RoutineScheduler::Clear() {
    for (auto& entry : entries_) {
        entry.state->done = true;
        if (entry.handle) entry.handle.destroy();
    }
    entries_.clear();
    perOwner_.clear();
    invokes_.clear();
}

void RoutineScheduler::Invoke(Behaviour* owner, const std::string& method, double delay,
                              double rate) {
    // A negative delay counts as 0, and a rate of 0 or less means a single call.
    invokes_.push_back({owner, method, Time::time() + std::max(0.0, delay), rate, false});
}

void RoutineScheduler::CancelInvoke(Behaviour* owner, const std::string* method) {
    // Only marks the calls, since this may run from a method that RunInvokes is calling while it
    // walks the list.
    for (auto& invoke : invokes_)
        if (invoke.owner == owner && (!method || invoke.method == *method)) invoke.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Behaviour* owner, const std::string* method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& invoke) {
        return !invoke.cancelled && invoke.owner == owner && (!method || invoke.method == *method);
    });
}

void RoutineScheduler::RunInvokes() {
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled || Time::time() < invokes_[i].next) continue;
        // Owner and method are copied out because the called method may add invokes and reallocate
        // the vector.
        Behaviour* owner = invokes_[i].owner;
        std::string method = invokes_[i].method;
        // Rescheduled before the call, so a cancel made inside the method holds. Adding rate to
        // the planned time avoids drift: due at 1.0 with rate 0.5 and run at 1.2, the next is due
        // at 1.5.
        if (invokes_[i].rate > 0.0)
            invokes_[i].next += invokes_[i].rate;
        else
            invokes_[i].cancelled = true;
        const MethodInfo* info = owner->GetType().FindMethod(method);
        if (!info) {
            Log::Error("[Invoke] " + owner->name() + " has no method " + method);
            continue;
        }
        try {
            info->invoke(*owner, {});
        } catch (...) {
            LogException(owner, "Invoke", std::current_exception());
        }
    }
    std::erase_if(invokes_, [](const PendingInvoke& invoke) { return invoke.cancelled; });
}

}  // namespace platform
