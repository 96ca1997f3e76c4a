#pragma once

namespace platform {

// Something that finishes later (a scene load, an asset load, a web request). Routines
// `co_await` a shared_ptr to one; the loop resumes them once IsDone() reads true.
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float Progress() const { return IsDone() ? 1.f : 0.f; }
};

}  // namespace platform
