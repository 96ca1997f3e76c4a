#pragma once

#include <memory>
#include <string>

namespace platform {

struct AnimatorState;

// What a layer's current (or next) state is doing. Empty when there is no such state: names
// and tags never match and every number is zero.
struct AnimatorStateInfo {
    AnimatorStateInfo() = default;
    AnimatorStateInfo(std::shared_ptr<const AnimatorState> state, float normalizedTime);

    // The state's name, or its "<layer>.<state>" path.
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const;

    // Whole plays so far plus the fraction of the current one; past 1 once a state that
    // does not loop has played out.
    float normalizedTime = 0.f;
    float length = 0.f;  // seconds
    bool loop = false;

  private:
    std::shared_ptr<const AnimatorState> state_;
};

}  // namespace platform
