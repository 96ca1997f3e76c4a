#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/loop/Routine.h"

namespace platform {

class Behaviour;

// Owns every running routine and pending Invoke, and resumes them at their points of the
// frame: after Update (timers, next frame, conditions, async operations, child routines)
// and at the end of the frame.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Behaviour* owner);
    int RunningCount() const;
    int RunningCount(const Behaviour* owner) const;

    void Invoke(Behaviour* owner, const std::string& method, double delay, double rate);
    void CancelInvoke(Behaviour* owner, const std::string* method);
    bool IsInvoking(const Behaviour* owner, const std::string* method) const;

    // Resumes what is due after Update: invokes, then routines.
    void RunAfterUpdate();
    void RunEndOfFrame();
    // Destroys every routine without resuming it (engine shutdown).
    void Clear();

  private:
    struct Entry {
        std::shared_ptr<RoutineState> state;
        Behaviour* owner;
        Routine::Handle handle;
    };
    struct PendingInvoke {
        Behaviour* owner;
        std::string method;
        double next;
        double rate;
        bool cancelled;
    };

    bool IsDue(const RoutineWait& wait, bool endOfFrame) const;
    void Resume(size_t index);
    void Finish(Entry& entry);
    void Compact();
    void RunInvokes();

    std::vector<Entry> entries_;
    std::map<const Behaviour*, int> perOwner_;
    std::vector<uint64_t> running_;
    std::vector<PendingInvoke> invokes_;
    uint64_t nextId_ = 1;
    int passDepth_ = 0;
    bool hasFinished_ = false;
};

}  // namespace platform
