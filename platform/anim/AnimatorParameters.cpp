/*
 * Keeps a value for each parameter definition, at the same index, and tests transition conditions
 * against these values. The definitions are held by pointer, so the vector given to Reset must
 * outlive their use here. The version lets a caller skip a repeated search: Reset, ClearTriggers
 * and Consume always move it on, Set only when the value differs.
 */
#include "platform/anim/AnimatorParameters.h"

#include <algorithm>

namespace platform {

void AnimatorParameters::Reset(const std::vector<AnimatorControllerParameter>& definitions) {
    definitions_ = &definitions;
    // Counts on rather than restarting, so a version remembered before the reset does not match
    // the new values.
    ++version_;
    values_.clear();
    for (const auto& parameter : definitions) values_.push_back(parameter.defaultValue);
}

void AnimatorParameters::ClearTriggers() {
    ++version_;
    for (size_t i = 0; i < values_.size(); ++i)
        if ((*definitions_)[i].type == AnimatorControllerParameterType::Trigger) values_[i] = 0.0;
}

void AnimatorParameters::Set(int index, double value) {
    // Signed zeros compare equal, and so do conditions on them; a NaN always counts as new.
    if (!(values_[index] == value)) ++version_;
    values_[index] = value;
}

int AnimatorParameters::Find(const std::string& name, AnimatorControllerParameterType type) const {
    // Before the first Reset values_ is empty, so the null definitions_ is not read.
    for (size_t i = 0; i < values_.size(); ++i)
        if ((*definitions_)[i].name == name && (*definitions_)[i].type == type) return int(i);
    return -1;
}

// An empty list holds, so a transition without conditions depends on its exit time alone, if it
// has one.
bool AnimatorParameters::Hold(const std::vector<AnimatorCondition>& conditions) const {
    return std::all_of(conditions.begin(), conditions.end(),
                       [this](const AnimatorCondition& c) { return Holds(c); });
}

void AnimatorParameters::Consume(const std::vector<AnimatorCondition>& conditions) {
    ++version_;
    // Bools and numbers keep their values; a trigger is cleared whichever mode tested it.
    for (const auto& condition : conditions)
        if ((*definitions_)[condition.parameter].type == AnimatorControllerParameterType::Trigger)
            values_[condition.parameter] = 0.0;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    const double value = values_[condition.parameter];
    const double threshold = condition.threshold;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value != 0.0;
        case AnimatorConditionMode::IfNot:
            return value == 0.0;
        case AnimatorConditionMode::Greater:
            return value > threshold;
        case AnimatorConditionMode::Less:
            return value < threshold;
        case AnimatorConditionMode::Equals:
            return value == threshold;
        case AnimatorConditionMode::NotEqual:
            return value != threshold;
    }
    return false;
}

}  // namespace platform
