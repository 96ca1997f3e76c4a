#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace platform {

// The live parameter values of one animator, in the order of its controller's parameters.
// Each value is kept as a double, which holds every float, int and bool exactly. The version
// moves on with every change of a value a condition could read differently.
class AnimatorParameters {
  public:
    void Reset(const std::vector<AnimatorControllerParameter>& definitions);
    void ClearTriggers();

    // The index of the parameter of that name and type, or -1.
    int Find(const std::string& name, AnimatorControllerParameterType type) const;
    double Get(int index) const { return values_[index]; }
    void Set(int index, double value);
    std::uint64_t Version() const { return version_; }

    bool Hold(const std::vector<AnimatorCondition>& conditions) const;
    // A transition that fires uses up the triggers its conditions test.
    void Consume(const std::vector<AnimatorCondition>& conditions);

  private:
    bool Holds(const AnimatorCondition& condition) const;

    const std::vector<AnimatorControllerParameter>* definitions_ = nullptr;
    std::vector<double> values_;
    std::uint64_t version_ = 0;
};

}  // namespace platform
